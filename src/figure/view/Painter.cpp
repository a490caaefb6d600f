// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure/view/Painter.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "figure/geom/geometry.h"
#include "figure/view/Clipping.h"
#include "figure/view/LabelMarkup.h"
#include "figure/view/LineRaster.h"

namespace figure::view {

namespace {

constexpr double kPi = std::numbers::pi;
// Strokes are cut a little outside the view so that round caps never show at its edges.
constexpr double kMarginPx = 8;
// Beyond this radius in pixels a circle is drawn as a polyline of its visible part: the
// rasteriser loses precision on huge ellipses.
constexpr double kHugeRadiusPx = 20000;

double strokeWidthAt(bool thick, double unit) {
    // Never under a pixel: a thinner stroke is only a paler one.
    return std::max(1.0, (thick ? 2.4 : 1.1) * unit);
}

using geom::finite;
bool finite(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Strokes of one pen, gathered and handed to QPainter in one drawLines: every pen change is a
// state change in the raster engine, and every call a trip through its stroker set-up. Only
// consecutive strokes are gathered, so the painting order stays the construction order.
class StrokeBatch {
  public:
    explicit StrokeBatch(QPainter& painter) : painter_(painter) {}
    ~StrokeBatch() { flush(); }
    StrokeBatch(const StrokeBatch&) = delete;
    StrokeBatch& operator=(const StrokeBatch&) = delete;

    // The list to append to for strokes of this colour and width; `crisp` ones are drawn
    // without antialiasing (whole device pixels, already placed on the pixel grid).
    std::vector<QLineF>& with(QRgb colour, double width, bool crisp = false) {
        if (colour != colour_ || width != width_ || crisp != crisp_) {
            flush();
            colour_ = colour;
            width_ = width;
            crisp_ = crisp;
        }
        return lines_;
    }
    void flush() {
        if (lines_.empty()) return;
        // Written into the image directly where it can be (the painter's clip may have
        // changed since the last time).
        if (!crisp_ && qAlpha(colour_) == 255) {
            if (auto raster = LineRaster::of(painter_)) {
                raster->stroke(lines_.data(), static_cast<int>(lines_.size()), colour_, width_);
                lines_.clear();
                return;
            }
        }
        QPen pen{QColor::fromRgba(colour_)};
        pen.setWidthF(width_);
        // Round caps on wide pens send long lines down a slow path of the stroker (twenty
        // times slower); lines are cut outside the view anyway, where their caps are not seen.
        pen.setCapStyle(Qt::FlatCap);
        painter_.setPen(pen);
        if (crisp_) painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
        if (crisp_) painter_.setRenderHint(QPainter::Antialiasing, true);
        lines_.clear();
    }

  private:
    QPainter& painter_;
    std::vector<QLineF> lines_;
    QRgb colour_ = 0;
    double width_ = -1;
    bool crisp_ = false;
};

struct Context {
    QPainter& painter;
    const ViewMapping& mapping;
    double unit;
    Box visible;  // figure coordinates, margin included
    QColor background;
    double devicePixelRatio;
    StrokeBatch& strokes;
    QRectF painted;  // view pixels that can change: the clip, or the whole view
};

Box visibleBox(const ViewMapping& m, double marginPx) {
    const Vec topLeft = m.toFigure({-marginPx, -marginPx});
    const Vec bottomRight = m.toFigure({m.size().width() + marginPx, m.size().height() + marginPx});
    return {topLeft.x, bottomRight.y, bottomRight.x, topLeft.y};
}

double strokeWidth(const Style& style, double unit) {
    return strokeWidthAt(style.thick, unit);
}

std::vector<QLineF>& strokesFor(const Context& c, const Style& style) {
    return c.strokes.with(styleColour(style).rgba(), strokeWidth(style, c.unit));
}

// Restricts drawing to the object's frame while alive; `ok` is false when that frame cannot be
// mapped, and then nothing of the object is drawn.
class FrameClip {
  public:
    FrameClip(const Context& c, const FrameValue* frame)
        : painter_(c.painter), strokes_(c.strokes) {
        if (!frame) return;
        if (!finite(frame->min) || !finite(frame->max)) {
            ok = false;
            return;
        }
        const QRectF rect(c.mapping.toView({frame->min.x, frame->max.y}),
                          c.mapping.toView({frame->max.x, frame->min.y}));
        if (!finite(rect.topLeft()) || !finite(rect.bottomRight())) {
            ok = false;
            return;
        }
        strokes_.flush();
        painter_.save();
        painter_.setClipRect(rect.normalized(), Qt::IntersectClip);
        saved_ = true;
    }
    ~FrameClip() {
        if (!saved_) return;
        strokes_.flush();
        painter_.restore();
    }
    FrameClip(const FrameClip&) = delete;
    FrameClip& operator=(const FrameClip&) = delete;
    bool ok = true;

  private:
    QPainter& painter_;
    StrokeBatch& strokes_;
    bool saved_ = false;
};

// A coordinate of a horizontal or vertical stroke `deviceWidth` device pixels wide, moved so
// that the stroke covers whole pixel rows (or columns).
double onPixelGrid(double logical, double ratio, int deviceWidth) {
    // A stroke on a boundary between rows takes the lower one, whatever the rounding noise.
    const double device = logical * ratio + 1e-7;
    return (deviceWidth % 2 ? std::floor(device) + 0.5 : std::round(device)) / ratio;
}

void strokeStraight(const Context& c, const Style& style, Vec a, Vec b, double tmin, double tmax) {
    auto piece = clipToBox(a, b, tmin, tmax, c.visible);
    if (!piece) return;
    QPointF p = c.mapping.toView(piece->first);
    QPointF q = c.mapping.toView(piece->second);
    if (!finite(p) || !finite(q)) return;
    const QRgb colour = styleColour(style).rgba();
    const double width = strokeWidth(style, c.unit);
    // Antialiasing only blurs a horizontal or vertical stroke over two rows: it is drawn on
    // whole device pixels instead, sharp at any pixel ratio.
    const bool horizontal = std::abs(p.y() - q.y()) < 1e-9;
    const bool vertical = std::abs(p.x() - q.x()) < 1e-9;
    if (horizontal != vertical) {
        const double ratio = c.devicePixelRatio;
        const int deviceWidth = std::max(1, static_cast<int>(std::lround(width * ratio)));
        if (horizontal) {
            const double y = onPixelGrid(p.y(), ratio, deviceWidth);
            p.setY(y);
            q.setY(y);
        } else {
            const double x = onPixelGrid(p.x(), ratio, deviceWidth);
            p.setX(x);
            q.setX(x);
        }
        c.strokes.with(colour, deviceWidth / ratio, true).emplace_back(p, q);
        return;
    }
    c.strokes.with(colour, width).emplace_back(p, q);
}

// The arc from `start` counterclockwise by `sweep` (radians, figure orientation), as chords
// that stay within a tenth of a device pixel of it: straight pieces take the rasteriser's fast
// path for lines, where a curved path is flattened and filled as an outline, twice the cost.
void strokeCircular(const Context& c, std::vector<QLineF>& out, Vec centre, double radius,
                    double start, double sweep) {
    if (!finite(centre) || !std::isfinite(radius) || !(radius > 0) || !std::isfinite(start) ||
        !std::isfinite(sweep) || !(sweep > 0)) {
        return;
    }
    const double r = radius * c.mapping.scale();
    const QPointF centreView = c.mapping.toView(centre);
    if (!std::isfinite(r) || !finite(centreView)) return;
    // Skip circles that do not cross the visible rectangle at all.
    const QRectF view(-kMarginPx, -kMarginPx, c.mapping.size().width() + 2 * kMarginPx,
                      c.mapping.size().height() + 2 * kMarginPx);
    const double nx = std::clamp(centreView.x(), view.left(), view.right()) - centreView.x();
    const double ny = std::clamp(centreView.y(), view.top(), view.bottom()) - centreView.y();
    const double fx =
        std::max(std::abs(view.left() - centreView.x()), std::abs(view.right() - centreView.x()));
    const double fy =
        std::max(std::abs(view.top() - centreView.y()), std::abs(view.bottom() - centreView.y()));
    if (std::hypot(nx, ny) > r + 2 || std::hypot(fx, fy) < r - 2) return;

    const bool full = sweep >= 2 * kPi - 1e-12;
    // Pieces wholly beyond one edge of the view are dropped.
    auto outside = [&](QPointF p, QPointF q) {
        return (p.x() < view.left() && q.x() < view.left()) ||
               (p.x() > view.right() && q.x() > view.right()) ||
               (p.y() < view.top() && q.y() < view.top()) ||
               (p.y() > view.bottom() && q.y() > view.bottom());
    };
    if (r <= kHugeRadiusPx) {
        const double deviceRadius = r * c.devicePixelRatio;
        const double step = 2 * std::acos(std::max(0.0, 1 - 0.1 / deviceRadius));
        const double span = full ? 2 * kPi : std::min(sweep, 2 * kPi);
        const int n = std::clamp(static_cast<int>(std::ceil(span / step)), 8, 20000);
        const double delta = span / n;
        const double cd = std::cos(delta), sd = std::sin(delta);
        // The unit vector turned by `delta` each piece; y grows downwards in the view.
        double ux = std::cos(start), uy = std::sin(start);
        QPointF previous = centreView + QPointF(r * ux, -r * uy);
        for (int i = 1; i <= n; ++i) {
            const double tx = ux * cd - uy * sd;
            uy = ux * sd + uy * cd;
            ux = tx;
            const QPointF p = centreView + QPointF(r * ux, -r * uy);
            if (!outside(previous, p)) out.emplace_back(previous, p);
            previous = p;
        }
        return;
    }
    // Only the angles near the direction of the view can be seen; they are stroked as short
    // straight pieces.
    QPointF previous;
    bool joined = false;
    auto visit = [&](double angle, bool shown) {
        const QPointF p = centreView + QPointF(r * std::cos(angle), -r * std::sin(angle));
        if (!shown || !finite(p)) {
            joined = false;
            return;
        }
        if (joined && !outside(previous, p)) out.emplace_back(previous, p);
        previous = p;
        joined = true;
    };
    const Vec viewCentre =
        c.mapping.toFigure({c.mapping.size().width() / 2, c.mapping.size().height() / 2});
    const double towards = std::atan2(viewCentre.y - centre.y, viewCentre.x - centre.x);
    const double halfDiagonal =
        std::hypot(c.mapping.size().width(), c.mapping.size().height()) / c.mapping.scale();
    const double spread = std::min(kPi, 2 * halfDiagonal / radius);
    constexpr int kSamples = 512;
    for (int i = 0; i <= kSamples; ++i) {
        const double angle = towards - spread + 2 * spread * i / kSamples;
        double offset = std::fmod(angle - start, 2 * kPi);
        if (offset < 0) offset += 2 * kPi;
        visit(angle, full || offset <= sweep);
    }
}

QPolygonF mappedPolygon(const Context& c, const std::vector<Vec>& vertices) {
    QPolygonF out;
    for (const Vec& v : clipPolygonToBox(vertices, c.visible)) {
        const QPointF p = c.mapping.toView(v);
        if (!finite(p)) return {};
        out << p;
    }
    return out;
}

void fillPolygon(const Context& c, const ObjectView& o, const PolygonValue& polygon) {
    if (!o.style.hasColor) return;
    const QPolygonF shape = mappedPolygon(c, polygon.vertices);
    if (shape.size() < 3) return;
    c.painter.setPen(Qt::NoPen);
    c.painter.setBrush(styleColour(o.style));
    // The outline, drawn antialiased over it, hides the fill's stepped edge; an antialiased
    // fill of a large polygon costs ten times more.
    c.painter.setRenderHint(QPainter::Antialiasing, false);
    c.painter.drawPolygon(shape, Qt::OddEvenFill);
    c.painter.setRenderHint(QPainter::Antialiasing, true);
    c.painter.setBrush(Qt::NoBrush);
}

void strokePolygon(const Context& c, const ObjectView& o, const PolygonValue& polygon) {
    if (polygon.vertices.size() < 2) return;
    // A colour given to a polygon is its fill; its outline stays in the default ink unless the
    // fill takes the border's colour.
    Style outline = o.style;
    if (!o.style.filledWithBorderColor) outline.hasColor = false;
    const std::size_t n = polygon.vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        strokeStraight(c, outline, polygon.vertices[i], polygon.vertices[(i + 1) % n], 0, 1);
    }
}

void strokeObject(const Context& c, const ObjectView& o) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, LineValue>) {
                strokeStraight(c, o.style, v.a, v.b, -kInf, kInf);
            } else if constexpr (std::is_same_v<T, RayValue>) {
                strokeStraight(c, o.style, v.origin, v.through, 0, kInf);
            } else if constexpr (std::is_same_v<T, SegmentValue>) {
                strokeStraight(c, o.style, v.a, v.b, 0, 1);
            } else if constexpr (std::is_same_v<T, CircleValue>) {
                strokeCircular(c, strokesFor(c, o.style), v.centre, v.radius, 0, 2 * kPi);
            } else if constexpr (std::is_same_v<T, ArcValue>) {
                strokeCircular(c, strokesFor(c, o.style), v.centre, v.radius, v.start, v.sweep);
            } else if constexpr (std::is_same_v<T, PolygonValue>) {
                strokePolygon(c, o, v);
            } else if constexpr (std::is_same_v<T, FrameValue>) {
                strokePolygon(c, o,
                              PolygonValue{{v.min, {v.max.x, v.min.y}, v.max, {v.min.x, v.max.y}}});
            }
        },
        o.value);
}

