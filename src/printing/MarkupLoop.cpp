// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/MarkupLoop.h"

#include <cmath>
#include <optional>
#include <string>

#include "text/Utf8.h"

namespace printing::detail {
namespace {

using platform::OleColor;

using Text = std::u32string_view;

constexpr char32_t kSpace = U' ';
constexpr char32_t kParagraph = U'¶';
constexpr std::string_view kParagraphTag = "¶";

bool isAsciiDigit(Text next) {
    return next.size() == 1 && next[0] >= U'0' && next[0] <= U'9';
}

class MarkupRun {
  public:
    MarkupRun(platform::DrawingSurface& box, Text text, float taillePolice, float h,
              const MarkupStyle& style)
        : box_(box), text_(text), taillePolice_(taillePolice), h_(h), style_(style) {}

    void run() {
        const std::size_t n = text_.size();
        for (std::size_t i = 0; i < n; ++i) {
            wrapIfNeeded(i);
            const float y0 = box_.currentY();
            const Text next = i + 1 < n ? text_.substr(i + 1, 1) : Text();
            if (handle(text_[i], next, y0)) ++i;
        }
    }

  private:
    // The test runs at every character, not only at word starts, so a word too wide for the box
    // goes down one character per line until its rest fits.
    void wrapIfNeeded(std::size_t i) {
        if (text_[i] == kSpace) return;
        const std::size_t space = text_.find(kSpace, i);
        const Text piece = text_.substr(i, space == Text::npos ? Text::npos : space - i);
        const float width = box_.textWidth(text::encode(piece));
        if (single(double(box_.currentX()) + width) <= box_.scaleWidth()) return;
        box_.endLine();
        if (style_.gapAfterWrapWhenTagged && box_.tag() == kParagraphTag) moveY(kThreeTenths * h_);
    }

    // Returns true when the mark consumed the next character.
    bool handle(char32_t c, Text next, float y0) {
        if (style_.summaryMarks) {
            switch (c) {
                case U'$':  // breaks a look-ahead and prints nothing
                    return false;
                case U'>': {
                    const bool orEqual = next == U"=";
                    greaterThan(y0, orEqual);
                    return orEqual;
                }
                case kParagraph:
                    moveY(kThreeTenths * h_);
                    return false;
                default:
                    break;
            }
        }
        switch (c) {
            case U'_':
                subscript(next, y0);
                return true;
            case U'.':
                print(isAsciiDigit(next) ? "," : ".");
                return false;
            case U'°':
                moveX(0.45 * spaceWidth());
                print("°");
                return false;
            case U'/':
                if (next == U"/") {
                    parallelSign();
                    return true;
                }
                print("/");
                return false;
            case U'^':
                angleHat(next, y0);
                return false;
            case U'=':
                lengthenedEquals();
                return false;
            default:
                print(Text(&c, 1));
                return false;
        }
    }

    // The next character is printed literally, marks included.
    void subscript(Text next, float y0) {
        box_.setFontSize(single(std::floor(double(taillePolice_) * 1.2) * 0.75));
        box_.setCurrentY(single(y0 + kThreeTenths * h_));
        if (!next.empty()) print(next);
        box_.setCurrentY(y0);
        box_.setFontSize(taillePolice_);
    }

    void parallelSign() {
        const double e = spaceWidth();
        moveX(e);
        print("/");
        moveX(-0.45 * e);
        print("/");
        moveX(e);
    }

    // Two overlapping signs read as one longer one.
    void lengthenedEquals() {
        const float x0 = box_.currentX();
        const float d = single(0.72 * spaceWidth());
        box_.setCurrentX(single(double(x0) + d));
        print("=");
        box_.setCurrentX(single(x0 + 2.0 * d));
        print("=");
        moveX(d);
    }

    // The hat takes no room: the character under it is printed at the mark's position next pass.
    void angleHat(Text next, float y0) {
        const float x0 = box_.currentX();
        const float w = next.empty() ? 0.0f : box_.textWidth(text::encode(next));
        const float xc = single(x0 + w / 2.0);
        const float ya = single(y0 - style_.hatRise * h_);
        const float dy = single(h_ / 3.0);
        const float left = single(-1.25 * w);
        const float right = single(1.25 * w);
        const std::optional<OleColor> pale = style_.hatSideColor;
        struct Leg {
            double offset;
            float dx;
            std::optional<OleColor> color;
        };
        // The pale copies go down first so that the dark hat stays on top of them.
        const Leg legs[] = {
            {15, left, pale},        {15, right, pale},         // one pixel to the right
            {-15, left, pale},       {-15, right, pale},        // one pixel to the left
            {0, left, std::nullopt}, {0, right, std::nullopt},  // the hat itself
        };
        for (const Leg& leg : legs)
            box_.lineRelative(single(xc + leg.offset), ya, leg.dx, dy, leg.color);
        box_.setCurrentY(y0);
        box_.setCurrentX(x0);
    }

    // Drawn rather than printed; the lower strokes start where the surface left the last one.
    void greaterThan(float y0, bool orEqual) {
        const float a = box_.textWidth("a");
        const float u = box_.textWidth("_");
        moveX(a / 2.0);
        const float x = box_.currentX();
        const float quarter = single(h_ / 4.0);
        box_.lineRelative(x, single(y0 + h_ / 4.0), u, quarter);
        box_.lineToRelative(-u, quarter);
        if (orEqual) {
            box_.setCurrentX(x);
            moveY(h_ / 6.0);
            box_.lineToRelative(u, -quarter);
        }
        box_.setCurrentX(single(double(x) + u + a));
        box_.setCurrentY(y0);
    }

    float spaceWidth() const { return box_.textWidth(" "); }
    void moveX(double dx) { box_.setCurrentX(single(box_.currentX() + dx)); }
    void moveY(double dy) { box_.setCurrentY(single(box_.currentY() + dy)); }
    void print(std::string_view utf8) { box_.print(utf8); }
    void print(Text codePoints) { box_.print(text::encode(codePoints)); }

    platform::DrawingSurface& box_;
    Text text_;
    float taillePolice_;
    float h_;
    const MarkupStyle& style_;
};

}  // namespace

void printMarkup(platform::DrawingSurface& box, Text text, float taillePolice, float h,
                 const MarkupStyle& style) {
    MarkupRun(box, text, taillePolice, h, style).run();
}

}  // namespace printing::detail
