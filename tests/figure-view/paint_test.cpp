// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the painter puts on the page: checked on rendered pixels at known places.
#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <limits>
#include <numbers>

#include "figure-view/FakeScene.h"
#include "figure/view/FigureView.h"
#include "figure/view/ScenePainter.h"
#include "platform/PaintResources.h"
#include "platform/qt/QtBackend.h"

namespace figure::view {
namespace {

// Paints with a QPainter through the desktop adapter. On an image whose pixels take the
// strokes directly (premultiplied or RGB32, painted unturned), they are written so, as the view
// writes them into its frame; anywhere else they go through the toolkit.
void paintScene(QPainter& painter, const Scene& scene, const ViewMapping& mapping,
                const PaintOptions& options = {}) {
    // The names' measures and images from the desktop adapter.
    static const std::unique_ptr<platform::Backend> backend = platform::qt::makeBackend();
    static platform::BackendResources resources(*backend);
    auto* image = dynamic_cast<QImage*>(painter.device());
    const QTransform t = painter.deviceTransform();
    const bool unturned = image && t.type() <= QTransform::TxScale &&
                          t.m11() == image->devicePixelRatio() && t.m22() == t.m11() &&
                          t.dx() == 0 && t.dy() == 0;
    const bool direct = image &&
                        (image->format() == QImage::Format_ARGB32_Premultiplied ||
                         image->format() == QImage::Format_RGB32) &&
                        !painter.hasClipping() && unturned;
    const std::unique_ptr<graphics::Image> pixels =
        direct ? platform::qt::wrapPixels(*image) : nullptr;
    const std::unique_ptr<graphics::Painter> port = platform::qt::wrap(painter);
    figure::view::paintScene(*port, resources, scene, mapping, options, pixels.get());
}

using testing::coloured;
using testing::FakeObject;
using testing::FakeScene;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// 300 x 200 pixels for x in 0..10 and y in 1/3..7: 30 pixels a unit; (5, 3) is at (150, 120).
class Paint : public ::testing::Test {
  protected:
    // The square of the window is 200 pixels high, centred on x = 5.
    Paint() { scene.view = {5 - 10.0 / 3, 5 + 10.0 / 3, 7}; }

    // Premultiplied, as the widget's own frame: strokes go straight into its pixels.
    QImage render(double dpr = 1, QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
        QImage image(QSize(300, 200) * dpr, format);
        image.setDevicePixelRatio(dpr);
        QPainter painter(&image);
        paintScene(painter, scene, ViewMapping(scene.view, SizeF(300, 200)), options);
        return image;
    }
    static QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }
    static bool near(QColor a, QColor b, int tolerance = 40) {
        return std::abs(a.red() - b.red()) <= tolerance &&
               std::abs(a.green() - b.green()) <= tolerance &&
               std::abs(a.blue() - b.blue()) <= tolerance;
    }
    // The strongest ink on rows y - 1 .. y + 1: a thin stroke on a pixel boundary spreads
    // over two rows.
    static QColor darkest(const QImage& image, int x, int y) {
        QColor best = image.pixelColor(x, y);
        for (int dy = -1; dy <= 1; ++dy) {
            const QColor c = image.pixelColor(x, y + dy);
            if (c.red() + c.green() + c.blue() < best.red() + best.green() + best.blue()) best = c;
        }
        return best;
    }
    static bool white(QColor c) { return c.red() > 250 && c.green() > 250 && c.blue() > 250; }
    // Pixels of `image` in `rect` that are not the white background.
    static int ink(const QImage& image, QRect rect = QRect(0, 0, 300, 200)) {
        int n = 0;
        rect &= image.rect();
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) n += !white(image.pixelColor(x, y));
        }
        return n;
    }
    static QPointF inkCentre(const QImage& image) {
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (white(image.pixelColor(x, y))) continue;
                sx += x;
                sy += y;
                ++n;
            }
        }
        return n ? QPointF(sx / n, sy / n) : QPointF(kNaN, kNaN);
    }
    // A point that shows only its name.
    FakeObject& namedPoint(std::string name, Vec p, std::uint8_t placement) {
        Style s = coloured(0, 0, 255);
        s.mark = PointMark::None;
        s.namePlacement = placement;
        return scene.add({std::move(name), PointValue{p}, s});
    }
    Style noName(Style s = {}) {
        s.nameHidden = true;
        return s;
    }

    FakeScene scene;
    PaintOptions options;
};

TEST_F(Paint, PointMarkTakesItsColourAndItsSize) {
    Style red = noName(coloured(255, 0, 0));
    red.mark = PointMark::Thick;
    scene.add({"M", PointValue{{5, 3}}, red});
    const QImage image = render();
    EXPECT_TRUE(near(at(image, 150, 120), QColor(255, 0, 0)))
        << at(image, 150, 120).name().toStdString();
    EXPECT_TRUE(white(at(image, 150, 100)));

    // Thick > default > thin, and "marque non dessinée" draws nothing.
    double previous = std::numeric_limits<double>::max();
    for (PointMark mark : {PointMark::Thick, PointMark::Default, PointMark::Thin}) {
        scene.objects.front().style.mark = mark;
        const QImage marked = render();
        double n = 0;
        for (int y = 90; y < 150; ++y) {
            for (int x = 120; x < 180; ++x) n += 255 - marked.pixelColor(x, y).green();
        }
        EXPECT_GT(n, 0);
        EXPECT_LT(n, previous);
        previous = n;
    }
    scene.objects.front().style.mark = PointMark::None;
    EXPECT_EQ(ink(render()), 0);
}

