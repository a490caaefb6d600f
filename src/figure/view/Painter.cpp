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

#include "figure/view/Clipping.h"
#include "figure/view/LabelMarkup.h"

namespace figure::view {

namespace {

constexpr double kPi = std::numbers::pi;
// Strokes are cut a little outside the view so that round caps never show at its edges.
constexpr double kMarginPx = 8;
// Beyond this radius in pixels a circle is drawn as a polyline of its visible part: the
// rasteriser loses precision on huge ellipses.
constexpr double kHugeRadiusPx = 20000;

bool finite(Vec v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
bool finite(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

struct Context {
    QPainter& painter;
    const ViewMapping& mapping;
    double unit;
    Box visible;  // figure coordinates, margin included
    QColor background;
};

Box visibleBox(const ViewMapping& m, double marginPx) {
    const Vec topLeft = m.toFigure({-marginPx, -marginPx});
    const Vec bottomRight = m.toFigure({m.size().width() + marginPx, m.size().height() + marginPx});
    return {topLeft.x, bottomRight.y, bottomRight.x, topLeft.y};
}

QPen strokePen(const Style& style, double unit) {
    QPen pen(styleColour(style));
    pen.setWidthF((style.thick ? 2.6 : 1.3) * unit);
    // Round caps on wide pens send long lines down a slow path of the stroker (twenty times
    // slower); lines are cut outside the view anyway, where their caps are not seen.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::BevelJoin);
    return pen;
}

// Restricts drawing to the object's frame while alive; `ok` is false when that frame cannot be
// mapped, and then nothing of the object is drawn.
class FrameClip {
  public:
    FrameClip(const Context& c, const FrameValue* frame) : painter_(c.painter) {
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
        painter_.save();
        painter_.setClipRect(rect.normalized(), Qt::IntersectClip);
        saved_ = true;
    }
    ~FrameClip() {
        if (saved_) painter_.restore();
    }
    FrameClip(const FrameClip&) = delete;
    FrameClip& operator=(const FrameClip&) = delete;
    bool ok = true;

  private:
    QPainter& painter_;
    bool saved_ = false;
};

void strokeStraight(const Context& c, Vec a, Vec b, double tmin, double tmax) {
    auto piece = clipToBox(a, b, tmin, tmax, c.visible);
    if (!piece) return;
    const QPointF p = c.mapping.toView(piece->first);
    const QPointF q = c.mapping.toView(piece->second);
    if (!finite(p) || !finite(q)) return;
    c.painter.drawLine(p, q);
}

// The arc from `start` counterclockwise by `sweep` (radians, figure orientation).
void strokeCircular(const Context& c, Vec centre, double radius, double start, double sweep) {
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
    if (r <= kHugeRadiusPx) {
        const QRectF box(centreView.x() - r, centreView.y() - r, 2 * r, 2 * r);
        QPainterPath path;
        if (full) {
            path.addEllipse(box);
        } else {
            path.arcMoveTo(box, start * 180 / kPi);
            path.arcTo(box, start * 180 / kPi, sweep * 180 / kPi);
        }
        c.painter.setBrush(Qt::NoBrush);
        c.painter.drawPath(path);
        return;
    }
    // Only the angles near the direction of the view can be seen; they are stroked as short
    // straight pieces.
    std::vector<QLineF> pieces;
    QPointF previous;
    bool joined = false;
    auto visit = [&](double angle, bool shown) {
        const QPointF p = centreView + QPointF(r * std::cos(angle), -r * std::sin(angle));
        if (!shown || !finite(p)) {
            joined = false;
            return;
        }
        if (joined) pieces.emplace_back(previous, p);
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
    if (!pieces.empty()) c.painter.drawLines(pieces.data(), static_cast<int>(pieces.size()));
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
    c.painter.setPen(strokePen(outline, c.unit));
    const std::size_t n = polygon.vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        strokeStraight(c, polygon.vertices[i], polygon.vertices[(i + 1) % n], 0, 1);
    }
}

void strokeObject(const Context& c, const ObjectView& o) {
    c.painter.setPen(strokePen(o.style, c.unit));
    constexpr double kInf = std::numeric_limits<double>::infinity();
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, LineValue>) {
                strokeStraight(c, v.a, v.b, -kInf, kInf);
            } else if constexpr (std::is_same_v<T, RayValue>) {
                strokeStraight(c, v.origin, v.through, 0, kInf);
            } else if constexpr (std::is_same_v<T, SegmentValue>) {
                strokeStraight(c, v.a, v.b, 0, 1);
            } else if constexpr (std::is_same_v<T, CircleValue>) {
                strokeCircular(c, v.centre, v.radius, 0, 2 * kPi);
            } else if constexpr (std::is_same_v<T, ArcValue>) {
                strokeCircular(c, v.centre, v.radius, v.start, v.sweep);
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
    QPen pen(styleColour(style));
    pen.setWidthF(shape.width);
    pen.setCapStyle(Qt::FlatCap);
    c.painter.setPen(pen);
    const double h = shape.half;
    c.painter.drawLine(p + QPointF(-h, -h), p + QPointF(h, h));
    c.painter.drawLine(p + QPointF(-h, h), p + QPointF(h, -h));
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

void drawLabel(const Context& c, const ObjectView& o, QPointF anchor, const QFont& font,
               const QFontMetricsF& metrics, const NumberLookup& number) {
    const std::optional<std::vector<LabelRun>> label = pointLabel(o, number);
    if (!label) return;
    const std::vector<LabelRun>& runs = *label;
    double width = 0;
    bool hasHat = false;
    for (const LabelRun& run : runs) {
        width += shaped(run.text, font).advance;
        hasHat = hasHat || run.kind == LabelRun::Kind::Hat;
    }
    if (width <= 0) return;
    const double hatRoom = hasHat ? 0.45 * metrics.capHeight() : 0;
    const double height = metrics.ascent() + metrics.descent() + hatRoom;

    std::uint8_t placement = o.style.namePlacement;
    if (placement == 0) placement = NameAbove | NameRight;
    const bool left = (placement & NameLeft) && !(placement & NameRight);
    const bool right = (placement & NameRight) && !(placement & NameLeft);
    const bool above = (placement & NameAbove) && !(placement & NameBelow);
    const bool below = (placement & NameBelow) && !(placement & NameAbove);
    const double markHalf = markShape(o.style.mark, c.unit).half;
    // Diagonal placements sit closer on each axis so the name stays near its corner.
    const double gap = (markHalf + 3 * c.unit) * ((left || right) && (above || below) ? 0.8 : 1);
    const double x = right  ? anchor.x() + gap
                     : left ? anchor.x() - gap - width
                            : anchor.x() - width / 2;
    // Text hangs from the mark's level; descenders matter little for capitals.
    const double top = above   ? anchor.y() - gap - (height - metrics.descent() * 0.6)
                       : below ? anchor.y() + gap - hatRoom * 0.2
                               : anchor.y() - height / 2;
    const double baseline = top + hatRoom + metrics.ascent();

    auto drawRuns = [&](QPointF offset, const QColor& colour) {
        QPen pen(colour);
        pen.setWidthF(std::max(1.0, 1.1 * c.unit));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        c.painter.setPen(pen);
        double cursor = x + offset.x();
        const double line = baseline + offset.y();
        for (const LabelRun& run : runs) {
            const ShapedText& text = shaped(run.text, font);
            for (const QGlyphRun& glyphs : text.glyphs) {
                c.painter.drawGlyphRun(QPointF(cursor, line - text.ascent), glyphs);
            }
            if (run.kind == LabelRun::Kind::Hat) {
                const qsizetype middle = run.text.size() / 2;
                const double before = shaped(run.text.left(middle), font).advance;
                const double letter = shaped(run.text.mid(middle, 1), font).advance;
                const double cx = cursor + before + letter / 2;
                const double capTop = line - metrics.capHeight();
                const double halfWidth = std::max(letter * 0.4, 2.5 * c.unit);
                QPolygonF hat;
                hat << QPointF(cx - halfWidth, capTop - 0.1 * metrics.capHeight())
                    << QPointF(cx, capTop - 0.4 * metrics.capHeight())
                    << QPointF(cx + halfWidth, capTop - 0.1 * metrics.capHeight());
                c.painter.drawPolyline(hat);
            }
            cursor += text.advance;
        }
    };
    // A thin halo of the page's colour keeps a name legible where it crosses a stroke.
    const double h = 1.2 * c.unit;
    for (QPointF offset : {QPointF(-h, 0), QPointF(h, 0), QPointF(0, -h), QPointF(0, h)}) {
        drawRuns(offset, c.background);
    }
    drawRuns({0, 0}, labelColour(o.style));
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
    const double reference = std::min(viewSize.width(), viewSize.height() * 1.5);
    if (!std::isfinite(reference)) return 1;
    return std::clamp(reference / 1000, 0.8, 2.5);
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

void paintScene(QPainter& painter, const Scene& scene, const ViewMapping& mapping,
                const PaintOptions& options) {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), mapping.size()), options.background);
    const Context c{painter, mapping, lookUnit(mapping.size()), visibleBox(mapping, kMarginPx),
                    options.background};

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
