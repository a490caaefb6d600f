// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's design: its controls, their design-time properties and the wiring of their events.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "platform/Fonts.h"
#include "platform/Twips.h"
#include "platform/port/Backend.h"
#include "shell/Form1.h"

namespace shell {
namespace {

// The ring of the control that holds the keyboard: the board's own blue, that of its caption.
constexpr platform::OleColor kAnneauClavier = 0xC00000;

// Builds the window's controls, their starting properties and the wiring of their events, and
// rebuilds the board when another set replaces the first. pourLeTableau brings a set to between
// one and kActivitésMax activities; the constructor then makes the figures, and after them the
// frame with its labels, the boxes and the buttons. ChangeEnsemble deletes only the figures and
// labels, makes them again through the same two methods and restacks the controls that stayed.
// Activity n is entry n - 1 of both figures_ and labels_.
platform::CommandButton* boutonFenêtre(platform::Window* parent, const char* légende,
                                       const char* infoBulle) {
    auto* bouton = new platform::CommandButton(parent, platform::kWebdings);
    bouton->setCaption(légende);
    bouton->setToolTipText(infoBulle);
    bouton->setBackColor(0xE0E0E0);
    bouton->setFontSize(8.25f);
    bouton->setTop(0);
    return bouton;
}

// The board shows 1 to 12 activities: a set that could not be read at all holds one place that
// says why.
activities::Ensemble pourLeTableau(const activities::Ensemble& ensemble) {
    activities::Ensemble e = ensemble;
    if (e.activités.size() > activities::kActivitésMax)
        e.activités.resize(activities::kActivitésMax);
    // From here on the board has at least one activity. The constructor's Figure(1) and the
    // starting NumAct of 1 rely on it, since access to an empty vector through at() throws.
    if (e.activités.empty()) {
        activities::Activité placeVide;
        // The set's own error if it carries one, otherwise a general message.
        placeVide.erreur = e.erreur.value_or(activities::Erreur{0, {}, 0, "aucune activité"});
        e.activités.push_back(std::move(placeVide));
    }
    return e;
}

}  // namespace

Form1::Form1(std::shared_ptr<const platform::Screen> screen, LectureDesFigures lecture,
             const activities::Ensemble& ensemble)
    : platform::Window(std::move(screen)),
      EnsembleOuvert(pourLeTableau(ensemble)),
      finDuProgramme([] {
          // Flushes every open C output stream first, because _Exit ends the process without
          // running destructors or atexit handlers and need not flush anything itself.
          std::fflush(nullptr);
          std::_Exit(0);
      }),
      lecture_(lecture) {
    using platform::kComicSans;
    setCaption("Trivelle (1)");
    setBackColor(kFondFenêtre);
    setForeColor(kTexteFenêtre);
    setDesignFont(kComicSans, 8.25f);

    // Created first, so the board, the boxes and the buttons are never under a figure.
    CréeLesFigures();
    Figure(1).ZOrder();

    Frame1 = new platform::Frame(this, kComicSans);
    Frame1->setCaption("Activité");
    Frame1->setForeColor(0xC00000);
    Frame1->setBackColor(kFondFenêtre);
    CréeLesÉtiquettes();
    Frame1->mouseMoved = [this] { Frame1_MouseMove(); };

    CmdTest = new platform::CommandButton(this, kComicSans);
    CmdTest->setCaption("Tester à nouveau le dessin");
    CmdTest->setBackColor(0xFFCCC8);
    CmdTest->setFocusRingColor(kAnneauClavier);
    CmdTest->clicked = [this] { CmdTest_Click(); };

    PictHypo = new platform::PictureBox(this, kComicSans);
    PictHypo->setBorderStyle(0);
    PictHypo->setBackColor(kFondFenêtre);
    PictHypo->setForeColor(0xC00000);
    PictHypo->setAutoRedraw(true);

    PictDonc = new platform::PictureBox(this, kComicSans);
    PictDonc->setVisible(false);
    PictDonc->setBorderStyle(0);
    PictDonc->setBackColor(kFondFenêtre);
    PictDonc->setForeColor(0x800000);

    PictTab = new platform::PictureBox(this, platform::kSansSerif);
    PictTab->setVisible(false);
    PictTab->setBorderStyle(0);
    PictTab->setBackColor(kFondFenêtre);
    PictTab->setForeColor(platform::systemWindowTextColor());
    PictTab->setFontSize(8.25f);
    PictTab->setWidth(210);
    PictTab->setHeight(345);

    PictLogo = new platform::PictureBox(this, kComicSans);
    PictLogo->setBorderStyle(1);
    PictLogo->setBackColor(kFondFenêtre);
    PictLogo->setForeColor(0xFF9D95);

    CommandRéduire = boutonFenêtre(this, "0", " Réduire ");
    CommandAgrandir = boutonFenêtre(this, "1", "Agrandir");
    CommandFin = boutonFenêtre(this, "r", " Quitter ");
    CommandRéduire->clicked = [this] { CommandRéduire_Click(); };
    CommandAgrandir->clicked = [this] { CommandAgrandir_Click(); };
    CommandFin->clicked = [this] { CommandFin_Click(); };
    MontreLesBoutonsDeLaFenêtre();
}

Form1::~Form1() = default;

void Form1::CréeLesFigures() {
    const int nombre = static_cast<int>(EnsembleOuvert.activités.size());
    // One entry more than there are activities, so that an activity's number is its index: twelve
    // activities give 13 entries.
    NomDroite.assign(static_cast<std::size_t>(nombre) + 1, std::string());
    for (int i = 1; i <= nombre; ++i) {
        auto* figure = new platform::FigureControl(this);
        figures_.push_back(figure);
        figure->setToolTipText(" Clique sur la figure pour l'activer ");
        figure->affecter_textedelafigure = false;
        // Two digits: "01" to "12".
        figure->numero_provisoire_pour_imprimer = {char('0' + i / 10), char('0' + i % 10)};
        figure->version = "1.3.3";
        const std::string& texte = ActivitéDe(i).figure;
        if (lecture_ == LectureDesFigures::AuBesoin)
            figure->keepTextedelafigure(texte);
        else
            figure->setTextedelafigure(texte);
        figure->setVisible(i == 1);
    }
}

void Form1::CréeLesÉtiquettes() {
    for (int i = 0; i < static_cast<int>(EnsembleOuvert.activités.size()); ++i) {
        auto* label = new platform::Label(Frame1, platform::kComicSans);
        labels_.push_back(label);
        label->setCaption(std::to_string(i + 1));
        label->setAlignment(2);
        label->setBackColor(kFondFenêtre);
        label->setForeColor(kTexteFenêtre);
        // The border marks the current activity, which is the first at start; ChangeEnsemble moves
        // it when another one is current.
        label->setBorderStyle(i == 0 ? 1 : 0);
        label->setFocusRingColor(kAnneauClavier);
        label->setToolTipText(ActivitéDe(i + 1).infoBulle);
        // The index is captured by value, so each label keeps its own. It counts from 0, and
        // LblNumAct_Click adds 1 to get the activity's number.
        label->clicked = [this, i] { LblNumAct_Click(i); };
        label->mouseMoved = [this, i] { LblNumAct_MouseMove(i); };
    }
}

void Form1::ChangeEnsemble(const activities::Ensemble& ensemble) {
    // Takes the focus away from the labels and figures before they are deleted.
    PictTab->setFocus();
    for (platform::Label* label : labels_) delete label;
    for (platform::FigureControl* figure : figures_) delete figure;
    // Both lists must be emptied before the creation below, which only appends: pointers to
    // deleted controls would otherwise stay at the front and be found first.
    labels_.clear();
    figures_.clear();
    // Replaced before anything is created, since the number of controls, the figures' texts and
    // the labels' tooltips are all read from it.
    EnsembleOuvert = pourLeTableau(ensemble);
    CréeLesFigures();
    CréeLesÉtiquettes();
    // The figures under every other control, as the design stacks them.
    for (platform::Widget* w : std::initializer_list<platform::Widget*>{
             Frame1, CmdTest, PictHypo, PictDonc, PictTab, PictLogo, CommandRéduire,
             CommandAgrandir, CommandFin})
        w->raise();
    // Keeps the current activity where the new set has it, else takes the last one: with activity
    // 9 current and a set of 5, this gives 5. The result is at least 1, as pourLeTableau leaves no
    // set empty.
    NumAct = static_cast<std::int16_t>(std::min<int>(NumAct, NombreDActivités()));
    // Kept equal to NumAct, so ChangeExo sees no change pending; the loading is left to
    // Form_Resize below.
    ExoAffiché = NumAct;
    // CréeLesÉtiquettes has put the border on the first label; it goes to the current one, which
    // may be the same.
    LblNumAct(0).setBorderStyle(0);
    LblNumAct(NumAct - 1).setBorderStyle(1);
    // While FormeChargée is 0 only the first figure shows, as in the design. Afterwards all are
    // visible, and ZOrder brings forward the one in use.
    for (int i = 1; i <= NombreDActivités(); ++i) Figure(i).setVisible(FormeChargée != 0 || i == 1);
    Figure(NumAct).ZOrder();
    if (accessible_)
        accessible_ = std::make_unique<Accessible>(*this, *platform::backend().accessibility());
    // Lays the new board out and loads the current activity.
    if (FormeChargée != 0) Form_Resize();
}

}  // namespace shell