TEST_F(Paint, DefaultColourIsDarkInk) {
    scene.add({"P", PointValue{{5, 3}}, noName()});
    EXPECT_LT(qGray(at(render(), 150, 120).rgb()), 80);
}

TEST_F(Paint, PolygonFills) {
    const PolygonValue triangle{{{2, 1}, {8, 1}, {5, 6}}};  // (150, 90) is well inside
    struct Case {
        Style style;
        QColor inside;
    };
    Style border = coloured(0, 0, 255);
    border.filledWithBorderColor = true;
    const Case cases[] = {
        {coloured(255, 255, 192), QColor(255, 255, 192)},
        {border, QColor(0, 0, 255)},
        {Style{}, QColor(255, 255, 255)},
    };
    for (const Case& c : cases) {
        scene.objects.clear();
        // Thick, so that the outline covers whole pixels whatever the rounding.
        Style style = c.style;
        style.thick = true;
        scene.add({"t", triangle, style});
        const QImage image = render();
        EXPECT_EQ(at(image, 150, 90), c.inside) << at(image, 150, 90).name().toStdString();
        EXPECT_TRUE(white(at(image, 150, 20)));  // above the apex
        // The base, y = 1 at row 180, is outlined: dark, or the border's colour.
        const QColor edge = darkest(image, 150, 180);
        EXPECT_TRUE(c.style.filledWithBorderColor ? near(edge, QColor(0, 0, 255), 60)
                                                  : qGray(edge.rgb()) < 120)
            << edge.name().toStdString();
    }
}

TEST_F(Paint, FillsLieUnderStrokesDrawnBefore) {
    Style blue = coloured(0, 0, 255);
    blue.thick = true;
    scene.add({"d", LineValue{{0, 3}, {1, 3}}, blue});
    scene.add({"t", PolygonValue{{{2, 1}, {8, 1}, {5, 6}}}, coloured(255, 255, 192)});
    EXPECT_TRUE(near(darkest(render(), 150, 120), QColor(0, 0, 255), 60));
}

TEST_F(Paint, HiddenAndUndefinedObjectsAreAbsent) {
    Style hidden = coloured(255, 0, 0);
    hidden.hidden = true;
    scene.add({"H", PointValue{{5, 3}}, hidden});
    scene.add({"d", LineValue{{0, 3}, {1, 3}}, hidden});
    scene.add({"K", std::monostate{}, coloured(255, 0, 0)});
    scene.add({"n", NumberValue{3}, coloured(255, 0, 0)});
    scene.add({"u", VectorValue{{1, 1}}, coloured(255, 0, 0)});
    EXPECT_EQ(ink(render()), 0);
}

TEST_F(Paint, StraightKindsReachTheEdgesOnlyWhereTheyGo) {
    Style grey = coloured(128, 128, 128);
    scene.add({"d", LineValue{{4, 3}, {4.5, 3}}, grey});   // row 120
    scene.add({"r", RayValue{{5, 5}, {6, 5}}, grey});      // row 60, from x = 150
    scene.add({"s", SegmentValue{{2, 6}, {3, 6}}, grey});  // row 30, x 60..90
    scene.add({"v", LineValue{{7, 0}, {7, 1}}, grey});     // column 210
    const QImage image = render();
    EXPECT_FALSE(white(at(image, 0, 120)));
    EXPECT_FALSE(white(at(image, 299, 120)));
    EXPECT_FALSE(white(at(image, 210, 0)));
    EXPECT_FALSE(white(at(image, 210, 199)));
    EXPECT_FALSE(white(at(image, 299, 60)));
    EXPECT_TRUE(white(at(image, 120, 60)));
    EXPECT_FALSE(white(at(image, 75, 30)));
    EXPECT_TRUE(white(at(image, 120, 30)));
    EXPECT_TRUE(white(at(image, 30, 30)));
}

TEST_F(Paint, ThickStrokesAreWider) {
    // The ink across the line, summed down one column: its width in pixels.
    auto across = [](const QImage& image) {
        double sum = 0;
        for (int y = 100; y < 140; ++y) sum += 1 - qGray(image.pixel(105, y)) / 255.0;
        return sum;
    };
    Style thin = coloured(0, 0, 0);
    scene.add({"d", LineValue{{4, 3}, {4.5, 3}}, thin});
    const double normal = across(render());
    EXPECT_GT(normal, 0.8);
    scene.objects.front().style.thick = true;
    EXPECT_GT(across(render()), 1.7 * normal);
}