struct MarkShape {
    double half;
    double width;
};

MarkShape markShape(PointMark mark, double unit) {
    switch (mark) {
        case PointMark::Thick:
            return {5.0 * unit, 2.6 * unit};
        case PointMark::Thin:
            return {3.0 * unit, 1.1 * unit};
        case PointMark::None:
            return {0, 0};
        case PointMark::Default:
            break;
    }
    return {4.0 * unit, 1.6 * unit};
}

void drawMark(const Context& c, QPointF p, const Style& style) {
    const MarkShape shape = markShape(style.mark, c.unit);
    if (shape.half <= 0) return;
    std::vector<QLineF>& out = c.strokes.with(styleColour(style).rgba(), shape.width);
    const double h = shape.half;
    out.emplace_back(p + QPointF(-h, -h), p + QPointF(h, h));
    out.emplace_back(p + QPointF(-h, h), p + QPointF(h, -h));
}

std::optional<QPointF> pointInView(const Context& c, const ObjectView& o) {
    const auto* point = std::get_if<PointValue>(&o.value);
    if (!point || !finite(point->p)) return std::nullopt;
    const QPointF p = c.mapping.toView(point->p);
    // Far outside points are not drawn, but their labels may still reach into the view.
    const double slack = 2000;
    if (!finite(p) || p.x() < -slack || p.y() < -slack ||
        p.x() > c.mapping.size().width() + slack || p.y() > c.mapping.size().height() + slack) {
        return std::nullopt;
    }
    return p;
}

