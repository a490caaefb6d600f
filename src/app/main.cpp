// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Trivelle: one window, twelve geometry activities, or a teacher's set of them.

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Display.h"
#include "platform/qt/IconImage.h"
#include "platform/qt/QtBackend.h"
#include "shell/CommandLine.h"
#include "shell/Form1.h"

namespace {

// What the toolkit says while it starts is held back: without a display it would end the program
// with its own advice, and the pupil's teacher needs one plain line instead.
struct MessageRetenu {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};
std::vector<MessageRetenu> messagesRetenus;
QtMessageHandler gestionnairePrécédent = nullptr;

void rendLesMessages();

void retiensLesMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && !app::displayAvailable()) {
        std::fputs(
            "trivelle : aucun affichage graphique n'a été trouvé, la fenêtre ne peut pas "
            "s'ouvrir.\n",
            stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    messagesRetenus.push_back({type, context.file ? context.file : "",
                               context.function ? context.function : "",
                               context.category ? context.category : "", context.line, text});
    // Another failure than a missing display: the toolkit's own words say more.
    if (type == QtFatalMsg) rendLesMessages();
}

// The messages held back while the toolkit started, in their order.
void rendLesMessages() {
    qInstallMessageHandler(gestionnairePrécédent);
    for (const MessageRetenu& m : messagesRetenus) {
        const QMessageLogContext contexte(m.file.c_str(), m.line, m.function.c_str(),
                                          m.category.c_str());
        gestionnairePrécédent(m.type, contexte, m.text);
    }
    messagesRetenus.clear();
}

}  // namespace

int main(int argc, char** argv) {
    // Before the toolkit, which needs a display: the help needs none.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") break;
        if (a == "-h" || a == "--help" || a == "--aide") {
            std::fputs(shell::kAide, stdout);
            return 0;
        }
    }
    gestionnairePrécédent = qInstallMessageHandler(retiensLesMessages);
    // Qt 6 scales to the screen's pixel ratio by itself; the picture boxes keep their images at
    // that ratio.
    QApplication application(argc, argv);
    rendLesMessages();
    // The toolkit has taken its own options out of argv.
    const shell::LigneDeCommande ligne =
        shell::litLaLigneDeCommande(std::vector<std::string>(argv + 1, argv + argc));
    if (!ligne.erreur.empty()) {
        std::fprintf(stderr, "trivelle : %s\n", ligne.erreur.c_str());
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("Trivelle"));
    QApplication::setDesktopFileName(QStringLiteral("org.trivelle.Trivelle"));
    platform::installBackend(platform::qt::makeBackend());
    // Every window of the application takes it, the one the program opens first among them.
    QIcon icon;
    for (int size : {16, 32}) icon.addPixmap(QPixmap::fromImage(trivelle_icon::draw(size)));
    QApplication::setWindowIcon(icon);
    // A set that cannot be read opens all the same: the window says where and why.
    shell::Form1 form(nullptr, shell::LectureDesFigures::AuDépart, shell::ensembleDe(ligne));
    form.Form_Load();
    if (ligne.suivre) form.SuisLeFichier(*ligne.chemin);
    return QApplication::exec();
}