TEST_F(Paint, CirclesAndArcsRunCounterclockwise) {
    scene.add({"c", CircleValue{{5, 3}, 2}, coloured(0, 0, 0)});
    QImage image = render();
    EXPECT_FALSE(white(at(image, 210, 120)));  // (7, 3)
    EXPECT_FALSE(white(at(image, 150, 60)));   // (5, 5)
    EXPECT_TRUE(white(at(image, 150, 120)));   // the centre

    // A quarter from angle 0: through (5, 5) at the top, not (5, 1) at the bottom.
    scene.objects.front().value = ArcValue{{5, 3}, 2, 0, std::numbers::pi / 2};
    image = render();
    EXPECT_FALSE(white(at(image, 150, 60)));
    EXPECT_FALSE(white(at(image, 192, 78)));  // 45 degrees
    EXPECT_TRUE(white(at(image, 150, 180)));
    EXPECT_TRUE(white(at(image, 90, 120)));
}

TEST_F(Paint, HugeCirclesStillShowTheirVisiblePart) {
    // A circle so large that its visible part is almost the line y = 3.
    const double r = 1e7;
    scene.add({"c", CircleValue{{5, 3 - r}, r}, coloured(0, 0, 0)});
    const QImage image = render();
    EXPECT_FALSE(white(at(image, 150, 120)));
    EXPECT_FALSE(white(at(image, 5, 120)));
    EXPECT_TRUE(white(at(image, 150, 60)));
}

TEST_F(Paint, DrawingsLimitedToTheirFrame) {
    FakeObject& d = scene.add({"d", LineValue{{0, 3}, {1, 3}}, coloured(0, 0, 255)});
    d.clip = FrameValue{{4, 2}, {6, 4}};
    const QImage image = render();
    EXPECT_FALSE(white(at(image, 150, 120)));
    EXPECT_TRUE(white(at(image, 30, 120)));
    EXPECT_TRUE(white(at(image, 270, 120)));
}

TEST_F(Paint, ClippedObjectsAmongOthersOfTheSamePen) {
    // Strokes of one pen are handed over together; a frame limit in the middle of them must
    // hold for its own object only.
    const Style grey = coloured(128, 128, 128);
    scene.add({"a", LineValue{{0, 5}, {1, 5}}, grey});  // row 60
    scene.add({"b", LineValue{{0, 3}, {1, 3}}, grey}).clip = FrameValue{{4, 2}, {6, 4}};
    scene.add({"c", LineValue{{0, 1}, {1, 1}}, grey});  // row 180
    const QImage image = render();
    for (int x : {2, 150, 297}) {
        EXPECT_FALSE(white(darkest(image, x, 60))) << x;
        EXPECT_FALSE(white(darkest(image, x, 180))) << x;
    }
    EXPECT_FALSE(white(darkest(image, 150, 120)));
    EXPECT_TRUE(white(darkest(image, 30, 120)));
    EXPECT_TRUE(white(darkest(image, 270, 120)));
}

TEST_F(Paint, LaterStrokesLieOverEarlierOnes) {
    Style red = coloured(255, 0, 0), blue = coloured(0, 0, 255);
    red.thick = blue.thick = true;
    // Slanted, so that both go the antialiased way; they cross at (5, 3), pixel (150, 120).
    const LineValue rising{{4, 2}, {6, 4}}, falling{{4, 4}, {6, 2}};
    struct Case {
        Style first, second;
    };
    for (const Case& c : {Case{red, blue}, Case{blue, red}}) {
        scene.objects.clear();
        scene.add({"a", rising, c.first});
        scene.add({"b", falling, c.second});
        const Colour ink = styleColour(c.second);
        const QColor expected(ink.r, ink.g, ink.b);
        EXPECT_TRUE(near(at(render(), 150, 120), expected, 60)) << expected.name().toStdString();
    }
}