// Names are written in the object's colour, unless it is too pale to be read on the page.
QColor labelColour(const Style& style) {
    QColor colour = styleColour(style);
    if (qGray(colour.rgb()) > 200) return QColor(70, 70, 70);
    return colour;
}

// Names are shaped once and kept: shaping, not drawing, is most of a name's cost, and the halo
// draws each one five times.
struct ShapedText {
    QList<QGlyphRun> glyphs;
    double advance = 0;
    double ascent = 0;
};

const ShapedText& shaped(const QString& text, const QFont& font) {
    thread_local QHash<QString, ShapedText> cache;
    thread_local int cachedPixelSize = 0;
    if (cachedPixelSize != font.pixelSize() || cache.size() > 2048) {
        cache.clear();
        cachedPixelSize = font.pixelSize();
    }
    auto it = cache.find(text);
    if (it != cache.end()) return *it;
    ShapedText out;
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (line.isValid()) {
        out.glyphs = layout.glyphRuns();
        out.advance = line.horizontalAdvance();
        out.ascent = line.ascent();
    }
    return *cache.insert(text, std::move(out));
}

// Where a name goes beside its mark, and the image of it, halo included, in view pixels.
struct LabelPlace {
    std::vector<LabelRun> runs;
    double width = 0;
    double height = 0;
    double hatRoom = 0;
    double x = 0;    // left of the text
    double top = 0;  // top of the text, hat included
    double halo = 0;
    double pad = 0;
    // A pixel wider on each side: the image is placed on whole device pixels.
    QRectF image() const {
        return {x - pad - 1, top - pad - 1, width + 2 * pad + 3, height + 2 * pad + 3};
    }
};

