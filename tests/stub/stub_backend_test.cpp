// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the stub says a window shows, at the edges of what covers and what clips: the tests of
// the controls read the screen through it, so a mark left behind or lost here hides a fault
// there.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/stub/StubBackend.h"

namespace platform::stub {
namespace {

// A window's contents: whatever the test draws.
class Scene : public NativeWindowEvents {
  public:
    void nativeResized(SizeI) override {}
    void nativeMoved(PointI) override {}
    void nativeStateChanged(NativeState) override {}
    // The check covers a paint that comes before a test has set draw: calling an empty
    // std::function throws.
    void nativePaint(Painter& painter, const RectI&) override {
        if (draw) draw(painter);
    }
    void nativePointer(const PointerEvent&) override {}
    void nativeWheel(const WheelEvent&) override {}
    bool nativeKey(const KeyEvent&) override { return false; }
    void nativeFocusChanged(bool) override {}
    void nativeLeave() override {}
    std::string nativeToolTipAt(PointF) const override { return {}; }

    // Kept after its paint until the next Stub::paint replaces it. The tests' lambdas capture
    // locals by reference, so no paint may run one once those locals are gone.
    std::function<void(Painter&)> draw;
};

const Colour kRed{255, 0, 0};
const Colour kBlue{0, 0, 255};
const FontSpec kFont{"Comic Sans MS", 10};

class Stub : public ::testing::Test {
  protected:
    // The cast holds because a StubBackend's windows are StubWindows; the tests need that type for
    // marksShown and the counts, which NativeWindow does not offer.
    Stub() : owned(backend.createWindow(scene)), native(static_cast<StubWindow&>(*owned)) {
        // The same 200 by 200 that paint() updates and that the tests fill to cover the whole
        // window. Change one and the others must follow.
        native.setFrameGeometry({0, 0, 200, 200});
        native.show();
    }
    // One paint of the whole window.
    void paint(std::function<void(Painter&)> draw) {
        scene.draw = std::move(draw);
        // The update only asks for the area; the flush has it painted before this returns, so a
        // test can read the marks on its next line.
        native.update({0, 0, 200, 200});
        native.flush();
    }
    // Keeps the order of marksShown, which the tests compare too: "haut" is expected before "bas".
    std::vector<std::string> textsShown() const {
        std::vector<std::string> texts;
        for (const StubMark& m : native.marksShown())
            if (m.kind == StubMark::Kind::Text) texts.push_back(m.text);
        return texts;
    }
    // Counts Fill marks alone, so a text or an outline in the same colour adds nothing. The
    // comparison is a bool, added as 0 or 1.
    int fillsShown(Colour colour) const {
        int n = 0;
        for (const StubMark& m : native.marksShown())
            n += m.kind == StubMark::Kind::Fill && m.colour == colour;
        return n;
    }

