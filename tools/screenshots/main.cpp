// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// trivelle-screenshots DIR: opens the real window, photographs each activity as it opens
// (DIR/unsolved-NN.png), then solves each one with the pupil's mouse, presses "Tester le dessin"
// and photographs the completed figure and its summary (DIR/solved-NN.png). The pictures are
// grabbed from the screen, so run it on a real display, e.g.
//   xvfb-run -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb trivelle-screenshots
//   docs/screenshots
// It exits 1 when a drawing does not come out right or the test does not pass.
// With --against REFDIR it also compares each picture with REFDIR's, pixel for pixel, and exits 1
// when one differs: the desktop's own look test.

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/FigureControl.h"
#include "platform/qt/QtBackend.h"
#include "shell/Form1.h"

namespace {

// One movement of the pupil's hand, in figure coordinates: a press at `from`, a release at `to`.
struct Geste {
    double x1, y1, x2, y2;
};

// Right drawings, made as the scenario files make them from the figures' first state.
const std::array<std::vector<Geste>, 12> kSolutions = {{
    {{-2.53293488658, 3.16343154754, -1.89, 0.03}},
    {{-0.8, 6, -3.75, 6}, {-2.89275346765, 5.50128363467, -3.36, 5.1}},
    {{-4.19732661555, 2.19845257167, -3.8, 0.57}, {-2.78876470849, 0.564293807856, -2.87, 0.95}},
    {{-2.8260481541, 4.69948027541, -1.21, 4.72}, {0.05, 4.69948027541, -1.18, 3.44}},
    {{-1.70017373424, 3.35609156399, -5.2992683696, -2.5866966805},
     {-4.0577749565, -2.5685959076, -4.19, -2.05}},
    {{-2.8260481541, 4.69948027541, -4.641457021, 1.5770985808},
     {-3.3993051411, 1.5587027386, -3.51, 1.06}},
    {{-6.02686554466, 3.65390415104, -6.96, -0.06}, {-5.703139601, -0.076525734303, -5.9, -0.72}},
    {{-3.93826972917, 2.7, 0.13, 2.7}, {1.11251447924, 2.7, 0.35, 1.74}},
    {{-3.48458714194, 0.328104328258, 0.03, 3.49}, {0.999999954138, 3.50030286029, 0.02, 2.5}},
    {{-1.14258699718, 0.67148260056, -1.535, 1.6326},
     {-1.14258699718, -0.32851739944, -0.19, -0.14}},
    {{0.63736756673, 1.31116495242, 1.98, 2.77},
     {4.8394973063, 3.2690653883, 3.6308494995, 0.37089772462}},
    {{2.5172815642, 3.10858384583, 1.70, 3.62}},
}};

// The mouse at a point of a control, through its window's one native widget.
void souris(platform::Widget& contrôle, QEvent::Type type, QPointF at) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    auto& fenêtre = dynamic_cast<platform::Window&>(*contrôle.tree());
    QWidget* natif = platform::qt::nativeWidget(fenêtre.nativeWindow());
    const platform::PointI origine = contrôle.mapToTree({0, 0});
    const QPointF dansLaFenêtre = at + QPointF(origine.x, origine.y);
    QMouseEvent event(type, dansLaFenêtre, natif->mapToGlobal(dansLaFenêtre), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(natif, &event);
}

void clique(platform::Widget* contrôle) {
    souris(*contrôle, QEvent::MouseButtonPress, QPointF(2, 2));
    souris(*contrôle, QEvent::MouseButtonRelease, QPointF(2, 2));
}

// Lets the window paint and the display server catch up before the picture.
void attends(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void geste(platform::FigureControl& hôte, const Geste& g) {
    const figure::view::FigureView& vue = hôte.vue();
    const graphics::PointF p = vue.mapping().toView(figure::Vec{g.x1, g.y1});
    const graphics::PointF q = vue.mapping().toView(figure::Vec{g.x2, g.y2});
    const QPointF de(p.x, p.y);
    const QPointF à(q.x, q.y);
    souris(hôte, QEvent::MouseButtonPress, de);
    for (int i = 1; i <= 8; ++i) souris(hôte, QEvent::MouseMove, de + (à - de) * (i / 8.0));
    souris(hôte, QEvent::MouseButtonRelease, à);
}

QImage écran() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

long pixelsDifférents(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return static_cast<long>(a.width()) * a.height() + 1;
    long n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) n += la[x] != lb[x];
    }
    return n;
}

// The picture, compared with the reference when there is one. A loaded machine may grab before
// the last paint has reached the display server, so a differing picture is taken again a few
// times: a fault never settles on the reference, a late paint does.
bool photographie(const QString& fichier, const QString& référence) {
    attends(400);
    QImage image = écran();
    if (!référence.isEmpty()) {
        const QImage attendue = QImage(référence).convertToFormat(QImage::Format_RGB32);
        long écart = pixelsDifférents(image, attendue);
        for (int essai = 0; écart != 0 && essai < 5; ++essai) {
            attends(600);
            image = écran();
            écart = pixelsDifférents(image, attendue);
        }
        if (écart != 0) {
            std::fprintf(stderr, "%s: %ld pixels differ from %s\n", qPrintable(fichier), écart,
                         qPrintable(référence));
            image.save(fichier);
            return false;
        }
    }
    if (image.isNull() || !image.save(fichier)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(fichier));
        return false;
    }
    std::printf("%s\n", qPrintable(fichier));
    return true;
}

QString nom(const QString& dossier, const char* état, int n) {
    return QStringLiteral("%1/%2-%3.png")
        .arg(dossier, QLatin1String(état))
        .arg(n, 2, 10, QChar('0'));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::installBackend(platform::qt::makeBackend());
    const bool compare = argc == 4 && std::string_view(argv[2]) == "--against";
    if (argc != 2 && !compare) {
        std::fprintf(stderr, "usage: trivelle-screenshots DIR [--against REFDIR]\n");
        return 2;
    }
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    const QString références = compare ? QString::fromLocal8Bit(argv[3]) : QString();
    const auto référence = [&](const char* état, int n) {
        return compare ? nom(références, état, n) : QString();
    };
    shell::Form1 form;
    form.Form_Load();
    attends(1000);

    bool bon = true;
    for (int n = 1; n <= 12; ++n) {
        clique(&form.LblNumAct(n - 1));
        bon = photographie(nom(dossier, "unsolved", n), référence("unsolved", n)) && bon;
    }
    for (int n = 1; n <= 12; ++n) {
        clique(&form.LblNumAct(n - 1));
        platform::FigureControl& hôte = form.Figure(n);
        for (const Geste& g : kSolutions[static_cast<std::size_t>(n - 1)]) geste(hôte, g);
        const std::optional<double> test = hôte.vue().figure()->number("test");
        if (!test || *test != 1) {
            std::fprintf(stderr, "activity %d: the drawing is not right (test = %g)\n", n,
                         test ? *test : -1.0);
            bon = false;
        }
        clique(form.CmdTest);
        if (form.LblNumAct(n - 1).backColor() != shell::kCouleurRéussi) {
            std::fprintf(stderr, "activity %d: the test did not pass\n", n);
            bon = false;
        }
        bon = photographie(nom(dossier, "solved", n), référence("solved", n)) && bon;
    }
    return bon ? 0 : 1;
}