std::optional<LabelPlace> placeLabel(const ObjectView& o,
                                     std::optional<std::vector<LabelRun>> label, QPointF anchor,
                                     double unit, const QFont& font, const QFontMetricsF& metrics) {
    if (!label) return std::nullopt;
    LabelPlace place;
    place.runs = std::move(*label);
    bool hasHat = false;
    for (const LabelRun& run : place.runs) {
        place.width += shaped(run.text, font).advance;
        hasHat = hasHat || run.kind == LabelRun::Kind::Hat;
    }
    if (place.width <= 0) return std::nullopt;
    place.hatRoom = hasHat ? 0.45 * metrics.capHeight() : 0;
    place.height = metrics.ascent() + metrics.descent() + place.hatRoom;

    std::uint8_t placement = o.style.namePlacement;
    if (placement == 0) placement = NameAbove | NameRight;
    const bool left = (placement & NameLeft) && !(placement & NameRight);
    const bool right = (placement & NameRight) && !(placement & NameLeft);
    const bool above = (placement & NameAbove) && !(placement & NameBelow);
    const bool below = (placement & NameBelow) && !(placement & NameAbove);
    const double markHalf = markShape(o.style.mark, unit).half;
    // Diagonal placements sit closer on each axis so the name stays near its corner.
    const double gap = (markHalf + 4 * unit) * ((left || right) && (above || below) ? 0.8 : 1);
    place.x = right  ? anchor.x() + gap
              : left ? anchor.x() - gap - place.width
                     : anchor.x() - place.width / 2;
    // Text hangs from the mark's level; descenders matter little for capitals.
    place.top = above   ? anchor.y() - gap - (place.height - metrics.descent() * 0.6)
                : below ? anchor.y() + gap - place.hatRoom * 0.2
                        : anchor.y() - place.height / 2;
    // A thin halo of the page's colour keeps a name legible where it crosses a stroke.
    place.halo = 1.2 * unit;
    place.pad = place.halo + 2 * unit + 2;
    return place;
}

