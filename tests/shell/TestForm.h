// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Form1 on a screen of the test's choosing, with what loading hands to the printers recorded and
// the end of the program observed instead of carried out.

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Screen.h"
#include "shell/Form1.h"
#include "support/WindowInput.h"

namespace shell_tests {

struct Impression {
    enum Boîte { Consigne, Résumé };
    Boîte boîte;
    std::string texte;
    std::int16_t reprise = 0;
    bool operator==(const Impression&) const = default;
};

// Screens in pixels, at 15 twips a pixel; a desktop without a window manager cannot minimise.
inline std::shared_ptr<platform::FixedScreen> écran(int largeur, int hauteur,
                                                    bool peutRéduire = true) {
    return std::make_shared<platform::FixedScreen>(
        static_cast<float>(largeur) * 15.0f, static_cast<float>(hauteur) * 15.0f, peutRéduire);
}

class TestForm : public shell::Form1 {
  public:
    explicit TestForm(std::shared_ptr<const platform::Screen> screen,
                      shell::LectureDesFigures lecture = shell::LectureDesFigures::AuDépart,
                      const activities::Ensemble& ensemble = activities::lesDouze())
        : shell::Form1(std::move(screen), lecture, ensemble) {
        finDuProgramme = [this] { ++fins; };
    }
    // A board of a teacher's set.
    TestForm(int largeur, int hauteur, const activities::Ensemble& ensemble)
        : TestForm(écran(largeur, hauteur), shell::LectureDesFigures::AuDépart, ensemble) {}
    TestForm(int largeur, int hauteur,
             shell::LectureDesFigures lecture = shell::LectureDesFigures::AuDépart)
        : TestForm(écran(largeur, hauteur), lecture) {}

    void EcritConsigne(const std::string& hypo) override {
        impressions.push_back({Impression::Consigne, hypo, 0});
        texteÉtiquettePendantConsigne.push_back(LblNumAct(NumAct - 1).foreColor());
        shell::Form1::EcritConsigne(hypo);
    }
    void EcritRésumé(const std::string& conclusion, std::int16_t Reprise) override {
        impressions.push_back({Impression::Résumé, conclusion, Reprise});
        const float avant = PictDonc->currentY();
        shell::Form1::EcritRésumé(conclusion, Reprise);
        hauteursRésumé.push_back({avant, PictDonc->currentY()});
    }

    // Puts the window somewhere with the layout disabled, then enables it, as start-up does.
    void place(float left, float top, float width, float height) {
        FormeChargée = 0;
        setLeft(left);
        setTop(top);
        setWidth(width);
        setHeight(height);
        FormeChargée = 1;
    }

    // A window manager's frame, in pixels, in place of the platform's own.
    std::optional<platform::Margins> cadre;

    // Called each time part of the window is to be painted again, before the paint.
    std::function<void()> avantChaquePeinture;

    // Every text handed to the printers, in order.
    std::vector<Impression> impressions;
    // CurrentY of the summary box before and after each summary call.
    std::vector<std::pair<float, float>> hauteursRésumé;
    // The text colour of the current activity's label while its instruction is printed.
    std::vector<platform::OleColor> texteÉtiquettePendantConsigne;
    int fins = 0;

  protected:
    platform::Margins platformFrameMargins() const override {
        return cadre ? *cadre : shell::Form1::platformFrameMargins();
    }
    void requestPaint(const platform::RectI& treeArea) override {
        if (avantChaquePeinture) avantChaquePeinture();
        shell::Form1::requestPaint(treeArea);
    }
};

// The mouse at a point of a control (its own pixels), as the platform reports it to the window:
// a move with no button held, or a press or a release of the left button.
inline void envoieSouris(const platform::Widget* control, input::Kind kind,
                         platform::PointF at = {2, 2}) {
    input::pointer(*control, kind, at, kind == input::Kind::Move ? 0 : 1);
}

inline void clique(const platform::Widget* control) {
    envoieSouris(control, input::Kind::Press);
    envoieSouris(control, input::Kind::Release);
}

// The same click, queued: it runs when the next handler lets pending events run.
inline void cliqueEnAttente(const platform::Widget* control) {
    input::postClick(*control, {2, 2});
}

// Index of a figure in the stacking order of its siblings; the highest is in front.
inline std::ptrdiff_t rangDansLaPile(const platform::Widget* widget) {
    const auto& frères = widget->parentWidget()->childWidgets();
    return std::distance(frères.begin(), std::find(frères.begin(), frères.end(), widget));
}

}  // namespace shell_tests
