// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shared checks for the printer tests: the expected prints and strokes are written as plain
// tables of positions worked out from the recording surface's metrics.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "printing/Printers.h"
#include "support/RecordingSurface.h"

namespace printing_test {

using testing_support::RecordingSurface;
using testing_support::StrokeOp;

// Positions are sums of a few single-precision terms; a hundredth of a twip is far below any
// fault worth catching and above the rounding of those sums.
inline constexpr float kTolerance = 0.01f;

struct At {
    std::string text;
    float x;
    float y;
    std::optional<float> fontSize = std::nullopt;
};

struct Stroke {
    float x1, y1, x2, y2;
    std::optional<platform::OleColor> color;
    StrokeOp::Start start = StrokeOp::Start::Given;
};

inline std::string shown(const std::string& text) {
    std::string copy;
    for (const char c : text) {
        if (c == '\r')
            copy += "\\r";
        else
            copy += c;
    }
    return copy;
}

inline void expectPrints(const RecordingSurface& box, const std::vector<At>& expected) {
    const auto prints = box.prints();
    ASSERT_EQ(prints.size(), expected.size()) << "printed: " << shown(box.printedText());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE("print #" + std::to_string(k) + " \"" + shown(expected[k].text) + "\"");
        EXPECT_EQ(prints[k].text, expected[k].text);
        EXPECT_NEAR(prints[k].x, expected[k].x, kTolerance);
        EXPECT_NEAR(prints[k].y, expected[k].y, kTolerance);
        if (expected[k].fontSize) {
            EXPECT_FLOAT_EQ(prints[k].fontSize, *expected[k].fontSize);
        }
    }
}

inline void expectStrokes(const RecordingSurface& box, const std::vector<Stroke>& expected) {
    const auto strokes = box.strokes();
    ASSERT_EQ(strokes.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE("stroke #" + std::to_string(k + 1));
        EXPECT_NEAR(strokes[k].x1, expected[k].x1, kTolerance);
        EXPECT_NEAR(strokes[k].y1, expected[k].y1, kTolerance);
        EXPECT_NEAR(strokes[k].x2, expected[k].x2, kTolerance);
        EXPECT_NEAR(strokes[k].y2, expected[k].y2, kTolerance);
        EXPECT_EQ(strokes[k].color, expected[k].color);
        EXPECT_EQ(strokes[k].start, expected[k].start);
    }
}

inline void expectPosition(const RecordingSurface& box, float x, float y) {
    EXPECT_NEAR(box.currentX(), x, kTolerance);
    EXPECT_NEAR(box.currentY(), y, kTolerance);
}

// One of the two printers, started on a new page, so that the marks they share run through the
// same tables.
struct PageStart {
    const char* name;
    std::function<void(RecordingSurface&, const std::string&, float)> print;
    double hatRise;  // in line heights
    platform::OleColor hatSide;
};

inline std::vector<PageStart> bothPrinters() {
    return {
        {"Consigne",
         [](RecordingSurface& box, const std::string& text, float size) {
             printing::EcritConsigne(box, text, size);
         },
         0.25, 0x00C0C0C0},
        {"Resume",
         [](RecordingSurface& box, const std::string& text, float size) {
             printing::EcritRésumé(box, text, 0, size);
         },
         0.225, 0x00C0A0A0},
    };
}

inline std::string printerName(const testing::TestParamInfo<PageStart>& info) {
    return info.param.name;
}

// Names a test of a table of cases that carry a name.
template <class Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

}  // namespace printing_test