    // The order of these four matters. The window is made from backend and scene, so they are
    // built first and destroyed after it, and native refers to what owned holds.
    StubBackend backend;
    Scene scene;
    std::unique_ptr<NativeWindow> owned;
    StubWindow& native;
};

// The text spans 10 to 40 across and 10 to 30 down. A fill takes it out only if it reaches all
// four edges: {10, 10, 29, 20} stops at 39 and leaves a column, so the text stays.
TEST_F(Stub, AFillPaintsOutTheMarksItCoversWhollyToTheirEdgesAndNoOthers) {
    const RectF text{10, 10, 30, 20};
    struct Case {
        const char* what;
        RectF fill;
        bool paintedOut;
    };
    const Case cases[] = {
        {"the same rectangle", text, true},
        {"a larger one", {0, 0, 100, 100}, true},
        {"one pixel short on the right", {10, 10, 29, 20}, false},
        {"one pixel short at the bottom", {10, 10, 30, 19}, false},
        {"starting a pixel to the right", {11, 10, 29, 20}, false},
        {"starting a pixel lower", {10, 11, 30, 19}, false},
        {"beside it", {40, 10, 30, 20}, false},
    };
    for (const Case& c : cases) {
        Stub::paint([&](Painter& p) {
            // Gives each case the same ground: by the rule tested here, a fill of the whole window
            // takes out what the case before left, its red fill included.
            p.fillRect({0, 0, 200, 200}, kBlue);
            p.drawText(text, 0, "ancien", kFont, kRed);
            p.fillRect(c.fill, kRed);
        });
        EXPECT_EQ(textsShown(),
                  c.paintedOut ? std::vector<std::string>{} : std::vector<std::string>{"ancien"})
            << c.what;
        // The last fill is shown whether or not it covered the text. The text is red as well, but
        // it is no Fill.
        EXPECT_EQ(fillsShown(kRed), 1) << c.what;
    }
    // A colour painted over the same place replaces the one before.
    Stub::paint([](Painter& p) { p.fillRect({0, 0, 200, 200}, kRed); });
    // A second paint, not a second fill in the same one: the mark taken out here was left by an
    // earlier paint.
    Stub::paint([](Painter& p) { p.fillRect({0, 0, 200, 200}, kBlue); });
    EXPECT_EQ(fillsShown(kRed), 0);
    EXPECT_EQ(fillsShown(kBlue), 1);
}

// Both ends are tried half a pixel out: a text at 30,50 is seen and one at 30,50.5 is not, nor is
// one at 19.5,30.
TEST_F(Stub, ATextIsShownWhenItsAnchorLiesInTheClipItsEdgesIncluded) {
    struct Case {
        PointF at;
        bool shown;
    };
    // The clip runs from 20 to 60 across and from 20 to 50 down; a text drawn from its origin
    // stands on its baseline, so one whose baseline is the clip's bottom edge is seen.
    const Case cases[] = {
        {{20, 20}, true},    {{30, 50}, true},    {{59, 49}, true},  {{19.5, 30}, false},
        {{30, 19.5}, false}, {{30, 50.5}, false}, {{61, 30}, false},
    };
    for (const Case& c : cases) {
        Stub::paint([&](Painter& p) {
            p.fillRect({0, 0, 200, 200}, kBlue);
            p.save();
            p.clipRect({20, 20, 40, 30});
            p.drawText(c.at, "mot", kFont, kRed);
            p.restore();
        });
        EXPECT_EQ(textsShown().size(), c.shown ? 1u : 0u) << "at " << c.at.x << "," << c.at.y;
        // This list holds what the last paint asked for, before clipping. It starts anew with each
        // paint, or the second case would find "mot" twice.
        EXPECT_EQ(native.textsDrawn(), std::vector<std::string>{"mot"})
            << "asked for, shown or not";
    }
}

TEST_F(Stub, AnImageDrawnShowsItsOwnMarksWhereItIsDrawnClippedAsThePainterIs) {
    std::unique_ptr<Image> image = backend.createImage({40, 40}, 1);
    {
        // The braces end the painter before the image is drawn into the window.
        std::unique_ptr<Painter> p = image->paint();
        p->fillRect({0, 0, 40, 40}, kRed);
        p->drawText(RectF{0, 0, 20, 10}, 0, "haut", kFont, kBlue);
        // Drawn at 100,100, this text has its top left at 125,130. The clip {110, 110, 20, 20}
        // ends at 130 down, so the anchor lies on its edge and the text is kept, while "haut" at
        // 100,100 falls outside.
        p->drawText(RectF{25, 30, 10, 10}, 0, "bas", kFont, kBlue);
    }
    struct Case {
        const char* what;
        RectF clip;
        std::vector<std::string> texts;
        RectF fill;
    };
    // The image goes at 100,100: its marks move with it, a fill cut to the clip, a text kept
    // when its anchor is inside.
    const Case cases[] = {
        {"unclipped", {0, 0, 200, 200}, {"haut", "bas"}, {100, 100, 40, 40}},
        {"its top left", {100, 100, 20, 20}, {"haut"}, {100, 100, 20, 20}},
        {"down to the lower text", {110, 110, 20, 20}, {"bas"}, {110, 110, 20, 20}},
        {"beside it", {0, 0, 90, 200}, {}, {}},
    };
    for (const Case& c : cases) {
        Stub::paint([&](Painter& p) {
            p.fillRect({0, 0, 200, 200}, kBlue);
            p.save();
            p.clipRect(c.clip);
            p.drawImage({100, 100}, *image);
            p.restore();
        });
        EXPECT_EQ(textsShown(), c.texts) << c.what;
        // Stays empty when no red fill is shown, which is what the case beside the image expects.
        RectF red;
        for (const StubMark& m : native.marksShown())
            if (m.kind == StubMark::Kind::Fill && m.colour == kRed) red = m.area;
        EXPECT_EQ(red, c.fill) << c.what;
    }
    // Written over in its pixels since, the image shows none of what was painted on it.
    image->fill(kBlue);
    // No ground is painted first. The last case left only blue in the window, so a red fill could
    // come from nowhere but the image's old marks.
    Stub::paint([&](Painter& p) { p.drawImage({100, 100}, *image); });
    EXPECT_EQ(fillsShown(kRed), 0);
}

// Unlike a text, an outline needs no anchor inside the clip: {0, 0, 25, 25} starts outside but
// reaches past the clip's corner at 20,20, so it is shown. {0, 0, 10, 10} ends short of it.
TEST_F(Stub, AnOutlineIsShownWhereItMeetsTheClipOnly) {
    struct Case {
        RectF outline;
        bool shown;
    };
    const Case cases[] = {
        {{30, 30, 10, 10}, true},
        {{0, 0, 25, 25}, true},
        {{0, 0, 10, 10}, false},
        {{100, 30, 10, 10}, false},
    };
    for (const Case& c : cases) {
        Stub::paint([&](Painter& p) {
            // Also takes out the outline of the case before, which would otherwise be counted
            // again below.
            p.fillRect({0, 0, 200, 200}, kBlue);
            p.save();
            p.clipRect({20, 20, 40, 30});
            p.drawRect(c.outline, Pen{kRed});
            p.restore();
        });
        int outlines = 0;
        for (const StubMark& m : native.marksShown()) outlines += m.kind == StubMark::Kind::Outline;
        EXPECT_EQ(outlines, c.shown ? 1 : 0) << c.outline.x << "," << c.outline.y;
    }
}

// An image of some other backend's, as a test may make.
class ForeignImage : public Image {
  public:
    SizeI deviceSize() const override { return {1, 1}; }
    double ratio() const override { return 1; }
    std::uint32_t* pixels() override { return &pixel_; }
    const std::uint32_t* pixels() const override { return &pixel_; }
    int stride() const override { return 1; }
    // There is no painter to be had, so drawing this image must not depend on one.
    std::unique_ptr<Painter> paint() override { return nullptr; }

