// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtBackend.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <map>

#include "platform/qt/QtAccessibility.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtImages.h"
#include "platform/qt/QtWindow.h"

namespace platform::qt {

namespace {

// Serves the port's requests with Qt, holding the font metrics and the accessibility that outlast
// a call. A window is made first and its widget then attached to the accessibility; fonts are
// measured through a cache. Tasks go through the application's event loop, so they run only while
// it is turning, under its own run or under processPendingEvents.
class QtBackend : public Backend {
  public:
    QtBackend() { installFontSubstitutions(); }
    ScreenInfo screen() const override {
        const QScreen* s = QGuiApplication::primaryScreen();
        // With no primary screen, a 640 by 480 screen at 96 dots per inch and ratio 1 stands in.
        if (!s) return {{640, 480}, 96, 1};
        const double dpi = s->logicalDotsPerInchX();
        return {{s->geometry().width(), s->geometry().height()},
                dpi > 0 ? dpi : 96,
                s->devicePixelRatio()};
    }
    std::unique_ptr<NativeWindow> createWindow(NativeWindowEvents& events) override {
        std::unique_ptr<NativeWindow> window = makeWindow(events);
        // Before Qt is first asked for the widget's accessible interface.
        accessibility_.attach(nativeWidget(*window));
        return window;
    }
    const FontMetrics& metrics(const FontSpec& font) override {
        auto found = metrics_.find(font);
        // Each distinct font is measured once. Entries are never erased, so the reference handed
        // out holds as long as the backend.
        if (found == metrics_.end())
            found = metrics_.emplace(font, std::make_unique<QtFontMetrics>(font)).first;
        return *found->second;
    }
    std::unique_ptr<Image> createImage(SizeI deviceSize, double ratio) override {
        return makeImage(deviceSize, ratio);
    }
    Colour windowTextColour() const override {
        const QColor c = QGuiApplication::palette().color(QPalette::WindowText);
        return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                static_cast<std::uint8_t>(c.blue()), 255};
    }
    void processPendingEvents() override {
        // Posted tasks and window events can run inside this call, so callers must expect their
        // own state to change.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    void post(std::function<void()> task) override {
        // Queued even with a zero delay: the task runs after the current call has returned to the
        // event loop.
        QTimer::singleShot(0, QCoreApplication::instance(), std::move(task));
    }
    void every(int milliseconds, std::function<void()> task) override {
        // The application owns the timer and nothing here stops it, so what the task captures must
        // live as long.
        auto* timer = new QTimer(QCoreApplication::instance());
        QObject::connect(timer, &QTimer::timeout, std::move(task));
        timer->start(milliseconds);
    }
    void quit(int status) override { QCoreApplication::exit(status); }
    Accessibility* accessibility() override { return &accessibility_; }

  private:
    std::map<FontSpec, std::unique_ptr<QtFontMetrics>, graphics::FontSpecLess> metrics_;
    QtAccessibility accessibility_;
};

}  // namespace

std::unique_ptr<Backend> makeBackend() {
    return std::make_unique<QtBackend>();
}

}  // namespace platform::qt