void drawLabel(const Context& c, const ObjectView& o, QPointF anchor, const QFont& font,
               const QFontMetricsF& metrics, const NumberLookup& number) {
    const std::optional<LabelPlace> place =
        placeLabel(o, pointLabel(o, number), anchor, c.unit, font, metrics);
    // Most names lie outside a small repaint: their image is not even looked up.
    if (!place || !place->image().intersects(c.painted)) return;
    const std::vector<LabelRun>& runs = place->runs;
    const double width = place->width, height = place->height, hatRoom = place->hatRoom;
    const double x = place->x, top = place->top;
    const double h = place->halo, pad = place->pad;
    const QColor ink = labelColour(o.style);
    const double ratio = c.devicePixelRatio;
    const QString key = QString::fromStdString(plainLabel(runs)) + QChar(0) +
                        QString::number(ink.rgba(), 16) + QChar(0) +
                        QString::number(c.background.rgba(), 16) + QChar(0) +
                        QString::number(font.pixelSize()) + QChar(0) + QString::number(c.unit) +
                        QChar(0) + QString::number(ratio);
    // The drawn name, halo and all, is kept as an image by what it shows: a halo is five
    // drawings of the text, one image is one. The key holds everything that is drawn, so a
    // kept image is never out of date.
    thread_local QHash<QString, QImage> sprites;
    auto found = sprites.find(key);
    if (found == sprites.end()) {
        if (sprites.size() > 512) sprites.clear();
        const QSizeF size(width + 2 * pad, height + 2 * pad);
        QImage sprite((size * ratio).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
        sprite.setDevicePixelRatio(ratio);
        sprite.fill(Qt::transparent);
        QPainter painter(&sprite);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        auto drawRuns = [&](QPointF offset, const QColor& colour) {
            QPen pen(colour);
            pen.setWidthF(std::max(1.0, 1.1 * c.unit));
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            painter.setPen(pen);
            double cursor = pad + offset.x();
            const double line = pad + hatRoom + metrics.ascent() + offset.y();
            for (const LabelRun& run : runs) {
                const ShapedText& text = shaped(run.text, font);
                for (const QGlyphRun& glyphs : text.glyphs) {
                    painter.drawGlyphRun(QPointF(cursor, line - text.ascent), glyphs);
                }
                if (run.kind == LabelRun::Kind::Hat) {
                    // Over the whole angle, as the instruction and the summary draw it: from
                    // inside the first letter to inside the last, its peak over the vertex.
                    const qsizetype middle = run.text.size() / 2;
                    const double before = shaped(run.text.left(middle), font).advance;
                    const double letter = shaped(run.text.mid(middle, 1), font).advance;
                    const double first = shaped(run.text.left(1), font).advance;
                    const double last = shaped(run.text.right(1), font).advance;
                    const double cap = metrics.capHeight();
                    const double capTop = line - cap;
                    QPolygonF hat;
                    hat << QPointF(cursor + 0.15 * first, capTop - 0.05 * cap)
                        << QPointF(cursor + before + letter / 2, capTop - 0.4 * cap)
                        << QPointF(cursor + text.advance - 0.15 * last, capTop - 0.05 * cap);
                    painter.drawPolyline(hat);
                }
                cursor += text.advance;
            }
        };
        for (QPointF offset : {QPointF(-h, 0), QPointF(h, 0), QPointF(0, -h), QPointF(0, h)}) {
            drawRuns(offset, c.background);
        }
        drawRuns({0, 0}, ink);
        painter.end();
        found = sprites.insert(key, std::move(sprite));
    }
    // On whole device pixels, as the image was drawn.
    const QPointF corner(std::round((x - pad) * ratio) / ratio,
                         std::round((top - pad) * ratio) / ratio);
    c.painter.drawImage(corner, *found);
}

void drawFocusRing(const Context& c, QPointF p) {
    const double radius = 11 * c.unit;
    QPen halo(QColor(255, 255, 255, 220));
    halo.setWidthF(4.5 * c.unit);
    c.painter.setBrush(Qt::NoBrush);
    c.painter.setPen(halo);
    c.painter.drawEllipse(p, radius, radius);
    QPen ring(QColor(0, 102, 204));
    ring.setWidthF(2.2 * c.unit);
    ring.setStyle(Qt::DashLine);
    c.painter.setPen(ring);
    c.painter.drawEllipse(p, radius, radius);
}

}  // namespace