TEST_F(Paint, StrokesWrittenDirectlyMatchQtsOwn) {
    // An ARGB32 image is left to QPainter; a premultiplied or RGB32 one is written directly.
    // Both must put the same strokes in the same places.
    Style thick = coloured(0, 0, 160);
    thick.thick = true;
    const struct {
        Value value;
        Style style;
    } cases[] = {
        {LineValue{{0, 1}, {10, 2.3}}, coloured(0, 0, 0)},  // shallow
        {LineValue{{4, 0}, {4.6, 7}}, coloured(0, 0, 0)},   // steep
        {LineValue{{1, 1}, {5, 5}}, thick},                 // diagonal
        {SegmentValue{{2.2, 1.3}, {7.9, 5.1}}, thick},      // ends in view
        {CircleValue{{5, 3.5}, 2.4}, coloured(0, 128, 0)},  // chords of both kinds
        {ArcValue{{5, 3}, 1.5, 0.3, 4}, coloured(200, 0, 0)},
    };
    for (const auto& c : cases) {
        scene.objects = {FakeObject{"o", c.value, c.style}};
        for (double dpr : {1.0, 2.0}) {
            const QImage qt = render(dpr, QImage::Format_ARGB32);
            for (QImage::Format format :
                 {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
                const QImage direct = render(dpr, format).convertToFormat(QImage::Format_ARGB32);
                double inkQt = 0, inkDirect = 0;
                int far = 0;
                for (int y = 0; y < qt.height(); ++y) {
                    for (int x = 0; x < qt.width(); ++x) {
                        const int a = qGray(qt.pixel(x, y)), b = qGray(direct.pixel(x, y));
                        inkQt += 255 - a;
                        inkDirect += 255 - b;
                        far += std::abs(a - b) > 90;
                    }
                }
                ASSERT_GT(inkQt, 0);
                EXPECT_NEAR(inkDirect / inkQt, 1.0, 0.15)
                    << format << " case " << &c - cases << " at " << dpr;
                // Antialiased edges may differ by a shade; no stroke may be somewhere else.
                EXPECT_LT(far, inkQt / 255 * 0.05 + 3) << format << " at " << dpr;
            }
        }
    }
}

TEST_F(Paint, AnImageSharedWhilePaintedStillGetsItsStrokes) {
    // Writing to a shared image would copy it away from the painter's pixels.
    scene.add({"d", LineValue{{0, 1}, {10, 2.3}}, coloured(0, 0, 0)});
    QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
    const QImage copy = image;
    {
        QPainter painter(&image);
        paintScene(painter, scene, ViewMapping(scene.view, SizeF(300, 200)), options);
    }
    EXPECT_GT(ink(image), 300);
    EXPECT_NE(image, copy);
}

TEST_F(Paint, CirclesHaveNoGaps) {
    // Drawn as chords: every direction around the circle carries ink at the radius.
    for (double radius : {0.3, 2.0, 3.2}) {
        scene.objects.clear();
        scene.add({"c", CircleValue{{5, 3}, radius}, coloured(0, 0, 0)});
        const QImage image = render();
        for (int k = 0; k < 72; ++k) {
            const double a = k * std::numbers::pi / 36;
            const double x = 150 + 30 * radius * std::cos(a), y = 120 - 30 * radius * std::sin(a);
            bool inked = false;
            for (int dy = -1; dy <= 1 && !inked; ++dy) {
                for (int dx = -1; dx <= 1 && !inked; ++dx) {
                    const QPoint p(int(std::lround(x)) + dx, int(std::lround(y)) + dy);
                    inked = qGray(image.pixel(p)) < 160;
                }
            }
            EXPECT_TRUE(inked) << radius << " at " << k * 5 << " degrees";
        }
        // Nothing strays inside: the middle of the centre-to-circle span stays white.
        if (radius > 1) {
            EXPECT_TRUE(white(at(image, 150 + int(15 * radius), 120)));
        }
    }
}

// Names, marks and strokes keep their proportion to the figure as the view grows.
class LookScale : public Paint {
  protected:
    QImage renderAt(QSize size, double dpr = 1) {
        QImage image(size * dpr, QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        QPainter painter(&image);
        paintScene(painter, scene, ViewMapping(scene.view, SizeF(size.width(), size.height())),
                   options);
        return image;
    }
    // The ink laid down: each pixel's departure from white, summed.
    static double inkIn(const QImage& image) {
        double n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += (765 - c.red() - c.green() - c.blue()) / 765.0;
            }
        }
        return n;
    }
};

TEST_F(LookScale, EverythingGrowsWithTheView) {
    struct Case {
        const char* what;
        FakeObject object;
    };
    Style thick = noName(coloured(255, 0, 0));
    thick.mark = PointMark::Thick;
    Style name = coloured(0, 0, 255);
    name.mark = PointMark::None;
    const Case cases[] = {
        {"mark", {"M", PointValue{{5, 3}}, thick}},
        {"name", {"W", PointValue{{5, 3}}, name}},
        {"stroke", {"d", SegmentValue{{4, 2}, {6, 4}}, coloured(0, 0, 0)}},
    };
    for (const Case& c : cases) {
        scene.objects = {c.object};
        // Twice the height and width: about four times the ink (twice as long, twice as
        // wide); a stroke that kept its width would give two.
        const double small = inkIn(renderAt({600, 400}));
        const double large = inkIn(renderAt({1200, 800}));
        EXPECT_GT(large / small, 3.0) << c.what;
        EXPECT_LT(large / small, 5.5) << c.what;
        // Below a floor the look stops shrinking: a mark or a name stays legible.
        if (std::string(c.what) != "stroke") {
            EXPECT_EQ(inkIn(renderAt({150, 100})), inkIn(renderAt({300, 200}))) << c.what;
        }
    }
}

