// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/Desktop.h"
#include "platform/Twips.h"

namespace platform {
namespace {

class SystemScreen : public Screen {
  public:
    float Width() const override { return static_cast<float>(size().width()) * twipsPerPixel(); }
    float Height() const override { return static_cast<float>(size().height()) * twipsPerPixel(); }
    bool isSystem() const override { return true; }
    bool canMinimise() const override { return desktopCanMinimise(); }

  private:
    static QSize size() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry().size() : QSize(640, 480);
    }
};

}  // namespace

std::shared_ptr<const Screen> Screen::system() {
    static const auto screen = std::make_shared<const SystemScreen>();
    return screen;
}

}  // namespace platform
