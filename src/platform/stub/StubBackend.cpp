// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/stub/StubBackend.h"

#include <algorithm>

#include "graphics/NullPainter.h"

namespace platform::stub {
namespace {

// Plays a windowing backend in memory: windows hold a frame, a state and areas to repaint, and
// drawing is recorded as marks and strings. RecordingPainter applies offset, scale and clip, then
// appends to lists owned by the window or image it was opened for. update() gathers areas,
// repaintNow() passes them to the window's events with such a painter, and processPendingEvents()
// runs the posted tasks before it flushes the windows. An image drawn on a surface hands over its
// marks, moved and clipped. Text is measured by fixed fractions of the font size, so no real font
// is needed.
std::size_t codePoints(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        // Bytes of the form 10xxxxxx continue a character and are not counted: "é" is C3 A9, where
        // C3 & C0 = C0 counts and A9 & C0 = 80 does not, so the result is 1.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Ascent and descent add up to the height: a 20-point font gives 16 + 4 = 20, with capitals 14
// high.
class StubMetrics : public FontMetrics {
  public:
    explicit StubMetrics(FontSpec font) : font_(std::move(font)) {}
    const FontSpec& font() const { return font_; }
    double ascent() const override { return 0.8 * size(); }
    double descent() const override { return 0.2 * size(); }
    double height() const override { return size(); }
    double capHeight() const override { return 0.7 * size(); }
    double averageCharWidth() const override { return 0.5 * size(); }
    // Each code point is half the size wide, so "abc" at 20 points measures 30, and the widths of
    // two strings add up to that of the joined string.
    double advance(std::string_view utf8) const override {
        return 0.5 * size() * static_cast<double>(codePoints(utf8));
    }

  private:
    // Points, or the pixels at 96 dots an inch.
    double size() const { return font_.pixels > 0 ? 0.75 * font_.pixels : font_.points; }
    // A positive pixel size wins over the points: 16 pixels count as 12 points, whatever `points`
    // holds.
    FontSpec font_;
};

// The marks a fill over `area` paints out: those wholly inside it.
void paintOut(std::vector<StubMark>& marks, const RectF& area) {
    const auto covered = [&](const StubMark& m) {
        return m.area.x >= area.x && m.area.y >= area.y && m.area.right() <= area.right() &&
               m.area.bottom() <= area.bottom();
    };
    // Keeps the remaining marks in order, which is the order of painting. A mark only partly
    // covered stays whole.
    marks.erase(std::remove_if(marks.begin(), marks.end(), covered), marks.end());
}

// Rectangles that do not meet give a zero size, never a negative one: 0 to 10 against 20 to 30 has
// left 20 and right 10, hence width 0.
RectF intersection(const RectF& a, const RectF& b) {
    const double left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const double right = std::min(a.right(), b.right()), bottom = std::min(a.bottom(), b.bottom());
    return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

// Tests only the top left corner of `inner`, edges included, so it works for text recorded as a
// point without size. Text that starts inside and runs out still counts.
bool within(const RectF& inner, const RectF& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x <= outer.right() &&
           inner.y <= outer.bottom();
}

// Null for an image that is not the stub's.
const std::vector<StubMark>* marksOf(const Image& image);

// The three record pointers are borrowed and must outlive the painter; a null one turns that kind
// of record off.
class RecordingPainter : public graphics::NullPainter {
  public:
    RecordingPainter(double ratio, std::vector<std::string>* texts, int* images = nullptr,
                     std::vector<StubMark>* marks = nullptr)
        : ratio_(ratio), texts_(texts), images_(images), marks_(marks) {}
    double deviceRatio() const override { return ratio_; }
    void save() override { saved_.push_back(state_); }
    void restore() override {
        // A restore() without a matching save() changes nothing.
        if (saved_.empty()) return;
        state_ = saved_.back();
        saved_.pop_back();
    }
    void translate(double dx, double dy) override {
        // The step is given in present units but kept in logical pixels: at ratio 2, after
        // useDevicePixels(), a step of 10 moves the origin by 5.
        state_.x += dx * state_.scale;
        state_.y += dy * state_.scale;
    }
    // Sets the scale rather than multiplying it, so a repeated call has no further effect.
    void useDevicePixels() override { state_.scale = 1 / ratio_; }
    // The clip is kept in the surface's logical pixels, so a later translate() does not move it.
    void clipRect(const RectF& r) override { state_.clip = intersection(state_.clip, placed(r)); }
    void fillRect(const RectF& r, Colour colour) override {
        if (!marks_) return;
        const RectF area = intersection(placed(r), state_.clip);
        if (area.isEmpty()) return;
        // Must come before the new mark is added, or the fill would remove itself.
        paintOut(*marks_, area);
        marks_->push_back({StubMark::Kind::Fill, area, colour, {}});
    }
    void drawRect(const RectF& r, const Pen& pen) override {
        // The clip only decides whether the outline is recorded; the mark keeps the full
        // rectangle, even where part of it is cut off.
        const RectF area = placed(r);
        if (marks_ && !intersection(area, state_.clip).isEmpty())
            marks_->push_back({StubMark::Kind::Outline, area, pen.colour, {}});
    }
    void drawRoundedRect(const RectF& r, double, double, const Pen& pen) override {
        const RectF area = placed(r);
        if (marks_ && !intersection(area, state_.clip).isEmpty())
            marks_->push_back({StubMark::Kind::RoundedOutline, area, pen.colour, {}});
    }
    void drawText(PointF at, std::string_view utf8, const FontSpec&, Colour colour) override {
        note(utf8, placed(RectF{at.x, at.y, 0, 0}), colour);
    }
    void drawText(const RectF& r, unsigned, std::string_view utf8, const FontSpec&,
                  Colour colour) override {
        // Records the rectangle given, not the place where the aligned text would fall.
        note(utf8, placed(r), colour);
    }
    void drawImage(PointF at, const Image& image) override {
        // Counts calls, including those with an image that has no marks to show.
        if (images_) ++*images_;
        const std::vector<StubMark>* shown = marksOf(image);
        if (!marks_ || !shown) return;
        const RectF origin = placed(RectF{at.x, at.y, 0, 0});
        // Works on copies, since the image keeps its own marks and may be drawn again. They are in
        // logical pixels already, so they are moved but not scaled.
        for (StubMark m : *shown) {
            m.area.x += origin.x;
            m.area.y += origin.y;
            // The same rules as for direct drawing: a fill is cut to the clip and paints out what
            // it covers, text needs its corner inside the clip, and an outline needs some overlap.
            if (m.kind == StubMark::Kind::Fill) {
                m.area = intersection(m.area, state_.clip);
                if (m.area.isEmpty()) continue;
                paintOut(*marks_, m.area);
            } else if (m.kind == StubMark::Kind::Text
                           ? !within(m.area, state_.clip)
                           : intersection(m.area, state_.clip).isEmpty()) {
                continue;
            }
            marks_->push_back(std::move(m));
        }
    }

  private:
    // Where `r`, given in the painter's present units, lies in the logical pixels of the surface.
    RectF placed(const RectF& r) const {
        // With the origin at 10 and a scale of 0.5, an x of 4 lands at 10 + 4 * 0.5 = 12.
        return {state_.x + r.x * state_.scale, state_.y + r.y * state_.scale,
                r.width * state_.scale, r.height * state_.scale};
    }
    // The list of strings takes the text even when it is clipped away; the marks take it only if
    // it starts inside the clip.
    void note(std::string_view utf8, const RectF& area, Colour colour) {
        if (texts_) texts_->emplace_back(utf8);
        if (marks_ && within(area, state_.clip))
            marks_->push_back({StubMark::Kind::Text, area, colour, std::string(utf8)});
    }
    struct State {
        double x = 0, y = 0, scale = 1;
        // Reaches from -1e9 to 1e9 both ways, which in practice means no clip, so intersection
        // needs no special case.
        RectF clip{-1e9, -1e9, 2e9, 2e9};
    };
    double ratio_;
    std::vector<std::string>* texts_;
    int* images_;
    std::vector<StubMark>* marks_;
    State state_;
    std::vector<State> saved_;
};

class StubImage : public Image {
  public:
    StubImage(SizeI size, double ratio)
        : size_{std::max(0, size.width), std::max(0, size.height)},
          ratio_(ratio),
          pixels_(static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height)) {}
    SizeI deviceSize() const override { return size_; }
    double ratio() const override { return ratio_; }
    std::uint32_t* pixels() override { return pixels_.data(); }
    const std::uint32_t* pixels() const override { return pixels_.data(); }
    // Counted in pixels, not bytes: rows follow one another without padding.
    int stride() const override { return size_.width; }
    std::unique_ptr<Painter> paint() override {
        // If the pixels were overwritten since the last painter, the old marks are dropped before
        // new ones join them. This has to happen before the stamp is written, which would hide the
        // overwriting. The painter returned points into this image, so the image must outlive it.
        if (filledSince()) marks_.clear();
        if (!pixels_.empty()) pixels_[0] = kStamp;
        return std::make_unique<RecordingPainter>(ratio_, &texts_, nullptr, &marks_);
    }
    // What the image shows, in its logical pixels: everything painted on it that no later fill
    // covered, through a painter or straight into its pixels (Image::fill).
    const std::vector<StubMark>& marks() const {
        // The result is a reference, so the empty answer needs an object that outlives the call.
        static const std::vector<StubMark> none;
        return filledSince() ? none : marks_;
    }

  private:
    // Written into the first pixel whenever a painter is opened: premultiplied, a pixel with no
    // alpha has no colour either, so no fill and no stroke writes this. Gone, the image was
    // written over since (only a stroke through that very pixel would be taken for a fill).
    static constexpr std::uint32_t kStamp = 0x00A5A5A5;
    // An image without pixels has nowhere to hold the stamp and never counts as filled.
    bool filledSince() const { return !pixels_.empty() && pixels_[0] != kStamp; }

    // Has to stay declared before the pixels, whose length is computed from it once negative sides
    // have been raised to 0.
    SizeI size_;
    double ratio_;
    std::vector<std::uint32_t> pixels_;
    std::vector<std::string> texts_;
    std::vector<StubMark> marks_;
};

// Defined down here because the cast needs the complete StubImage, while RecordingPainter above
// already calls it.
const std::vector<StubMark>* marksOf(const Image& image) {
    const auto* stub = dynamic_cast<const StubImage*>(&image);
    return stub ? &stub->marks() : nullptr;
}

}  // namespace

// Enters itself in the backend's list and leaves it in the destructor, so the plain pointers there
// do not dangle. The backend must outlive its windows.
StubWindow::StubWindow(StubBackend& backend, NativeWindowEvents& events)
    : backend_(backend), events_(events) {
    backend_.windows.push_back(this);
}

StubWindow::~StubWindow() {
    auto& all = backend_.windows;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void StubWindow::setFrameGeometry(const RectI& outer) {
    // Compared by client size, so a plain move sends no event. The new frame is stored first, and
    // the handler already sees it.
    const SizeI before = clientGeometry().size();
    frame_ = outer;
    // A platform tells the window of its new size, as it tells of any other.
    if (clientGeometry().size() != before) events_.nativeResized(clientGeometry().size());
}

// The size stays at least 1 x 1, even for a frame smaller than its margins.
RectI StubWindow::clientGeometry() const {
    const Margins m = frameMargins();
    return {frame_.x + m.left, frame_.y + m.top, std::max(1, frame_.width - m.left - m.right),
            std::max(1, frame_.height - m.top - m.bottom)};
}

// The backend's two switches decide on minimising and maximising; Normal can be entered
// regardless.
bool StubWindow::canEnter(NativeState state) const {
    return state == NativeState::Minimised   ? backend_.canMinimise
           : state == NativeState::Maximised ? backend_.canMaximise
                                             : true;
}

bool StubWindow::ownsClosing() const {
    return backend_.closesWindows;
}

void StubWindow::setState(NativeState state) {
    // A refused or unchanged state sends no event. Otherwise the state is stored first, so the
    // handler reads the new one.
    if (!canEnter(state) || state == state_) return;
    state_ = state;
    events_.nativeStateChanged(state);
}

void StubWindow::update(const RectI& area) {
    if (area.isEmpty()) return;
    // Only what no area already asked for covers.
    std::vector<RectI> added{area};
    // Cuts the new area by one held rectangle after another: with 0 to 10 held, a request for 5 to
    // 15 of the same height adds only 10 to 15. The list thus stays free of overlaps, which the
    // painted area summed in repaintNow() relies on, and a request already covered adds nothing.
    std::vector<RectI> rest;
    for (const RectI& held : dirty_) {
        rest.clear();
        for (const RectI& piece : added) graphics::subtractInto(piece, held, rest);
        added.swap(rest);
    }
    dirty_.insert(dirty_.end(), added.begin(), added.end());
}

void StubWindow::repaintNow() {
    // A hidden window keeps its areas until it is shown and repainted.
    if (!visible_ || dirty_.empty()) return;
    // Taken out before painting, so an update() made by the paint handler collects in a fresh list
    // for the next repaint. The clear() is needed because a moved-from vector has no guaranteed
    // content.
    lastPaint_ = std::move(dirty_);
    dirty_.clear();
    // The strings describe the latest paint only. The marks are kept, since parts outside the
    // painted pieces still show what was drawn earlier.
    texts_.clear();
    RecordingPainter painter(devicePixelRatio(), &texts_, &images_, &marks_);
    ++paints_;
    for (const RectI& piece : lastPaint_) area_ += long(piece.width) * piece.height;
    events_.nativePaintPieces(painter, lastPaint_);
}

double StubWindow::devicePixelRatio() const {
    return backend_.screen().devicePixelRatio;
}

void StubWindow::takeFocus() {
    // Asking again while focused sends no second event.
    if (focused_) return;
    focused_ = true;
    events_.nativeFocusChanged(true);
}

std::unique_ptr<NativeWindow> StubBackend::createWindow(NativeWindowEvents& events) {
    return std::make_unique<StubWindow>(*this, events);
}

// Makes one object per distinct font and returns the same one afterwards. They are held by
// pointer, so references handed out stay valid as the list grows. The cast relies on the entries
// being StubMetrics, as made here.
const FontMetrics& StubBackend::metrics(const FontSpec& font) {
    for (const auto& m : metrics_)
        if (static_cast<const StubMetrics&>(*m).font() == font) return *m;
    metrics_.push_back(std::make_unique<StubMetrics>(font));
    return *metrics_.back();
}

std::unique_ptr<Image> StubBackend::createImage(SizeI deviceSize, double ratio) {
    return std::make_unique<StubImage>(deviceSize, ratio);
}

void StubBackend::processPendingEvents() {
    // Tasks posted while these run wait for the next round, as on a real event loop.
    auto tasks = std::move(posted_);
    posted_.clear();
    for (auto& task : tasks) task();
    // After the tasks, so that areas they asked to repaint are seen in the same round.
    for (StubWindow* w : windows) w->flush();
}

// Starts a new board: states set earlier are lost, and the entries begin neither done nor current.
void StubAccessibility::setBoard(std::string_view label, const std::vector<std::string>& numbers,
                                 std::string_view done) {
    boardLabel = label;
    doneText = done;
    board.clear();
    for (const std::string& n : numbers) board.push_back({n, false, false});
}

void StubAccessibility::setBoardState(int index, bool done, bool current) {
    if (index < 0 || static_cast<std::size_t>(index) >= board.size()) {
        // A wrong index is counted rather than acted on. The negative case is tested before the
        // cast, which would turn it into a huge number.
        ++badIndices;
        return;
    }
    board[static_cast<std::size_t>(index)].done = done;
    board[static_cast<std::size_t>(index)].current = current;
}

}  // namespace platform::stub