double lookUnit(QSizeF viewSize) {
    // The side of the square the figure is laid out in: its height in a wide view.
    const double side = std::min(viewSize.width(), viewSize.height());
    if (!std::isfinite(side)) return 1;
    return std::clamp(side / 420, 0.8, 4.0);
}

QColor styleColour(const Style& style, QColor fallback) {
    if (!style.hasColor) return fallback;
    return QColor(style.color.r, style.color.g, style.color.b);
}

QFont nameFont(double unit) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(9, static_cast<int>(std::lround(16 * unit))));
    return font;
}

QRectF pointFootprint(const ObjectView& point, const std::optional<std::vector<LabelRun>>& label,
                      const ViewMapping& mapping) {
    const auto* value = std::get_if<PointValue>(&point.value);
    if (point.style.hidden || !value || !finite(value->p)) return {};
    const QPointF p = mapping.toView(value->p);
    if (!finite(p)) return {};
    const double unit = lookUnit(mapping.size());
    const MarkShape shape = markShape(point.style.mark, unit);
    // The antialiased edge of the strokes reaches a pixel beyond them.
    const double reach = shape.half + shape.width / 2 + 1;
    QRectF area(p - QPointF(reach, reach), p + QPointF(reach, reach));
    // Kept: making a font and its metrics costs more than placing the name.
    struct Kept {
        double unit = 0;
        QFont font;
        QFontMetricsF metrics{QFont()};
    };
    thread_local Kept kept;
    if (kept.unit != unit) {
        const QFont font = nameFont(unit);
        kept = {unit, font, QFontMetricsF(font)};
    }
    if (auto place = placeLabel(point, label, p, unit, kept.font, kept.metrics)) {
        area |= place->image();
    }
    return area;
}

