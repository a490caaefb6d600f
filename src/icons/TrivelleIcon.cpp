// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons/TrivelleIcon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace trivelle_icon {
namespace {

struct Point {
    double x;
    double y;
};

// The logo's outline and its open path, in sixths of the logo box's width.
constexpr std::array<Point, 7> kOutline{{{3, 1}, {5, 1}, {1, 5}, {3, 5}, {4, 4}, {3, 3}, {3, 1}}};
constexpr std::array<Point, 4> kPath{{{3, 3}, {5, 5}, {5, 3}, {4, 2}}};

// The logo's square runs from 1 to 5 sixths; on the icon it fills all but a margin, chosen at 32
// pixels so that every corner falls on a pixel edge and the 2-pixel strokes stay sharp. Larger
// icons scale the 32-pixel drawing.
double margin(int size) {
    return size >= 32 ? size / 16.0 : 1.5;
}
double strokeWidth(int size) {
    return size >= 32 ? size / 16.0 : 1.25;
}

Point toPixels(Point p, int size) {
    const double m = margin(size);
    const double step = (size - 2 * m) / 4.0;
    return {m + (p.x - 1) * step, m + (p.y - 1) * step};
}

struct Segment {
    Point a;
    Point b;
};

double squaredDistance(Point p, const Segment& s) {
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const double t =
        std::clamp(((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    const double ex = p.x - (s.a.x + t * dx), ey = p.y - (s.a.y + t * dy);
    return ex * ex + ey * ey;
}

std::vector<Segment> segmentsInPixels(int size) {
    std::vector<Segment> segments;
    const auto add = [&](const auto& line) {
        for (std::size_t i = 1; i < line.size(); ++i)
            segments.push_back({toPixels(line[i - 1], size), toPixels(line[i], size)});
    };
    add(kOutline);
    add(kPath);
    return segments;
}

std::uint32_t blend(int level) {
    std::uint32_t out = 0xFF000000;
    for (int shift : {16, 8, 0}) {
        const int from = static_cast<int>((kBackground >> shift) & 0xFF);
        const int to = static_cast<int>((kStroke >> shift) & 0xFF);
        out |= static_cast<std::uint32_t>(from + (to - from) * level / (kColours - 1)) << shift;
    }
    return out;
}

// Shortest form of a coordinate, as the SVG has always been written: 16, 2.5.
std::string svgNumber(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

std::string polylineSvg(const auto& line) {
    std::string points;
    for (const Point& p : line) {
        const Point q = toPixels(p, 32);
        if (!points.empty()) points += ' ';
        points += svgNumber(q.x) + "," + svgNumber(q.y);
    }
    return "    <polyline points=\"" + points + "\"/>\n";
}

std::string hex(std::uint32_t argb) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06x", static_cast<unsigned>(argb & 0xFFFFFF));
    return buffer;
}

}  // namespace

IndexedImage raster(int size) {
    IndexedImage image;
    image.size = size;
    for (int level = 0; level < kColours; ++level) image.palette.push_back(blend(level));
    image.pixels.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));

    // Coverage of each pixel by the strokes, from a grid of samples, rounded to a palette level.
    // Only the segments that pass within reach of a pixel are sampled: the window draws its icon
    // at start-up, so this must stay well under a millisecond.
    constexpr int kSamples = 8;
    const double halfWidth = strokeWidth(size) / 2;
    const double reach = halfWidth + std::numbers::sqrt2 / 2;
    const std::vector<Segment> segments = segmentsInPixels(size);
    std::vector<const Segment*> near;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            near.clear();
            for (const Segment& segment : segments) {
                if (squaredDistance({x + 0.5, y + 0.5}, segment) <= reach * reach)
                    near.push_back(&segment);
            }
            int covered = 0;
            for (int sy = 0; sy < kSamples && !near.empty(); ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Point p{x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples};
                    covered += std::any_of(near.begin(), near.end(), [&](const Segment* segment) {
                        return squaredDistance(p, *segment) <= halfWidth * halfWidth;
                    });
                }
            }
            const int level =
                (covered * (kColours - 1) + kSamples * kSamples / 2) / (kSamples * kSamples);
            image.pixels[static_cast<std::size_t>(y * size + x)] = static_cast<std::uint8_t>(level);
        }
    }
    return image;
}

std::string svg() {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
           "viewBox=\"0 0 32 32\">\n"
           "  <rect width=\"32\" height=\"32\" fill=\"" +
           hex(kBackground) +
           "\"/>\n"
           "  <g fill=\"none\" stroke=\"" +
           hex(kStroke) + "\" stroke-width=\"" + svgNumber(strokeWidth(32)) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n" + polylineSvg(kOutline) +
           polylineSvg(kPath) + "  </g>\n</svg>\n";
}

}  // namespace trivelle_icon
