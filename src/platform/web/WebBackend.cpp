// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web/WebBackend.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/Pieces.h"
#include "platform/web/Fonts.h"
#include "platform/web/Mirror.h"
#include "platform/web/Page.h"
#include "platform/web/WebImages.h"
#include "platform/web/WebPainter.h"

// The backend and its windows, and the page's calls into them.

namespace platform::web {
namespace {

class WebWindow;

class WebBackend : public Backend {
  public:
    // Asked for by every conversion of twips (hundreds of calls while the window is laid out),
    // read from the page only after it may have changed: a resize or a new ratio, which the
    // page always tells (tv_on_resize).
    ScreenInfo screen() const override {
        if (!screen_) {
            double s[3];
            tv_screen(s);
            screen_ = ScreenInfo{{static_cast<int>(s[0]), static_cast<int>(s[1])}, 96, s[2]};
        }
        return *screen_;
    }
    void screenChanged() { screen_.reset(); }
    std::unique_ptr<NativeWindow> createWindow(NativeWindowEvents& events) override;
    Colour windowTextColour() const override { return {0, 0, 0}; }
    const FontMetrics& metrics(const FontSpec& font) override {
        auto found = metrics_.find(font);
        if (found == metrics_.end())
            found = metrics_
                        .emplace(font,
                                 std::make_unique<WebFontMetrics>(font, screen().devicePixelRatio))
                        .first;
        return *found->second;
    }
    std::unique_ptr<Image> createImage(SizeI deviceSize, double ratio) override {
        return std::make_unique<WebImage>(*this, deviceSize, ratio);
    }
    void processPendingEvents() override { runPosted(); }
    void post(std::function<void()> task) override {
        posted_.push_back(std::move(task));
        if (!scheduled_) {
            scheduled_ = true;
            tv_post();
        }
    }
    void quit(int) override {}
    // Made when the window first asks, so that it follows the page's canvas in the DOM.
    Accessibility* accessibility() override {
        if (!mirror_) mirror_ = std::make_unique<Mirror>();
        return mirror_.get();
    }

    // Runs the tasks waiting now; those they post wait for the next round, after the browser
    // has had its turn (a task that posts itself again must not starve input and frames).
    void runPosted() {
        std::deque<std::function<void()>> tasks;
        tasks.swap(posted_);
        for (auto& task : tasks) task();
        scheduled_ = !posted_.empty();
        if (scheduled_) tv_post_later();
    }
    void posted() {
        scheduled_ = false;
        runPosted();
    }
    void opened(WebWindow* window) { windows_.push_back(window); }
    void closed(WebWindow* window) { std::erase(windows_, window); }
    // A served font came after the program measured text without it.
    void fontsChanged();

  private:
    std::map<FontSpec, std::unique_ptr<WebFontMetrics>, graphics::FontSpecLess> metrics_;
    std::deque<std::function<void()>> posted_;
    bool scheduled_ = false;
    std::unique_ptr<Mirror> mirror_;
    std::vector<WebWindow*> windows_;
    mutable std::optional<ScreenInfo> screen_;
};

WebBackend* theBackend = nullptr;

// Under a quarter nothing on the window could be read or hit any more; the floor keeps its
// images and text at sizes that still mean something. A viewport smaller still (1x1) shows the
// window's top-left part.
constexpr double kMinScale = 0.25;

// The scale a window is shown at: 1 while it fits the viewport, else as large as lets all of it.
double scaleToFit(SizeI window, SizeI viewport) {
    if (window.isEmpty() || viewport.isEmpty()) return 1;
    const double s = std::min({1.0, static_cast<double>(viewport.width) / window.width,
                               static_cast<double>(viewport.height) / window.height});
    return std::max(kMinScale, s);
}

class WebWindow : public NativeWindow {
  public:
    WebWindow(WebBackend& backend, NativeWindowEvents& events)
        : backend_(backend), events_(events), id_(tv_window_create(this)) {
        backend_.opened(this);
        tv_window_fit(id_);
    }
    ~WebWindow() override {
        backend_.closed(this);
        tv_window_destroy(id_);
    }