TEST_F(LookScale, ThickMarksReadThickAndThinOnesThin) {
    // Stroke width through the middle of a mark's arm, measured across it.
    auto armWidth = [&](PointMark mark) {
        Style s = noName(coloured(0, 0, 0));
        s.mark = mark;
        scene.objects = {FakeObject{"M", PointValue{{5, 3}}, s}};
        const QImage image = renderAt({900, 600});
        const double unit = lookUnit({900, 600});
        // The arm from the centre (450, 360) down to the right; cut it horizontally a third
        // of the way out.
        const int y = 360 + int(std::lround(2 * unit));
        double covered = 0;
        for (int x = 450 - int(12 * unit); x <= 450 + int(12 * unit); ++x) {
            if (x < 450) continue;  // the other arm crosses on the left half
            covered += 1 - qGray(image.pixel(x, y)) / 255.0;
        }
        return covered;
    };
    const double thick = armWidth(PointMark::Thick);
    const double standard = armWidth(PointMark::Default);
    const double thin = armWidth(PointMark::Thin);
    EXPECT_GT(thick, 1.4 * standard);
    EXPECT_GT(standard, 1.2 * thin);
    EXPECT_GT(thin, 0.8);  // still a visible stroke
}

TEST_F(LookScale, StraightStrokesAreCrispAtAnyDevicePixelRatio) {
    // A horizontal or vertical stroke covers whole device rows: as many as its width rounds
    // to, in full ink, and nothing half-toned beside them.
    struct Case {
        LineValue line;
        bool horizontal;
    };
    const Case cases[] = {{{{0, 3.01}, {1, 3.01}}, true}, {{{5.37, 0}, {5.37, 1}}, false}};
    for (const Case& c : cases) {
        scene.objects = {FakeObject{"d", c.line, coloured(0, 0, 0)}};
        for (double dpr : {1.0, 1.5, 2.0}) {
            const QImage image = renderAt({600, 400}, dpr);
            const int along = int(100 * dpr);
            const int at = c.horizontal ? int(240 * dpr) : int((300 + 0.37 * 60) * dpr);
            int full = 0, partial = 0;
            for (int k = at - 12; k <= at + 12; ++k) {
                const int g = qGray(c.horizontal ? image.pixel(along, k) : image.pixel(k, along));
                full += g < 40;
                partial += g >= 40 && g < 250;
            }
            const double width = std::max(1.0, 1.1 * lookUnit({600, 400})) * dpr;
            EXPECT_EQ(full, std::max(1L, std::lround(width))) << dpr;
            EXPECT_EQ(partial, 0) << dpr;
        }
    }
}

TEST_F(Paint, NamesFollowTheirPlacement) {
    struct Case {
        std::uint8_t placement;
        int sx, sy;  // sign of the ink's offset from the point: -1, 0 (centred) or 1
    };
    const Case cases[] = {
        {NameAbove, 0, -1},
        {NameBelow, 0, 1},
        {NameLeft, -1, 0},
        {NameRight, 1, 0},
        {NameAbove | NameLeft, -1, -1},
        {NameBelow | NameRight, 1, 1},
        {0, 1, -1},  // by default above and to the right
    };
    for (const Case& c : cases) {
        scene.objects.clear();
        namedPoint("W", {5, 3}, c.placement);
        const QPointF centre = inkCentre(render()) - QPointF(150, 120);
        auto sign = [](double v) { return std::abs(v) < 3 ? 0 : v < 0 ? -1 : 1; };
        EXPECT_EQ(sign(centre.x()), c.sx) << int(c.placement) << ": " << centre.x();
        EXPECT_EQ(sign(centre.y()), c.sy) << int(c.placement) << ": " << centre.y();
    }
    scene.objects.front().style.nameHidden = true;
    EXPECT_EQ(ink(render()), 0);
}

// The desktop's metrics, their widths stretched by `stretch` and their revision told: a page's
// font that came after the names were measured.
class StretchedMetrics final : public graphics::FontMetrics {
  public:
    explicit StretchedMetrics(const graphics::FontMetrics& base) : base_(base) {}
    double ascent() const override { return base_.ascent(); }
    double descent() const override { return base_.descent(); }
    double height() const override { return base_.height(); }
    double capHeight() const override { return base_.capHeight(); }
    double averageCharWidth() const override { return base_.averageCharWidth() * stretch; }
    double advance(std::string_view utf8) const override { return base_.advance(utf8) * stretch; }
    unsigned revision() const override { return revision_; }
    void changeTo(double s) {
        stretch = s;
        ++revision_;
    }
    double stretch = 1;

  private:
    const graphics::FontMetrics& base_;
    unsigned revision_ = 100;  // apart from the other tests' metrics, of revision 0
};

class StretchedResources final : public PaintResources {
  public:
    const graphics::FontMetrics& metrics(const graphics::FontSpec& font) override {
        if (!metrics_) metrics_ = std::make_unique<StretchedMetrics>(backend_->metrics(font));
        return *metrics_;
    }
    std::unique_ptr<graphics::Image> createImage(graphics::SizeI device, double ratio) override {
        return backend_->createImage(device, ratio);
    }
    StretchedMetrics& stretched() { return *metrics_; }

  private:
    std::unique_ptr<platform::Backend> backend_ = platform::qt::makeBackend();
    std::unique_ptr<StretchedMetrics> metrics_;
};

