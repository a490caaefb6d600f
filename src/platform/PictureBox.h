// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture box: a drawing surface with a persistent image (AutoRedraw) that the control repaints
// by itself, kept at the device pixel ratio so text and strokes stay sharp on high-DPI screens.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Control.h"
#include "platform/DrawingSurface.h"

namespace platform {

// What a picture box drew, in its own twips; kept only while a journal is attached, so that a
// drawing can be checked stroke by stroke without reading pixels back.
struct JournalStroke {
    float x1, y1, x2, y2;
    OleColor color;
    int width;
};
struct JournalPrint {
    float x, y;
    std::string text;
    float fontSize;
};
struct JournalCls {};
using JournalEntry = std::variant<JournalStroke, JournalPrint, JournalCls>;
using PictureBoxJournal = std::vector<JournalEntry>;

class PictureBox : public Widget, public Control, public DrawingSurface {
  public:
    explicit PictureBox(Widget* parent, std::string fontFamily);

    OleColor backColor() const { return backColor_; }
    void setBackColor(OleColor color);
    void setForeColor(OleColor color) { foreColor_ = color; }
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    int drawWidth() const { return drawWidth_; }
    // The persistent image; none until the box is drawn on or painted.
    const Image* image() const { return image_.get(); }

    void attachJournal(PictureBoxJournal* journal) { journal_ = journal; }

    // DrawingSurface
    void setFontSize(float points) override;
    float fontSize() const override { return Control::fontSize(); }
    float textWidth(std::string_view text) const override;
    float textHeight(std::string_view text) const override;
    float scaleWidth() const override;
    float scaleHeight() const override;
    float currentX() const override { return currentX_; }
    float currentY() const override { return currentY_; }
    void setCurrentX(float x) override { currentX_ = x; }
    void setCurrentY(float y) override { currentY_ = y; }
    void print(std::string_view text) override;
    void endLine() override;
    void lineRelative(float x1, float y1, float dx, float dy,
                      std::optional<OleColor> color = std::nullopt) override;
    void lineTo(float x2, float y2, std::optional<OleColor> color = std::nullopt) override;
    void lineToRelative(float dx, float dy, std::optional<OleColor> color = std::nullopt) override;
    void line(float x1, float y1, float x2, float y2,
              std::optional<OleColor> color = std::nullopt) override;
    void cls() override;
    void setAutoRedraw(bool on) override { autoRedraw_ = on; }
    bool autoRedraw() const override { return autoRedraw_; }
    void setDrawWidth(int pixels) override { drawWidth_ = pixels < 1 ? 1 : pixels; }
    OleColor foreColor() const override { return foreColor_; }
    std::string tag() const override { return Control::tag(); }
    void setTag(const std::string& tag) override { Control::setTag(tag); }

    void paint(Painter& painter) override;
    // Its back colour fills the whole rectangle first.
    bool isOpaque() const override { return true; }
    void pointerPressed(const PointerEvent& event) override;

  protected:
    void geometryApplied() override { update(); }

  private:
    const FontMetrics& metrics() const;
    int borderPixels() const { return borderStyle_ == 0 ? 0 : 1; }
    SizeI innerPixels() const;
    // The persistent image at the box's current size; what it held stays at its top-left. Null
    // while the box has no area. `blank`, if given, tells whether it was made just now and is
    // all of the back colour.
    Image* surface(bool* blank = nullptr);
    void stroke(float x1, float y1, float x2, float y2, std::optional<OleColor> color);
    float widthOf(std::string_view text) const;
    float heightOf(std::string_view text) const;
    void printSegment(std::string_view text);

    OleColor backColor_ = 0xFFFFFF;
    OleColor foreColor_ = 0;
    int borderStyle_ = 0;
    int drawWidth_ = 1;
    bool autoRedraw_ = false;
    float currentX_ = 0;
    float currentY_ = 0;
    std::unique_ptr<Image> image_;
    mutable const FontMetrics* metrics_ = nullptr;
    PictureBoxJournal* journal_ = nullptr;
};

}  // namespace platform