    void setFrameGeometry(const RectI& outer) override { place(outer); }
    void place(const RectI& outer) {
        const RectI r{outer.x, outer.y, std::max(1, outer.width), std::max(1, outer.height)};
        if (r == frame_) return;
        const SizeI before = frame_.size();
        // What the window leaves uncovered shows the page again.
        uncovered_ = true;
        frame_ = r;
        present();
        requestFrame();
        if (r.size() != before) events_.nativeResized(r.size());
        update({0, 0, frame_.width, frame_.height});
    }
    RectI frameGeometry() const override { return frame_; }
    RectI clientGeometry() const override { return frame_; }
    Margins frameMargins() const override { return {}; }
    void setTitle(std::string_view utf8) override {
        title_ = utf8;
        tv_window_label(id_, title_.data(), static_cast<int>(title_.size()));
    }
    std::string title() const override { return title_; }
    // The page's tooltips are its own elements, in the page's font.
    void setFont(const FontSpec&) override {}
    // Minimising and closing are the browser's; maximised is full screen.
    bool canEnter(NativeState state) const override {
        if (state == NativeState::Minimised) return false;
        return state == NativeState::Normal || tv_fullscreen_enabled();
    }
    bool ownsClosing() const override { return true; }
    void setState(NativeState state) override {
        if (state == NativeState::Minimised) return;
        tv_fullscreen(id_, state == NativeState::Maximised);
    }
    void show() override {
        if (visible_) return;
        visible_ = true;
        tv_window_set_visible(id_, 1);
        tv_window_fit(id_);
        uncovered_ = true;
        update({0, 0, frame_.width, frame_.height});
    }
    void hide() override {
        if (!visible_) return;
        visible_ = false;
        tv_window_set_visible(id_, 0);
    }
    bool isVisible() const override { return visible_; }
    void update(const RectI& area) override {
        const RectI r = area.intersected({0, 0, frame_.width, frame_.height});
        if (r.isEmpty()) return;
        graphics::addPiece(dirty_, r);
        requestFrame();
    }
    // Nothing a task paints reaches the screen before the task ends: painted at the frame, the
    // state reached shows all the same, once, where an activity's loading, which refreshes the
    // window twice, would paint most of it three times over.
    void repaintNow() override { requestFrame(); }
    void setCursor(Cursor cursor) override { tv_window_set_cursor(id_, static_cast<int>(cursor)); }
    // Device pixels of the canvas per pixel of the window, the presentation's scale in it.
    double devicePixelRatio() const override { return ratio_; }
    bool hasFocus() const override { return tv_window_has_focus(id_); }
    void takeFocus() override { tv_window_focus(id_); }

    // From the page.
    void frame() { paint(); }
    // At the start, and in the page's frame after the viewport changed, where a canvas of a
    // new size has been made blank.
    void resized(SizeI viewport, double ratio, SizeI canvas) {
        const bool first = viewport_.isEmpty();
        const bool blank = canvas != canvas_;
        const SizeI before = viewport_;
        viewport_ = viewport;
        pageRatio_ = ratio > 0 ? ratio : 1;
        canvas_ = canvas;
        uncovered_ = true;
        present();
        if (!first && viewport != before && !frame_.isEmpty()) {
            // The viewport is the screen: the window is given all of a new one, and the
            // program's limits make of that what its window may be, as at start-up.
            place({0, 0, viewport.width, viewport.height});
        }
        // A new backing store starts blank: painted in this very frame, which would otherwise
        // show it so, the paint asked for now being the next frame's.
        update({0, 0, frame_.width, frame_.height});
        if (blank) paint();
    }
    NativeWindowEvents& events() { return events_; }
    // A place on the canvas, in CSS pixels, on the window.
    PointF client(double x, double y) const {
        return {x / scale_ - frame_.x, y / scale_ - frame_.y};
    }
    double scale() const { return scale_; }
    const std::string& toolTip(double x, double y) {
        tip_ = events_.nativeToolTipAt(client(x, y));
        return tip_;
    }

  private:
    void requestFrame() {
        if (visible_) tv_window_request_frame(id_);
    }
    // A window larger than the viewport (a phone held upright, under the program's smallest
    // window) is shown whole, scaled down from the page's top-left corner, where an unscaled one
    // is too: the page does not jump as the scale leaves 1, and the top stays in sight when a
    // phone's bars and keyboard take the bottom. It is drawn at the scaled size's own device
    // pixels, as sharp as at 1; the screen's ratio and the fonts' metrics stay the page's, so the
    // layout is the one the window has at its size.
    void present() {
        scale_ = scaleToFit(frame_.size(), viewport_);
        ratio_ = pageRatio_ * scale_;
    }
    void paint() {
        if (!visible_) return;
        const double r = ratio_;
        if (uncovered_) {
            uncovered_ = false;
            clearAround();
        }
        if (dirty_.empty()) return;
        std::vector<RectI> pieces;
        pieces.swap(dirty_);
        const std::unique_ptr<Painter> painter =
            windowPainter(backend_, id_, r, {frame_.x * r, frame_.y * r}, canvas_, pieces);
        if (pieces.size() == 1)
            events_.nativePaint(*painter, pieces.front());
        else
            events_.nativePaintPieces(*painter, pieces);
    }
    void clearAround() {
        // The canvas outside the window: transparent, so the page's background shows. On the
        // device pixel edges the window's clip is snapped to, under a scale too.
        const double r = ratio_;
        const double l = std::round(frame_.x * r), t = std::round(frame_.y * r);
        const double right = std::round(frame_.right() * r);
        const double bottom = std::round(frame_.bottom() * r);
        const double w = canvas_.width, h = canvas_.height;
        if (t > 0) tv_clear(id_, 0, 0, w, t);
        if (bottom < h) tv_clear(id_, 0, bottom, w, h - bottom);
        if (l > 0) tv_clear(id_, 0, t, l, bottom - t);
        if (right < w) tv_clear(id_, right, t, w - right, bottom - t);
    }