TEST_F(Paint, NamesAreMeasuredAndDrawnAgainWhenTheMetricsChange) {
    StretchedResources resources;
    const auto draw = [&] {
        QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        const std::unique_ptr<graphics::Painter> port = platform::qt::wrap(painter);
        figure::view::paintScene(*port, resources, scene, ViewMapping(scene.view, SizeF(300, 200)),
                                 options);
        return image;
    };
    // Left of its point, a wider name starts further left.
    namedPoint("WW", {5, 3}, NameLeft);
    const QImage before = draw();
    resources.stretched().changeTo(3);
    const QImage after = draw();
    EXPECT_LT(inkCentre(after).x(), inkCentre(before).x() - 5);
}

TEST_F(Paint, DisplayedTextTakesThePlaceOfTheName) {
    scene.numbers["va"] = 60.5;
    namedPoint("r00", {2, 5}, NameRight).substitution = "\\val(va,1)\\";
    const QImage substituted = render();
    scene.objects.clear();
    namedPoint("60,5", {2, 5}, NameRight);
    EXPECT_EQ(substituted, render());
    scene.objects.clear();
    namedPoint("r00", {2, 5}, NameRight);
    EXPECT_NE(substituted, render());
}

TEST_F(Paint, HatSpansTheThreeLettersOfTheAngle) {
    // Above its point the text keeps its place whether or not it wears a hat.
    namedPoint("r00", {5, 3}, NameAbove).substitution = "\\hat(ABN)\\";
    const QImage hat = render(2);
    scene.objects.front().substitution = "ABN";
    const QImage plain = render(2);
    QRect letters, added;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (!white(plain.pixelColor(x, y))) letters |= QRect(x, y, 1, 1);
            if (white(hat.pixelColor(x, y)) != white(plain.pixelColor(x, y)))
                added |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(letters.isEmpty());
    ASSERT_FALSE(added.isEmpty());
    // Above the capitals, from the first letter to the last: not over B alone.
    EXPECT_LT(added.bottom(), letters.top() + 2);
    const int third = letters.width() / 3;
    EXPECT_LT(added.left(), letters.left() + third / 2) << added.left() << " " << letters.left();
    EXPECT_GT(added.right(), letters.right() - third / 2)
        << added.right() << " " << letters.right();
    EXPECT_LT(added.right(), letters.right() + 2);
    EXPECT_GT(added.left(), letters.left() - 2);
    // Its peak stands over the middle letter.
    int peakLeft = hat.width(), peakRight = -1;
    for (int x = added.left(); x <= added.right(); ++x) {
        if (white(hat.pixelColor(x, added.top()))) continue;
        peakLeft = std::min(peakLeft, x);
        peakRight = std::max(peakRight, x);
    }
    const int peak = (peakLeft + peakRight) / 2;
    EXPECT_GT(peak, letters.left() + third);
    EXPECT_LT(peak, letters.right() - third);
}

TEST_F(Paint, FocusRingAroundTheChosenPoint) {
    scene.add({"M", PointValue{{5, 3}}, noName(coloured(255, 0, 0))});
    const int without = ink(render(), QRect(130, 100, 40, 40));
    options.focused = "M";
    EXPECT_GT(ink(render(), QRect(130, 100, 40, 40)), without);
    options.focused = "elsewhere";
    EXPECT_EQ(ink(render(), QRect(130, 100, 40, 40)), without);
}

TEST_F(Paint, CrispAtADevicePixelRatioOfTwo) {
    Style red = noName(coloured(255, 0, 0));
    red.mark = PointMark::Thick;
    scene.add({"M", PointValue{{5, 3}}, red});
    const QImage image = render(2);
    EXPECT_EQ(image.size(), QSize(600, 400));
    EXPECT_TRUE(near(at(image, 300, 240), QColor(255, 0, 0)));
    EXPECT_TRUE(white(at(image, 150, 120)));
}

// Records every coordinate that reaches the paint engine.
class RecordingEngine final : public QPaintEngine {
  public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { see(r); }
    void drawPath(const QPainterPath& path) override {
        for (int i = 0; i < path.elementCount(); ++i) see(QPointF(path.elementAt(i)));
    }
    void drawPolygon(const QPointF* points, int n, PolygonDrawMode) override {
        for (int i = 0; i < n; ++i) see(points[i]);
    }
    void drawLines(const QLineF* lines, int n) override {
        for (int i = 0; i < n; ++i) {
            see(lines[i].p1());
            see(lines[i].p2());
        }
    }
    void drawRects(const QRectF* rects, int n) override {
        for (int i = 0; i < n; ++i) see(rects[i]);
    }
    void drawEllipse(const QRectF& r) override { see(r); }
    void drawTextItem(const QPointF& p, const QTextItem&) override { see(p); }
    void drawPoints(const QPointF* points, int n) override {
        for (int i = 0; i < n; ++i) see(points[i]);
    }

    int seen = 0;
    int bad = 0;
    double largest = 0;

