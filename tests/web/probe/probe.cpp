// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The web painter's check: a window that paints a known scene through the port's painter, and an
// image painted with pixel writes and painter calls interleaved. painter-test.mjs reads the
// canvas and the pixels back and checks where each stroke landed, at ratio 1 and 2.
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <string>

#include "platform/web/WebBackend.h"

namespace {

using namespace platform;
using emscripten::val;

constexpr Colour kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlack{0, 0, 0, 255};
constexpr Colour kBlue{0, 0, 255, 255}, kGreen{0, 160, 0, 255}, kYellow{255, 255, 0, 255};

class Scene : public NativeWindowEvents {
  public:
    Scene() : window_(backend().createWindow(*this)) {
        const ScreenInfo screen = backend().screen();
        const double r = screen.devicePixelRatio;
        window_->setFrameGeometry({0, 0, screen.size.width, screen.size.height});
        solid_ = backend().createImage({static_cast<int>(10 * r), static_cast<int>(10 * r)}, r);
        solid_->fill(kYellow);
        // Left half transparent, right half blue: the canvas under the left half must show.
        half_ = backend().createImage({static_cast<int>(10 * r), static_cast<int>(10 * r)}, r);
        const SizeI s = half_->deviceSize();
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                half_->pixels()[y * half_->stride() + x] =
                    x < s.width / 2 ? 0u : kBlue.argbPremultiplied();
        window_->show();
    }
    int paints = 0;
    double paintStarted = 0;  // the last paint's start, on the page's clock

    // The two scenes below are asked for here and drawn by the window's paint at the page's
    // next frame.

    // For the benchmark: `reps` blits of an opaque image as large as the window.
    void blitWhole(int reps, web::BlitMode mode) {
        const ScreenInfo screen = backend().screen();
        const double r = screen.devicePixelRatio;
        big_ = backend().createImage(
            {static_cast<int>(screen.size.width * r), static_cast<int>(screen.size.height * r)}, r);
        big_->fill({250, 250, 240, 255});
        reps_ = reps;
        mode_ = mode;
        window_->update({0, 0, screen.size.width, screen.size.height});
    }

    // An opaque image far wider than the window, each row of its own colour, so that it is put
    // in several bands of rows; shown under a clip whose edges fall inside bands.
    void blitBands() {
        const double r = backend().screen().devicePixelRatio;
        striped_ = backend().createImage({4000, static_cast<int>(200 * r)}, r);
        const SizeI size = striped_->deviceSize();
        for (int y = 0; y < size.height; ++y)
            std::fill_n(striped_->pixels() + y * striped_->stride(), size.width, stripe(y));
        bands_ = true;
        window_->update({0, 0, 480, 240});
    }
    static std::uint32_t stripe(int row) {
        return 0xFF00003Cu | (static_cast<std::uint32_t>(row & 255) << 16) |
               (row >> 8 ? 0xC800u : 0u);
    }

    void nativePaint(Painter& p, const RectI&) override {
        ++paints;
        paintStarted = emscripten_get_now();
        if (bands_) {
            bands_ = false;
            p.fillRect({0, 0, 480, 240}, kWhite);
            p.save();
            p.clipRect({0, 20, 480, 150});
            p.drawImage({-100, 0}, *striped_);
            p.restore();
            return;
        }
        if (reps_ > 0) {
            web::setBlitMode(mode_);
            for (int i = 0; i < reps_; ++i) p.drawImage({0, 0}, *big_);
            web::setBlitMode(web::BlitMode::Auto);
            reps_ = 0;
            return;
        }
        p.fillRect({0, 0, 400, 200}, kWhite);
        p.fillRect({10, 10, 20, 10}, kRed);
        p.drawRect({40, 10, 20, 10}, Pen{kBlack});
        p.drawLine({10, 40}, {50, 40}, Pen{kBlue});
        p.drawLine({10, 50}, {50, 90}, Pen{kGreen, 3, Pen::Cap::Round, true});
        p.drawText({10, 130}, "Hg", {"MS Sans Serif", 20}, kBlack);
        p.drawText({100, 100, 60, 60},
                   graphics::AlignRight | graphics::AlignBottom | graphics::WordWrap, "aa bb cc dd",
                   {"Comic Sans MS", 10}, kBlack);
        p.drawImage({200, 10}, *solid_);
        p.drawImage({220, 10}, *half_);
        p.save();
        p.translate(300, 10);
        p.clipRect({0, 0, 10, 10});
        p.fillRect({-10, -10, 40, 40}, kRed);
        p.restore();
        p.fillEllipse({330, 50}, 8, 8, kBlue);
        // A five-pointed star drawn in one stroke: its edges cross, and its middle, wound
        // twice, is left empty as the desktop fills (even-odd).
        PointF star[5];
        for (int k = 0; k < 5; ++k) {
            const double a = (-90 + 144 * k) * std::numbers::pi / 180;
            star[k] = {260 + 40 * std::cos(a), 140 + 40 * std::sin(a)};
        }
        p.fillPolygon(star, 5, kRed);
    }
    void nativeResized(SizeI) override {}
    void nativeMoved(PointI) override {}
    void nativeStateChanged(NativeState) override {}
    void nativePointer(const PointerEvent&) override {}
    void nativeWheel(const WheelEvent&) override {}
    bool nativeKey(const KeyEvent&) override { return false; }
    void nativeFocusChanged(bool) override {}
    void nativeLeave() override {}
    std::string nativeToolTipAt(PointF) const override { return {}; }

