// Writes the shipped icon files into a folder: trivelle-16.png, trivelle-32.png, trivelle.svg.
// Run by regenerate.sh; the committed files must match what it writes (tests/icons checks).
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdio>

#include "icons/TrivelleIconImage.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int size : {16, 32}) {
        const QString path = QStringLiteral("%1/trivelle-%2.png").arg(folder).arg(size);
        if (!trivelle_icon::draw(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    QFile svg(folder + QStringLiteral("/trivelle.svg"));
    if (!svg.open(QIODevice::WriteOnly) ||
        svg.write(QByteArray::fromStdString(trivelle_icon::svg())) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    return 0;
}