  private:
    // The initialiser also lets the test declare a const ForeignImage without braces, which would
    // not compile otherwise.
    std::uint32_t pixel_ = 0;
};

TEST_F(Stub, AnImageNotItsOwnIsCountedAndShowsNothing) {
    const ForeignImage image;
    Stub::paint([&](Painter& p) {
        p.fillRect({0, 0, 200, 200}, kBlue);
        p.drawImage({10, 10}, image);
    });
    EXPECT_EQ(native.imagesCopied(), 1);
    // An ASSERT, since the next line reads the first mark and must not run on an empty list.
    ASSERT_EQ(native.marksShown().size(), 1u);
    EXPECT_EQ(native.marksShown()[0].colour, kBlue);
}

// What the stub's native window tells its window, as a platform does.
class Told : public Scene {
  public:
    void nativeResized(SizeI size) override { sizes.push_back(size); }
    void nativeStateChanged(NativeState state) override { states.push_back(state); }
    std::vector<SizeI> sizes;
    std::vector<NativeState> states;
};

TEST(StubWindow, TellsOfANewSizeAndOfAStateItCanEnterOnceEach) {
    StubBackend backend;
    // Has Maximised refused below, so the window is still Normal when Normal is asked for, and
    // neither call is told.
    backend.canMaximise = false;
    // Declared before the window that calls it, so that it is destroyed after it.
    Told told;
    std::unique_ptr<NativeWindow> native = backend.createWindow(told);
    native->setFrameGeometry({0, 0, 300, 200});
    native->setFrameGeometry({50, 50, 300, 200});
    native->setFrameGeometry({50, 50, 301, 200});
    EXPECT_EQ(told.sizes, (std::vector<SizeI>{{300, 200}, {301, 200}})) << "a move is no resize";

    native->setState(NativeState::Maximised);
    native->setState(NativeState::Normal);
    native->setState(NativeState::Minimised);
    native->setState(NativeState::Minimised);
    EXPECT_EQ(told.states, std::vector<NativeState>{NativeState::Minimised})
        << "refused, already in it, entered, already in it";
    EXPECT_EQ(static_cast<StubWindow&>(*native).state(), NativeState::Minimised);
}

// The stub gives each of these letters half the font size: three at size 10 make 15, at size 20
// they make 30.
TEST(StubBackend, MeasuresEachFontAtItsOwnSize) {
    StubBackend backend;
    const FontSpec small{"Comic Sans MS", 10}, large{"Comic Sans MS", 20};
    const FontMetrics& first = backend.metrics(small);
    EXPECT_DOUBLE_EQ(first.advance("abc"), 15);
    EXPECT_DOUBLE_EQ(backend.metrics(large).advance("abc"), 30);
    // Asked again after the large font, to show that the two sizes of one family are kept apart.
    EXPECT_DOUBLE_EQ(backend.metrics(small).advance("abc"), 15);
    // The first reference was held while another font was added, so adding one must not move those
    // already given out.
    EXPECT_EQ(&backend.metrics(small), &first) << "kept for as long as the backend lives";
}

// Three numbers make 0 to 2 the valid indices. The two calls just past either end, 3 and -1, are
// counted and must not touch the board.
TEST(StubAccessibility, CountsEveryNumberToldOutsideTheBoard) {
    StubAccessibility stated;
    stated.setBoard("Activités", {"1", "2", "3"}, "réussie");
    stated.setBoardState(0, true, false);
    stated.setBoardState(2, false, true);
    EXPECT_EQ(stated.badIndices, 0);
    EXPECT_TRUE(stated.board[0].done);
    EXPECT_TRUE(stated.board[2].current);
    stated.setBoardState(3, true, true);
    stated.setBoardState(-1, true, true);
    EXPECT_EQ(stated.badIndices, 2);
}

}  // namespace
}  // namespace platform::stub
