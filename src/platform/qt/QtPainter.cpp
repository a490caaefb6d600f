// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtPainter.h"

#include <vector>

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtImages.h"

namespace platform::qt {

namespace {

// Forwards the port's drawing calls to a QPainter, converting geometry, colours, pens and fonts on
// the way. Outlines go through withPen, and the polygon and ellipse fills do their own save and
// restore, so their brush, pen and antialiasing changes end with the call; the two text calls
// leave their font and pen set. Point lists are converted into member vectors that the next such
// call overwrites. The plain painter borrows its QPainter, while the subclass at the end keeps one
// alive for itself.
class QtPainter : public Painter {
  public:
    explicit QtPainter(QPainter& painter) : p_(painter) {}

    double deviceRatio() const override { return p_.device()->devicePixelRatioF(); }
    void save() override { p_.save(); }
    void restore() override { p_.restore(); }
    void translate(double dx, double dy) override { p_.translate(dx, dy); }
    // Scales the present transform by the inverse ratio, so that one unit becomes one device
    // pixel: at ratio 2 the factor is 0.5. The factor multiplies what is there, so a second call
    // without a restore() between would shrink the units again.
    void useDevicePixels() override {
        const double ratio = deviceRatio();
        p_.scale(1 / ratio, 1 / ratio);
    }
    // Intersecting means that a nested clip can only narrow the one in force; restore() brings the
    // wider one back.
    void clipRect(const RectF& rect) override { p_.setClipRect(toQ(rect), Qt::IntersectClip); }

    void fillRect(const RectF& rect, Colour colour) override {
        p_.fillRect(toQ(rect), toQ(colour));
    }
    void drawRect(const RectF& rect, const Pen& pen) override {
        withPen(pen, [&] {
            p_.setBrush(Qt::NoBrush);
            p_.drawRect(toQ(rect));
        });
    }
    void drawLine(PointF a, PointF b, const Pen& pen) override {
        withPen(pen, [&] { p_.drawLine(toQ(a), toQ(b)); });
    }
    // Takes 2 * pairs points: line i runs from ends[2 * i] to ends[2 * i + 1], so two pairs join
    // points 0-1 and 2-3 and leave 1-2 open.
    void drawLines(const PointF* ends, int pairs, const Pen& pen) override {
        lines_.clear();
        for (int i = 0; i < pairs; ++i) lines_.emplace_back(toQ(ends[2 * i]), toQ(ends[2 * i + 1]));
        withPen(pen, [&] { p_.drawLines(lines_.data(), pairs); });
    }
    void drawPolyline(const PointF* points, int count, const Pen& pen) override {
        fill(points, count);
        withPen(pen, [&] { p_.drawPolyline(points_.data(), count); });
    }
    void fillPolygon(const PointF* points, int count, Colour colour) override {
        fill(points, count);
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing, true);
        p_.setPen(Qt::NoPen);
        p_.setBrush(toQ(colour));
        p_.drawPolygon(points_.data(), count);
        p_.restore();
    }
    // Differs from fillPolygon only in having antialiasing off: odd-even, named here, is also the
    // rule drawPolygon uses by default.
    void fillPolygonStepped(const PointF* points, int count, Colour colour) override {
        fill(points, count);
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing, false);
        p_.setPen(Qt::NoPen);
        p_.setBrush(toQ(colour));
        p_.drawPolygon(points_.data(), count, Qt::OddEvenFill);
        p_.restore();
    }
    void drawEllipse(PointF centre, double rx, double ry, const Pen& pen) override {
        withPen(pen, [&] {
            p_.setBrush(Qt::NoBrush);
            p_.drawEllipse(toQ(centre), rx, ry);
        });
    }
    void fillEllipse(PointF centre, double rx, double ry, Colour colour) override {
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing, true);
        p_.setPen(Qt::NoPen);
        p_.setBrush(toQ(colour));
        p_.drawEllipse(toQ(centre), rx, ry);
        p_.restore();
    }
    void drawRoundedRect(const RectF& rect, double rx, double ry, const Pen& pen) override {
        withPen(pen, [&] {
            p_.setBrush(Qt::NoBrush);
            p_.drawRoundedRect(toQ(rect), rx, ry);
        });
    }

    // The origin is the left end of the baseline, not the top of the text.
    void drawText(PointF origin, std::string_view utf8, const FontSpec& font,
                  Colour colour) override {
        p_.setFont(qtFont(font));
        p_.setPen(toQ(colour));
        p_.drawText(toQ(origin), toQ(utf8));
    }
    void drawText(const RectF& rect, unsigned align, std::string_view utf8, const FontSpec& font,
                  Colour colour) override {
        // Translated flag by flag, so the port's values need not equal Qt's: AlignRight with
        // WordWrap becomes Qt::AlignRight | Qt::TextWordWrap.
        int flags = 0;
        if (align & graphics::AlignLeft) flags |= Qt::AlignLeft;
        if (align & graphics::AlignRight) flags |= Qt::AlignRight;
        if (align & graphics::AlignHCenter) flags |= Qt::AlignHCenter;
        if (align & graphics::AlignTop) flags |= Qt::AlignTop;
        if (align & graphics::AlignBottom) flags |= Qt::AlignBottom;
        if (align & graphics::AlignVCenter) flags |= Qt::AlignVCenter;
        if (align & graphics::WordWrap) flags |= Qt::TextWordWrap;
        p_.setFont(qtFont(font));
        p_.setPen(toQ(colour));
        p_.drawText(toQ(rect), flags, toQ(utf8));
    }

    void drawImage(PointF topLeft, const Image& image) override;

  private:
    // Runs `draw` between a save and a restore, so that what it sets itself, such as the empty
    // brush of the outline calls, is undone together with the pen.
    template <class F>
    void withPen(const Pen& pen, F&& draw) {
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing, pen.antialias);
        p_.setPen(toQ(pen));
        draw();
        p_.restore();
    }
    void fill(const PointF* points, int count) {
        points_.clear();
        for (int i = 0; i < count; ++i) points_.push_back(toQ(points[i]));
    }

    // Not owned: the QPainter must outlive this object.
    QPainter& p_;
    std::vector<QLineF> lines_;
    std::vector<QPointF> points_;
};

// A painter that owns its QPainter on an image.
class ImagePainter : public QtPainter {
  public:
    // The base is initialised before the member, so `*painter` is read before the pointer is moved
    // from. The QPainter itself stays where it is, which keeps the base's reference valid. The
    // pointer must not be null.
    explicit ImagePainter(std::unique_ptr<QPainter> painter)
        : QtPainter(*painter), owned_(std::move(painter)) {}

  private:
    std::unique_ptr<QPainter> owned_;
};

// An image for which qtImage() gives null draws nothing.
void QtPainter::drawImage(PointF topLeft, const Image& image) {
    if (const QImage* q = qtImage(image)) p_.drawImage(toQ(topLeft), *q);
}

}  // namespace

std::unique_ptr<Painter> wrap(QPainter& painter) {
    return std::make_unique<QtPainter>(painter);
}

std::unique_ptr<Painter> wrapOwned(std::unique_ptr<QPainter> painter) {
    return std::make_unique<ImagePainter>(std::move(painter));
}

}  // namespace platform::qt
