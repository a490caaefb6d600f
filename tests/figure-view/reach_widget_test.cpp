// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The hand's reach through the desktop widget: Qt's mouse, at whole pixels, on the figure host.

#include <gtest/gtest.h>

#include <QPointF>
#include <QTest>

#include "activities/FigureTexts.h"
#include "support/DesktopFigure.h"

namespace figure::view {
namespace {

QPointF toQ(PointF p) {
    return {p.x, p.y};
}

// The widget gives the mouse its reach.
TEST(ReachInTheWidget, AMouseRelease6PixelsFromTheMidpointSolvesActivity1) {
    desktop::FigureWindow widget;
    ASSERT_FALSE(widget.view().setFigureText(activities::activityFigureText(1)));
    widget.resize(630, 420);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.native()));
    const ViewMapping mapping = widget.mapping();
    const PointF m = mapping.toView(*widget.figure()->point("M"));
    const PointF i = mapping.toView(*widget.figure()->point("I"));
    QTest::mousePress(widget.native(), Qt::LeftButton, {}, toQ(m).toPoint());
    QTest::mouseMove(widget.native(), toQ((m + i) / 2).toPoint());
    QTest::mouseRelease(widget.native(), Qt::LeftButton, {}, toQ(i + PointF(6, 0)).toPoint());
    EXPECT_EQ(widget.view().variable("test"), 1);
}

}  // namespace
}  // namespace figure::view
