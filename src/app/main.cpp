// Trivelle: one window, twelve geometry activities.

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "app/icons/TrivelleIcon.h"
#include "shell/Form1.h"

int main(int argc, char** argv) {
    // Qt 6 scales to the screen's pixel ratio by itself; the picture boxes keep their images at
    // that ratio.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trivelle"));
    QApplication::setDesktopFileName(QStringLiteral("org.trivelle.Trivelle"));
    shell::Form1 form;
    QIcon icon;
    for (int size : {16, 32}) icon.addPixmap(QPixmap::fromImage(trivelle_icon::draw(size)));
    form.setWindowIcon(icon);
    form.Form_Load();
    return QApplication::exec();
}