  private:
    void see(QPointF p) {
        ++seen;
        if (!std::isfinite(p.x()) || !std::isfinite(p.y())) {
            ++bad;
            return;
        }
        largest = std::max({largest, std::abs(p.x()), std::abs(p.y())});
    }
    void see(const QRectF& r) {
        see(r.topLeft());
        see(r.bottomRight());
    }
};

class RecordingDevice final : public QPaintDevice {
  public:
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

  protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return 300;
            case PdmHeight:
                return 200;
            case PdmWidthMM:
                return 79;
            case PdmHeightMM:
                return 53;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return std::numeric_limits<int>::max();
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return QPaintDevice::metric(m);
        }
    }
};

TEST_F(Paint, NoNonFiniteOrFarCoordinateReachesThePainter) {
    const Style ink = coloured(0, 0, 0);
    scene.add({"A", PointValue{{kNaN, 1}}, ink});
    scene.add({"B", PointValue{{1e300, -1e300}}, ink});
    scene.add({"d", LineValue{{kNaN, 0}, {1, 1}}, ink});
    scene.add({"e", LineValue{{1e300, 3}, {-1e300, 3.5}}, ink});
    scene.add({"f", LineValue{{1, 1}, {1, 1}}, ink});
    scene.add({"r", RayValue{{kInf, 0}, {1, 1}}, ink});
    scene.add({"s", SegmentValue{{0, 0}, {kNaN, kNaN}}, ink});
    scene.add({"c", CircleValue{{5, 3}, kInf}, ink});
    scene.add({"c2", CircleValue{{5, 3}, 1e300}, ink});
    scene.add({"c3", CircleValue{{kNaN, 3}, 1}, ink});
    scene.add({"c4", CircleValue{{5, 3}, -1}, ink});
    scene.add({"a", ArcValue{{5, 3}, 1, kNaN, 1}, ink});
    scene.add({"t", PolygonValue{{{0, 0}, {kNaN, 1}, {2, 2}}}, coloured(255, 255, 192)});
    scene.add({"t2", PolygonValue{{{-1e300, -1e300}, {1e300, -1e300}, {0, 1e300}}},
               coloured(255, 255, 192)});
    FakeObject& clipped = scene.add({"g", LineValue{{0, 3}, {1, 3}}, ink});
    clipped.clip = FrameValue{{kNaN, 0}, {1, 1}};
    scene.add({"ok", SegmentValue{{1, 1}, {2, 2}}, ink});  // something is drawn

    RecordingDevice device;
    {
        QPainter painter(&device);
        paintScene(painter, scene, ViewMapping(scene.view, SizeF(300, 200)), options);
    }
    EXPECT_GT(device.engine.seen, 0);
    EXPECT_EQ(device.engine.bad, 0);
    EXPECT_LT(device.engine.largest, 1e6);
}

TEST_F(Paint, DirectStrokesNeverWriteOutsideTheImage) {
    // Strokes are written into the image's memory; guard rows above and below it, in the
    // same buffer, must come out untouched whatever the figure holds.
    const Style ink = coloured(0, 0, 0);
    Style thick = ink;
    thick.thick = true;
    scene.add({"d", LineValue{{kNaN, 0}, {1, 1}}, ink});
    scene.add({"e", LineValue{{1e300, 3}, {-1e300, 3.5}}, thick});
    scene.add({"f", LineValue{{0, 7}, {10, 0.34}}, thick});  // corner to corner
    scene.add({"g", LineValue{{-1, -1}, {11, 8}}, thick});
    scene.add({"h", SegmentValue{{-50, 3}, {50, 3.0001}}, thick});
    scene.add({"v", LineValue{{0.01, 0}, {0.0, 1}}, thick});   // steep, at the left edge
    scene.add({"w", LineValue{{9.99, 0}, {10.0, 1}}, thick});  // and at the right
    scene.add({"c", CircleValue{{5, 3}, 1e6}, thick});
    scene.add({"c2", CircleValue{{0, 0}, 4}, thick});
    scene.add({"a", ArcValue{{10, 7}, 3, 0, 7}, thick});
    Style marked = noName(coloured(255, 0, 0));
    marked.mark = PointMark::Thick;
    for (Vec corner : {Vec{5 - 10.0 / 3, 7}, Vec{5 + 10.0 / 3, 1.0 / 3}}) {
        scene.add({"P", PointValue{corner}, marked});
    }
    scene.add({"k", LineValue{{0, 2}, {10, 6}}, thick}).clip = FrameValue{{-3, -3}, {20, 20}};

    for (QSize size : {QSize(300, 200), QSize(7, 3), QSize(1, 1)}) {
        const int stride = size.width() * 4;
        std::vector<uchar> buffer(static_cast<std::size_t>(stride * (size.height() + 2)), 0xa5);
        {
            QImage image(buffer.data() + stride, size.width(), size.height(), stride,
                         QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&image);
            paintScene(painter, scene, ViewMapping(scene.view, SizeF(size.width(), size.height())),
                       options);
        }
        for (int i = 0; i < stride; ++i) {
            EXPECT_EQ(buffer[static_cast<std::size_t>(i)], 0xa5) << size.width() << " above";
            EXPECT_EQ(buffer[buffer.size() - 1 - static_cast<std::size_t>(i)], 0xa5)
                << size.width() << " below";
        }
    }
}

