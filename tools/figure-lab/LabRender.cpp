// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// `render` on the desktop adapter, which measures the names and writes the PNG file.
#include <QImage>
#include <QPainter>
#include <QString>

#include "figure-lab/Render.h"
#include "figure/lang/text.h"
#include "figure/view/ScenePainter.h"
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

}  // namespace

std::optional<std::string> renderFigure(const figure::view::Scene& scene,
                                        const figure::view::ViewMapping& mapping,
                                        graphics::SizeI size, std::string_view file) {
    QImage image(QSize(size.width, size.height), QImage::Format_ARGB32_Premultiplied);
    {
        static QtResources resources;
        QPainter painter(&image);
        // The picture to save, its pixels taking the strokes directly.
        const std::unique_ptr<graphics::Image> pixels = platform::qt::wrapPixels(image);
        figure::view::paintScene(*platform::qt::wrap(painter), resources, scene, mapping, {},
                                 pixels.get());
    }
    const QString path = QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
    if (!image.save(path, "PNG")) return "impossible d'écrire " + figure::lang::quote(file);
    return std::nullopt;
}

}  // namespace figurelab
