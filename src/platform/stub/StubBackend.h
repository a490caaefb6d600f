// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A backend with no toolkit behind it, for tests and for proving that the program above the port
// builds without one: a fixed screen, windows that keep what they are told, metrics simple
// enough to work out by hand, painters that record the text they are asked to draw and what a
// window or an image shows (StubMark).
//
// Metrics, at s points: a character (a code point) is 0.5 s pixels wide; a line is s pixels high,
// its ascent 0.8 s.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/port/Backend.h"

namespace platform::stub {

class StubBackend;

// What a paint leaves to be seen, as far as a test reads it: a rectangle filled with a colour, a
// rectangle's outline, a rounded rectangle's outline (a focus ring), or a line of text with the
// rectangle it was drawn in (empty at the point of a text drawn from its origin), all in the
// logical pixels of what was painted on, clipped as the painter was. A later fill over the whole of
// a mark paints it out; an image drawn brings its own marks.
struct StubMark {
    enum class Kind { Fill, Outline, RoundedOutline, Text };
    Kind kind = Kind::Fill;
    RectF area;
    Colour colour;
    std::string text;
};

class StubWindow : public NativeWindow {
  public:
    StubWindow(StubBackend& backend, NativeWindowEvents& events);
    ~StubWindow() override;

    void setFrameGeometry(const RectI& outer) override;
    RectI frameGeometry() const override { return frame_; }
    RectI clientGeometry() const override;
    Margins frameMargins() const override { return visible_ ? margins_ : Margins{}; }
    void setTitle(std::string_view utf8) override { title_ = utf8; }
    void setFont(const FontSpec& font) override { font_ = font; }
    const FontSpec& font() const { return font_; }
    std::string title() const override { return title_; }
    bool canEnter(NativeState state) const override;
    bool ownsClosing() const override;
    void setState(NativeState state) override;
    void show() override { visible_ = true; }
    void hide() override { visible_ = false; }
    bool isVisible() const override { return visible_; }
    // Kept as the areas asked for, as a platform keeps a region: what lies between them is not
    // painted.
    void update(const RectI& area) override;
    void repaintNow() override;
    void setCursor(Cursor cursor) override { cursor_ = cursor; }
    double devicePixelRatio() const override;
    bool hasFocus() const override { return focused_; }
    void takeFocus() override;

    // What a test does as the system or the user.
    NativeWindowEvents& events() { return events_; }
    // A window manager's frame around the client area.
    void setMargins(Margins margins) { margins_ = margins; }
    // Paints what is pending, as a platform does when it gets to it.
    void flush() { repaintNow(); }
    NativeState state() const { return state_; }
    Cursor cursor() const { return cursor_; }
    // Every line of text the last paints drew, in order.
    const std::vector<std::string>& textsDrawn() const { return texts_; }
    // What the window shows now: the marks of every paint so far, in order, that no later fill
    // covered, with what the images copied showed where they were copied.
    const std::vector<StubMark>& marksShown() const { return marks_; }
    // How many images the paints so far copied onto the window.
    int imagesCopied() const { return images_; }
    // The areas the last paint was given.
    const std::vector<RectI>& lastPaint() const { return lastPaint_; }
    // The area the paints so far were given, in pixels.
    long areaPainted() const { return area_; }
    int paints() const { return paints_; }

  private:
    StubBackend& backend_;
    NativeWindowEvents& events_;
    RectI frame_;
    Margins margins_;
    std::string title_;
    FontSpec font_;
    NativeState state_ = NativeState::Normal;
    bool visible_ = false;
    bool focused_ = false;
    std::vector<RectI> dirty_;
    std::vector<RectI> lastPaint_;
    Cursor cursor_ = Cursor::Arrow;
    std::vector<std::string> texts_;
    std::vector<StubMark> marks_;
    int images_ = 0;
    long area_ = 0;
    int paints_ = 0;
};

// Assistive technology's side, kept as the window last stated it.
class StubAccessibility : public Accessibility {
  public:
    struct Number {
        std::string caption;
        bool done = false;
        bool current = false;
    };

    void setEvents(AccessibleEvents* events) override { events_ = events; }
    void setBoard(std::string_view label, const std::vector<std::string>& numbers,
                  std::string_view doneText) override;
    void setBoardState(int index, bool done, bool current) override;
    void setInstruction(std::string_view text) override { instruction = text; }
    void setSummary(std::string_view text) override { summaries.emplace_back(text); }
    void setTestButton(std::string_view caption, bool shown) override {
        testCaption = caption;
        testShown = shown;
    }
    void setPoints(std::string_view label, const std::vector<std::string>& names) override {
        pointsLabel = label;
        points = names;
        ++pointLists;
    }
    void focus(AccessibleItem item) override { focused.push_back(item); }

    // What a test does as assistive technology; nothing without a window listening.
    AccessibleEvents* events() const { return events_; }

    std::string boardLabel;
    std::string doneText;
    std::vector<Number> board;
    // Told out of the board's range, which should never happen.
    int badIndices = 0;
    std::string instruction;
    // Every summary set, in order: each is read out.
    std::vector<std::string> summaries;
    std::string testCaption;
    bool testShown = false;
    std::string pointsLabel;
    std::vector<std::string> points;
    int pointLists = 0;
    // Every focus told, in order.
    std::vector<AccessibleItem> focused;

  private:
    AccessibleEvents* events_ = nullptr;
};

class StubBackend : public Backend {
  public:
    explicit StubBackend(ScreenInfo screen = {{1920, 1080}, 96, 1}) : screen_(screen) {}

    ScreenInfo screen() const override { return screen_; }
    std::unique_ptr<NativeWindow> createWindow(NativeWindowEvents& events) override;
    const FontMetrics& metrics(const FontSpec& font) override;
    std::unique_ptr<Image> createImage(SizeI deviceSize, double ratio) override;
    Colour windowTextColour() const override { return {0, 0, 0}; }
    void processPendingEvents() override;
    void post(std::function<void()> task) override { posted_.push_back(std::move(task)); }
    void every(int milliseconds, std::function<void()> task) override {
        (void)milliseconds;
        repeated_.push_back(std::move(task));
    }
    // Time passes: every repeated task runs once, as at its next tick.
    void tick() {
        for (const std::function<void()>& task : repeated_) task();
    }
    void quit(int status) override { quitStatus_ = status; }
    Accessibility* accessibility() override { return accessibility_.get(); }

    // From now on, windows state themselves to this recorder; none does by default.
    StubAccessibility& recordAccessibility() {
        if (!accessibility_) accessibility_ = std::make_unique<StubAccessibility>();
        return *accessibility_;
    }

    void setScreen(ScreenInfo screen) { screen_ = screen; }
    // Whether windows can be minimised (a window manager is running).
    bool canMinimise = true;
    // Whether windows can be maximised (a browser may refuse full screen).
    bool canMaximise = true;
    // Whether the platform closes windows itself, as a browser its page.
    bool closesWindows = false;
    std::vector<StubWindow*> windows;
    int quitStatus() const { return quitStatus_; }

  private:
    ScreenInfo screen_;
    std::vector<std::unique_ptr<FontMetrics>> metrics_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> repeated_;
    int quitStatus_ = -1;
    std::unique_ptr<StubAccessibility> accessibility_;
};

}  // namespace platform::stub
