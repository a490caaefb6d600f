// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QString>
#include <string>

#include "platform/qt/IconImage.h"

namespace {

// The window takes its icon from the resource, so these are the images the pupil sees.
QImage shipped(int size) {
    return QImage(QStringLiteral(":/icons/trivelle-%1.png").arg(size));
}

// Where a point of the logo, in sixths of its box, falls on an icon of the given size.
QPoint pixelAt(double u, double v, int size) {
    const double margin = size >= 32 ? 2.0 : 1.5;
    const double step = (size - 2 * margin) / 4.0;
    return {static_cast<int>(margin + (u - 1) * step), static_cast<int>(margin + (v - 1) * step)};
}

// 0 on the background colour, 1 on the stroke colour.
double strokeShare(QRgb c) {
    return double(qBlue(trivelle_icon::kBackground) - qBlue(c)) /
           double(qBlue(trivelle_icon::kBackground) - qBlue(trivelle_icon::kStroke));
}

class ShippedIcon : public testing::TestWithParam<int> {};

TEST_P(ShippedIcon, IsASquareOfSixteenColoursAtMost) {
    const int size = GetParam();
    const QImage image = shipped(size);
    ASSERT_FALSE(image.isNull()) << "missing from icons.qrc: trivelle-" << size << ".png";
    EXPECT_EQ(image.size(), QSize(size, size));
    QSet<QRgb> colours;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) colours.insert(image.pixel(x, y));
    EXPECT_LE(colours.size(), 16);
    EXPECT_TRUE(colours.contains(trivelle_icon::kBackground));
    EXPECT_TRUE(colours.contains(trivelle_icon::kStroke));
}

TEST_P(ShippedIcon, MatchesTheDrawingCode) {
    const int size = GetParam();
    const QImage drawn = trivelle_icon::draw(size).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(shipped(size).convertToFormat(QImage::Format_ARGB32), drawn)
        << "run src/icons/regenerate.sh and commit the images";
}

TEST_P(ShippedIcon, DrawsTheNineSegmentsOnTheBackground) {
    const int size = GetParam();
    const QImage image = shipped(size);
    ASSERT_FALSE(image.isNull());
    // The middle of each of the nine segments, in sixths of the logo box.
    const struct {
        double u, v;
    } onStroke[] = {{4, 1}, {3, 3}, {2, 5}, {3.5, 4.5}, {3.5, 3.5},
                    {3, 2}, {4, 4}, {5, 4}, {4.5, 2.5}};
    for (const auto& p : onStroke) {
        const QPoint at = pixelAt(p.u, p.v, size);
        EXPECT_GT(strokeShare(image.pixel(at)), 0.5)
            << "no stroke at (" << p.u << ", " << p.v << ")";
    }
    // Inside the outline, beside the open path, and the four corners: nothing drawn.
    const struct { double u, v; } empty[] = {{2, 2}, {1.5, 3}, {4.5, 3.2}, {3.4, 1.8}};
    for (const auto& p : empty)
        EXPECT_EQ(image.pixel(pixelAt(p.u, p.v, size)), trivelle_icon::kBackground)
            << "stroke at (" << p.u << ", " << p.v << ")";
    for (QPoint corner :
         {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        EXPECT_EQ(image.pixel(corner), trivelle_icon::kBackground);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShippedIcon, testing::Values(16, 32),
                         [](const testing::TestParamInfo<int>& row) {
                             return "px" + std::to_string(row.param);
                         });

// A web page asks for 192 and 512 pixels: the same drawing, strokes and margin scaled with it.
class LargeIcon : public testing::TestWithParam<int> {};

TEST_P(LargeIcon, ScalesTheDrawing) {
    const int size = GetParam();
    const trivelle_icon::IndexedImage icon = trivelle_icon::raster(size);
    ASSERT_EQ(icon.size, size);
    ASSERT_EQ(icon.pixels.size(), static_cast<std::size_t>(size * size));
    ASSERT_EQ(icon.palette.size(), static_cast<std::size_t>(trivelle_icon::kColours));
    const double margin = size / 16.0;
    const double step = (size - 2 * margin) / 4.0;
    const auto at = [&](double u, double v) {
        return icon.argb(static_cast<int>(margin + (u - 1) * step),
                         static_cast<int>(margin + (v - 1) * step));
    };
    const struct {
        double u, v;
    } onStroke[] = {{4, 1}, {3, 3}, {2, 5}, {3.5, 4.5}, {3.5, 3.5},
                    {3, 2}, {4, 4}, {5, 4}, {4.5, 2.5}};
    for (const auto& p : onStroke)
        EXPECT_EQ(at(p.u, p.v), trivelle_icon::kStroke) << "(" << p.u << ", " << p.v << ")";
    const struct { double u, v; } empty[] = {{2, 2}, {1.5, 3}, {4.5, 3.2}, {3.4, 1.8}};
    for (const auto& p : empty)
        EXPECT_EQ(at(p.u, p.v), trivelle_icon::kBackground) << "(" << p.u << ", " << p.v << ")";
    EXPECT_EQ(icon.argb(0, 0), trivelle_icon::kBackground);
    EXPECT_EQ(icon.argb(size - 1, size - 1), trivelle_icon::kBackground);
}

INSTANTIATE_TEST_SUITE_P(WebSizes, LargeIcon, testing::Values(192, 512),
                         [](const testing::TestParamInfo<int>& row) {
                             return "px" + std::to_string(row.param);
                         });

TEST(ScalableIcon, MatchesTheDrawingCode) {
    QFile file(QStringLiteral(":/icons/trivelle.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), trivelle_icon::svg());
}

TEST(ScalableIcon, UsesTheLogoColours) {
    const QByteArray svg = QByteArray::fromStdString(trivelle_icon::svg());
    EXPECT_TRUE(svg.contains("fill=\"#fffbf0\""));
    EXPECT_TRUE(svg.contains("stroke=\"#959dff\""));
    EXPECT_EQ(svg.count("<polyline"), 2);
    // Six and then three segments: seven and four points.
    EXPECT_TRUE(svg.contains("points=\"16,2 30,2 2,30 16,30 23,23 16,16 16,2\""));
    EXPECT_TRUE(svg.contains("points=\"16,16 30,30 30,16 23,9\""));
}

}  // namespace
