// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the shipped icon files into a folder: trivelle-16.png, trivelle-32.png, trivelle.svg.
// Run by regenerate.sh; the committed files must match what it writes (tests/icons checks).
// Given sizes, it writes trivelle-SIZE.png for those alone (the web site's 192 and 512).
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/qt/IconImage.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [SIZE...]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i) {
        char* end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        if (*end != '\0' || size < 1 || size > 4096) {
            std::fprintf(stderr, "not a size from 1 to 4096: %s\n", argv[i]);
            return 2;
        }
        sizes.push_back(static_cast<int>(size));
    }
    const bool shipped = sizes.empty();
    if (shipped) sizes = {16, 32};
    for (int size : sizes) {
        const QString path = QStringLiteral("%1/trivelle-%2.png").arg(folder).arg(size);
        if (!trivelle_icon::draw(size).save(path, "PNG", 0)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    if (!shipped) return 0;
    QFile svg(folder + QStringLiteral("/trivelle.svg"));
    if (!svg.open(QIODevice::WriteOnly) ||
        svg.write(QByteArray::fromStdString(trivelle_icon::svg())) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    return 0;
}