  private:
    std::unique_ptr<NativeWindow> window_;
    std::unique_ptr<Image> solid_, half_, big_, striped_;
    int reps_ = 0;
    web::BlitMode mode_ = web::BlitMode::Auto;
    bool bands_ = false;
};

Scene* scene = nullptr;

int paints() {
    return scene ? scene->paints : 0;
}

double paintStarted() {
    return scene ? scene->paintStarted : 0;
}

val pixelOf(const Image& image, int x, int y) {
    return val(image.pixels()[y * image.stride() + x]);
}

// Pixels read back by name, for the test to compare.
struct Sample {
    const char* name;
    const Image& image;
    int x, y;
};
val samples(std::initializer_list<Sample> list) {
    val out = val::object();
    for (const Sample& s : list) out.set(s.name, pixelOf(s.image, s.x, s.y));
    return out;
}

// An image written to in place between painter calls, the painter alive all along and flushed
// before each write: every write and every call must be in the pixels at the end, whichever
// went through the canvas.
val interleaved() {
    auto image = backend().createImage({40, 20}, 1);
    image->fill(kWhite);
    std::uint32_t* px = image->pixels();
    const int stride = image->stride();
    {
        auto p = image->paint();
        p->fillRect({0, 0, 10, 10}, kRed);  // whole pixels: written in place
        p->flush();
        px[5 * stride + 25] = kGreen.argbPremultiplied();  // in the ellipse's box, not in it
        px[18 * stride + 30] = 0x80000080u;                // half-transparent blue, same
        p->fillEllipse({30, 10}, 5, 5, kBlue);             // through the canvas
        p->flush();
        px[2 * stride + 2] = kYellow.argbPremultiplied();  // over the painter's red
        p->drawLine({0, 15}, {20, 19}, Pen{kBlack, 1, Pen::Cap::Flat, true});
    }
    const Image& i = *image;
    return samples({{"red", i, 5, 5},
                    {"yellow", i, 2, 2},
                    {"green", i, 25, 5},
                    {"translucent", i, 30, 18},
                    {"blue", i, 30, 10},
                    {"white", i, 38, 1},
                    {"line", i, 10, 17}});
}

// Two images painted in turn through the canvas by painters that come and go, and a third
// dropped while the canvas still holds what was drawn on it: each image's pixels hold what was
// drawn on it, and nothing of the others.
val alternating() {
    auto a = backend().createImage({40, 20}, 1);
    auto b = backend().createImage({40, 20}, 1);
    a->fill(kWhite);
    b->fill(kWhite);
    a->paint()->fillEllipse({10, 10}, 5, 5, kBlue);
    b->paint()->fillEllipse({30, 10}, 5, 5, kRed);
    a->paint()->fillEllipse({30, 10}, 5, 5, kBlack);
    {
        auto dropped = backend().createImage({40, 20}, 1);
        dropped->fill(kWhite);
        dropped->paint()->fillEllipse({20, 10}, 5, 5, kRed);
    }
    b->paint()->fillEllipse({10, 10}, 5, 5, kBlack);
    return samples({{"aLeft", *a, 10, 10},
                    {"aMiddle", *a, 20, 10},
                    {"aRight", *a, 30, 10},
                    {"bLeft", *b, 10, 10},
                    {"bMiddle", *b, 20, 10},
                    {"bRight", *b, 30, 10}});
}

void bands() {
    if (scene) scene->blitBands();
}

void blit(int drawImage, int reps) {
    if (scene)
        scene->blitWhole(
            reps, drawImage ? platform::web::BlitMode::DrawImage : platform::web::BlitMode::Auto);
}

}  // namespace

int main() {
    platform::installBackend(platform::web::makeBackend());
    scene = new Scene;
}

EMSCRIPTEN_BINDINGS(painter_probe) {
    emscripten::function("paints", &paints);
    emscripten::function("paintStarted", &paintStarted);
    emscripten::function("interleaved", &interleaved);
    emscripten::function("alternating", &alternating);
    emscripten::function("blit", &blit);
    emscripten::function("bands", &bands);
}
