// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the printers and the logo need of a picture box: measuring, a current position, printing
// without ending the line, strokes, and a persistent image. Lengths are twips (single precision),
// origin at the top-left of the inner area, y downwards; font sizes are points; text is UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// &H00BBGGRR, as the design writes colours.
using OleColor = std::uint32_t;

class DrawingSurface {
  public:
    virtual ~DrawingSurface() = default;

    virtual void setFontSize(float points) = 0;
    virtual float fontSize() const = 0;
    virtual float textWidth(std::string_view text) const = 0;
    virtual float textHeight(std::string_view text) const = 0;

    virtual float scaleWidth() const = 0;
    virtual float scaleHeight() const = 0;

    virtual float currentX() const = 0;
    virtual float currentY() const = 0;
    virtual void setCurrentX(float x) = 0;
    virtual void setCurrentY(float y) = 0;

    // Prints at the position without ending the line; a carriage return in the text ends it.
    virtual void print(std::string_view text) = 0;
    // Ends the line: x goes to 0, y one line of the current font lower.
    virtual void endLine() = 0;

    // A stroke from (x1, y1) to (x1 + dx, y1 + dy); the position moves to the end point.
    virtual void lineRelative(float x1, float y1, float dx, float dy,
                              std::optional<OleColor> color = std::nullopt) = 0;
    // A stroke from the current position to (x2, y2), absolute.
    virtual void lineTo(float x2, float y2, std::optional<OleColor> color = std::nullopt) = 0;
    // A stroke from the current position to a point relative to it.
    virtual void lineToRelative(float dx, float dy,
                                std::optional<OleColor> color = std::nullopt) = 0;
    // A stroke between two absolute points.
    virtual void line(float x1, float y1, float x2, float y2,
                      std::optional<OleColor> color = std::nullopt) = 0;

    virtual void cls() = 0;
    virtual void setAutoRedraw(bool on) = 0;
    virtual bool autoRedraw() const = 0;
    virtual void setDrawWidth(int pixels) = 0;

    virtual OleColor foreColor() const = 0;

    virtual std::string tag() const = 0;
    virtual void setTag(const std::string& tag) = 0;
};

}  // namespace platform
