// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtImages.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "platform/qt/QtPainter.h"

namespace platform::qt {

namespace {

// The pixels of a premultiplied 32-bit QImage held elsewhere; no painter of its own.
class QImagePixels : public Image {
  public:
    explicit QImagePixels(QImage& image) : image_(image) {}
    SizeI deviceSize() const override { return {image_.width(), image_.height()}; }
    double ratio() const override { return image_.devicePixelRatio(); }
    std::uint32_t* pixels() override { return reinterpret_cast<std::uint32_t*>(image_.bits()); }
    const std::uint32_t* pixels() const override {
        return reinterpret_cast<const std::uint32_t*>(image_.constBits());
    }
    int stride() const override { return static_cast<int>(image_.bytesPerLine() / 4); }
    std::unique_ptr<Painter> paint() override { return nullptr; }
    const QImage& image() const { return image_; }

  private:
    QImage& image_;
};

// Holds the QImage that QtImage's pixels refer to, made before them.
struct OwnedQImage {
    QImage owned;
};

// The backend's own images: a QImage of its own, painted with a QPainter.
class QtImage final : private OwnedQImage, public QImagePixels {
  public:
    QtImage(SizeI size, double ratio)
        : OwnedQImage{QImage(QSize(std::max(0, size.width), std::max(0, size.height)),
                             QImage::Format_ARGB32_Premultiplied)},
          QImagePixels(owned) {
        owned.setDevicePixelRatio(ratio);
    }
    std::unique_ptr<Painter> paint() override {
        if (owned.isNull()) return nullptr;
        return wrapOwned(std::make_unique<QPainter>(&owned));
    }
};

}  // namespace

std::unique_ptr<Image> makeImage(SizeI deviceSize, double ratio) {
    return std::make_unique<QtImage>(deviceSize, ratio);
}

const QImage* qtImage(const Image& image) {
    const auto* q = dynamic_cast<const QtImage*>(&image);
    return q ? &q->image() : nullptr;
}

std::unique_ptr<Image> wrapPixels(QImage& image) {
    return std::make_unique<QImagePixels>(image);
}

}  // namespace platform::qt
