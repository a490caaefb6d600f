// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A painter that draws nothing: the stub's recording painter, and the tests' own, override only
// what they note.

#include "graphics/Painter.h"

namespace graphics {

class NullPainter : public Painter {
  public:
    double deviceRatio() const override { return 1; }
    void save() override {}
    void restore() override {}
    void translate(double, double) override {}
    void useDevicePixels() override {}
    void clipRect(const RectF&) override {}
    void fillRect(const RectF&, Colour) override {}
    void drawRect(const RectF&, const Pen&) override {}
    void drawLine(PointF, PointF, const Pen&) override {}
    void drawLines(const PointF*, int, const Pen&) override {}
    void drawPolyline(const PointF*, int, const Pen&) override {}
    void fillPolygon(const PointF*, int, Colour) override {}
    void drawEllipse(PointF, double, double, const Pen&) override {}
    void fillEllipse(PointF, double, double, Colour) override {}
    void drawRoundedRect(const RectF&, double, double, const Pen&) override {}
    void drawText(PointF, std::string_view, const FontSpec&, Colour) override {}
    void drawText(const RectF&, unsigned, std::string_view, const FontSpec&, Colour) override {}
    void drawImage(PointF, const Image&) override {}
};

}  // namespace graphics