    WebBackend& backend_;
    NativeWindowEvents& events_;
    int id_;
    RectI frame_;
    SizeI viewport_, canvas_;
    double pageRatio_ = 1;  // the page's devicePixelRatio
    double scale_ = 1;      // CSS pixels of the page per pixel of the window
    double ratio_ = 1;      // their product
    std::string title_;
    bool visible_ = false;
    bool uncovered_ = true;
    std::vector<RectI> dirty_;  // pieces that may overlap
    std::string tip_;
};

std::unique_ptr<NativeWindow> WebBackend::createWindow(NativeWindowEvents& events) {
    return std::make_unique<WebWindow>(*this, events);
}

void WebBackend::fontsChanged() {
    // The metrics stay where the controls hold them; only the widths came from the browser.
    for (auto& [font, metrics] : metrics_) metrics->remeasure();
    for (WebWindow* window : windows_) window->events().nativeFontsChanged();
}

}  // namespace

std::unique_ptr<Backend> makeBackend() {
    auto backend = std::make_unique<WebBackend>();
    theBackend = backend.get();
    return backend;
}

double pageScale(const NativeWindow& window) {
    const auto* web = dynamic_cast<const WebWindow*>(&window);
    return web ? web->scale() : 1;
}

}  // namespace platform::web

// ---- Called by the page ----------------------------------------------------------------------

using platform::web::WebWindow;

extern "C" {

EMSCRIPTEN_KEEPALIVE void tv_on_frame(WebWindow* w, double) {
    w->frame();
}

EMSCRIPTEN_KEEPALIVE void tv_on_resize(WebWindow* w, double vw, double vh, double ratio,
                                       int canvasWidth, int canvasHeight) {
    if (platform::web::theBackend) platform::web::theBackend->screenChanged();
    w->resized({static_cast<int>(vw), static_cast<int>(vh)}, ratio, {canvasWidth, canvasHeight});
}

EMSCRIPTEN_KEEPALIVE void tv_on_state(WebWindow* w, int state) {
    w->events().nativeStateChanged(state == 2 ? platform::NativeState::Maximised
                                              : platform::NativeState::Normal);
}

EMSCRIPTEN_KEEPALIVE void tv_on_pointer(WebWindow* w, int kind, int device, int button, int buttons,
                                        double x, double y, int modifiers) {
    graphics::PointerEvent e;
    e.kind = static_cast<graphics::PointerEvent::Kind>(kind);
    e.device = static_cast<graphics::PointerEvent::Device>(device);
    e.button = button;
    e.buttons = static_cast<unsigned>(buttons);
    e.at = w->client(x, y);
    e.modifiers = static_cast<unsigned>(modifiers);
    w->events().nativePointer(e);
}

EMSCRIPTEN_KEEPALIVE void tv_on_wheel(WebWindow* w, double x, double y, double delta,
                                      int modifiers) {
    w->events().nativeWheel({w->client(x, y), delta, static_cast<unsigned>(modifiers)});
}

EMSCRIPTEN_KEEPALIVE char* tv_buffer(int bytes) {
    static std::vector<char> buffer;
    buffer.resize(static_cast<std::size_t>(std::max(1, bytes)));
    return buffer.data();
}

EMSCRIPTEN_KEEPALIVE int tv_on_key(WebWindow* w, int key, int modifiers, const char* text) {
    return w->events().nativeKey(
        {static_cast<graphics::Key>(key), static_cast<unsigned>(modifiers), text ? text : ""});
}

EMSCRIPTEN_KEEPALIVE void tv_on_focus(WebWindow* w, int in) {
    w->events().nativeFocusChanged(in != 0);
}

EMSCRIPTEN_KEEPALIVE void tv_on_leave(WebWindow* w) {
    w->events().nativeLeave();
}

EMSCRIPTEN_KEEPALIVE const char* tv_on_tooltip(WebWindow* w, double x, double y) {
    return w->toolTip(x, y).c_str();
}

EMSCRIPTEN_KEEPALIVE void tv_on_post() {
    if (platform::web::theBackend) platform::web::theBackend->posted();
}

EMSCRIPTEN_KEEPALIVE void tv_on_fonts() {
    if (platform::web::theBackend) platform::web::theBackend->fontsChanged();
}
}
