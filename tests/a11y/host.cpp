// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as main() starts it, for the screen reader's test: the same window over the Qt
// adapter, which also says on its first line where the pupil's hand must take M and leave it to
// solve activity 1 (the screen's pixels of M and of the midpoint of [AB]), since a screen reader
// is told no place in a figure.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <cstdio>

#include "figure/view/FigureView.h"
#include "platform/FigureControl.h"
#include "platform/qt/QtBackend.h"
#include "shell/Form1.h"
#include "support/DesktopInput.h"

namespace {

QPoint onScreen(platform::FigureControl& hôte, figure::Vec at) {
    const graphics::PointF local = hôte.view().mapping().toView(at);
    const QPointF inWindow = desktop::inWindow(hôte, QPointF(local.x, local.y));
    return desktop::surface(hôte)->mapToGlobal(inWindow.toPoint());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trivelle"));
    platform::installBackend(platform::qt::makeBackend());
    shell::Form1 form;
    form.Form_Load();
    QTimer::singleShot(0, [&form] {
        platform::FigureControl& hôte = form.Figure(1);
        const figure::Figure* figure = hôte.view().figure();
        const auto A = figure ? figure->point("A") : std::nullopt;
        const auto B = figure ? figure->point("B") : std::nullopt;
        const auto M = figure ? figure->point("M") : std::nullopt;
        if (!A || !B || !M) {
            std::puts("no figure");
        } else {
            const QPoint m = onScreen(hôte, *M);
            const QPoint milieu = onScreen(hôte, {(A->x + B->x) / 2, (A->y + B->y) / 2});
            std::printf("M %d %d milieu %d %d\n", m.x(), m.y(), milieu.x(), milieu.y());
        }
        std::fflush(stdout);
    });
    return QApplication::exec();
}