void paintScene(QPainter& painter, const Scene& scene, const ViewMapping& mapping,
                const PaintOptions& options) {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), mapping.size()), options.background);
    StrokeBatch strokes(painter);
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const Context c{
        painter,
        mapping,
        lookUnit(mapping.size()),
        visibleBox(mapping, kMarginPx),
        options.background,
        std::isfinite(ratio) && ratio > 0 ? ratio : 1.0,
        strokes,
        painter.hasClipping() ? painter.clipBoundingRect() : QRectF(QPointF(0, 0), mapping.size())};

    std::vector<ObjectView> drawn;
    scene.forEachObject([&](const ObjectView& o) {
        if (!o.style.hidden && isDefined(o.value)) drawn.push_back(o);
    });

    for (const ObjectView& o : drawn) {
        if (const auto* polygon = std::get_if<PolygonValue>(&o.value)) {
            FrameClip clip(c, o.clip);
            if (clip.ok) fillPolygon(c, o, *polygon);
        }
    }
    for (const ObjectView& o : drawn) {
        FrameClip clip(c, o.clip);
        if (clip.ok) strokeObject(c, o);
    }
    for (const ObjectView& o : drawn) {
        FrameClip clip(c, o.clip);
        if (!clip.ok) continue;
        if (auto p = pointInView(c, o)) drawMark(c, *p, o.style);
    }
    strokes.flush();
    // Under the names, whose halo keeps them legible where the ring passes.
    if (!options.focused.empty()) {
        for (const ObjectView& o : drawn) {
            if (o.name != options.focused) continue;
            if (auto p = pointInView(c, o)) drawFocusRing(c, *p);
        }
    }
    const QFont font = nameFont(c.unit);
    const QFontMetricsF metrics(font, painter.device());
    const NumberLookup number = [&scene](std::string_view name) { return scene.number(name); };
    for (const ObjectView& o : drawn) {
        FrameClip clip(c, o.clip);
        if (!clip.ok) continue;
        if (auto p = pointInView(c, o)) drawLabel(c, o, *p, font, metrics, number);
    }
    painter.restore();
}

}  // namespace figure::view
