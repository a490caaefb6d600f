// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// `render` on the desktop adapter, which measures the names and writes the PNG file.
#include <QImage>
#include <QPainter>
#include <QString>

#include "figure-lab/Render.h"
#include "figure/view/Painter.h"
#include "platform/qt/QtBackend.h"

namespace figurelab {
namespace {

class QtResources final : public figure::view::PaintResources {
  public:
    const graphics::FontMetrics& metrics(const graphics::FontSpec& font) override {
        return backend_->metrics(font);
    }
    std::unique_ptr<graphics::Image> createImage(graphics::SizeI device, double ratio) override {
        return backend_->createImage(device, ratio);
    }

  private:
    std::unique_ptr<platform::Backend> backend_ = platform::qt::makeBackend();
};

// The picture to save, its pixels taking the strokes directly.
class QImagePixels final : public graphics::Image {
  public:
    explicit QImagePixels(QImage& image) : image_(image) {}
    graphics::SizeI deviceSize() const override { return {image_.width(), image_.height()}; }
    double ratio() const override { return image_.devicePixelRatio(); }
    std::uint32_t* pixels() override { return reinterpret_cast<std::uint32_t*>(image_.bits()); }
    const std::uint32_t* pixels() const override {
        return reinterpret_cast<const std::uint32_t*>(image_.constBits());
    }
    int stride() const override { return static_cast<int>(image_.bytesPerLine() / 4); }
    std::unique_ptr<graphics::Painter> paint() override { return nullptr; }

  private:
    QImage& image_;
};

}  // namespace

std::optional<std::string> renderFigure(const figure::view::Scene& scene,
                                        const figure::view::ViewMapping& mapping,
                                        graphics::SizeI size, std::string_view file) {
    QImage image(QSize(size.width, size.height), QImage::Format_ARGB32_Premultiplied);
    {
        static QtResources resources;
        QPainter painter(&image);
        QImagePixels pixels(image);
        figure::view::paintScene(*platform::qt::wrap(painter), resources, scene, mapping, {},
                                 &pixels);
    }
    const QString path = QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
    if (!image.save(path, "PNG")) return "cannot write " + std::string(file);
    return std::nullopt;
}

}  // namespace figurelab