TEST_F(Paint, PaintersTheDirectWayCannotServeGoThroughQt) {
    // A rotated painter, or one clipped to more than a rectangle, draws through QPainter; the
    // stroke must be there all the same, and only inside the clip.
    scene.add({"d", LineValue{{0, 3}, {10, 3.4}}, coloured(0, 0, 0)});
    QImage rotated(300, 200, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&rotated);
        painter.translate(300, 200);
        painter.rotate(180);
        paintScene(painter, scene, ViewMapping(scene.view, SizeF(300, 200)), options);
    }
    // Turned half round: the line, low on the left going up, now lies at row ~80 from the right.
    EXPECT_FALSE(white(darkest(rotated, 299 - 10, 200 - 121)));

    QImage clipped(300, 200, QImage::Format_ARGB32_Premultiplied);
    clipped.fill(Qt::white);
    {
        QPainter painter(&clipped);
        painter.setClipRegion(QRegion(0, 0, 100, 200) + QRegion(200, 0, 100, 200));
        paintScene(painter, scene, ViewMapping(scene.view, SizeF(300, 200)), options);
    }
    // y = 3 + 0.04 x: row 118 at x = 50, 110 at x = 250, 114 in the middle.
    EXPECT_FALSE(white(darkest(clipped, 50, 118)));
    EXPECT_FALSE(white(darkest(clipped, 250, 110)));
    EXPECT_TRUE(white(darkest(clipped, 150, 114)));
}

// A view hosted nowhere, painting through the desktop adapter.
class LoneHost final : public FigureView::Host {
  public:
    const graphics::FontMetrics& metrics(const graphics::FontSpec& font) override {
        return resources_.metrics(font);
    }
    std::unique_ptr<graphics::Image> createImage(graphics::SizeI device, double ratio) override {
        return resources_.createImage(device, ratio);
    }
    void requestRepaint(const RectI&) override {}
    void setCursor(graphics::Cursor) override {}
    bool hasFocus() const override { return false; }
    void takeFocus() override {}

  private:
    std::unique_ptr<platform::Backend> backend_ = platform::qt::makeBackend();
    platform::BackendResources resources_{*backend_};
};

// The view's pixels, painted whole on an image of its own.
std::vector<std::uint32_t> pixelsOf(FigureView& view, LoneHost& host) {
    const graphics::SizeI size = view.size();
    const double ratio = view.deviceRatio();
    auto image = host.createImage({static_cast<int>(std::lround(size.width * ratio)),
                                   static_cast<int>(std::lround(size.height * ratio))},
                                  ratio);
    image->fill({255, 255, 255});
    if (auto painter = image->paint()) view.paint(*painter, RectI{0, 0, size.width, size.height});
    const graphics::SizeI device = image->deviceSize();
    std::vector<std::uint32_t> out;
    for (int y = 0; y < device.height; ++y) {
        const std::uint32_t* row =
            image->pixels() + static_cast<std::ptrdiff_t>(y) * image->stride();
        out.insert(out.end(), row, row + device.width);
    }
    return out;
}

// Two views of the same device pixels at two ratios share the frame they are drawn in: each is
// drawn at its own ratio, as when it is painted alone.
TEST(ViewFrame, AViewAfterOneAtAnotherRatioOfTheSameDevicePixelsLooksAsAlone) {
    const char* const kText =
        "Figure géométrique\nNuméro de version: 2\n"
        "Position de Roxy: Xmin: -5, Xmax: 5, Ymax: 2.5\n"
        "Objet dessinable Roxy, particularités: non dessiné\n"
        "T point de coordonnées (1, 1)\n"
        "   Objet dessinable T, particularités: bleu, marque épaisse\n"
        "U point de coordonnées (-3, -1.5)\n"
        "s segment [TU]\n";
    LoneHost host;
    FigureView wide(host), sharp(host), other(host);
    for (FigureView* view : {&wide, &sharp, &other}) ASSERT_FALSE(view->setFigureText(kText));
    wide.resize({400, 200}, 1);
    sharp.resize({200, 100}, 2);
    other.resize({123, 45}, 1);
    (void)pixelsOf(other, host);
    const std::vector<std::uint32_t> wideAlone = pixelsOf(wide, host);
    (void)pixelsOf(other, host);
    const std::vector<std::uint32_t> sharpAlone = pixelsOf(sharp, host);
    ASSERT_EQ(wideAlone.size(), sharpAlone.size());
    EXPECT_NE(wideAlone, sharpAlone) << "the two ratios draw the same pixels";
    EXPECT_EQ(pixelsOf(wide, host), wideAlone) << "after the view at ratio 2";
    EXPECT_EQ(pixelsOf(sharp, host), sharpAlone) << "after the view at ratio 1";
}

}  // namespace
}  // namespace figure::view
