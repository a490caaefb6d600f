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
#include "platform/PaintResources.h"
#include "platform/qt/QtBackend.h"

namespace figurelab {

std::optional<std::string> renderFigure(const figure::view::Scene& scene,
                                        const figure::view::ViewMapping& mapping,
                                        graphics::SizeI size, std::string_view file) {
    QImage image(QSize(size.width, size.height), QImage::Format_ARGB32_Premultiplied);
    {
        static const std::unique_ptr<platform::Backend> backend = platform::qt::makeBackend();
        static platform::BackendResources resources(*backend);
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
