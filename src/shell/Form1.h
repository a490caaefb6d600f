// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: every control, the form-level state and the procedures of the program. The
// procedures are spread over the files of shell/ by job (layout.cpp holds Form_Resize, loading.cpp
// holds ChargeExo, ...); the state stays here, in one object.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/ActivityReader.h"
#include "platform/CommandButton.h"
#include "platform/FigureControl.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/Window.h"
#include "shell/Accessible.h"
#include "shell/KeyboardPath.h"

namespace shell {

using platform::OleColor;

// Colours of the design and of the activity board, &H00BBGGRR.
inline constexpr OleColor kFondFenêtre = 0xF0FBFF;
inline constexpr OleColor kTexteFenêtre = 0x400000;
inline constexpr OleColor kCouleurSurvol = 0xFFCCC8;
inline constexpr OleColor kCouleurRéussi = 0xC0FFC0;
inline constexpr OleColor kCouleurEssayé = 0xE0E0E0;
inline constexpr OleColor kRougeChargement = 0x0000FF;

// When the figures' texts are read: all with the window, or each when something first needs its
// figure (the page, which shows its window before reading those it does not show).
enum class LectureDesFigures { AuDépart, AuBesoin };

class Form1 : public platform::Window {
  public:
    // The board holds the activities of `ensemble`, the twelve the program ships by default.
    explicit Form1(std::shared_ptr<const platform::Screen> screen = nullptr,
                   LectureDesFigures lecture = LectureDesFigures::AuDépart,
                   const activities::Ensemble& ensemble = activities::lesDouze());
    ~Form1() override;

    // Controls. Figure(1) to Figure(n) and LblNumAct(0) to LblNumAct(n - 1), as the design numbers
    // them, n being the number of activities of the board (12 for the twelve, at most 12).
    platform::FigureControl& Figure(int i) { return *figures_.at(static_cast<std::size_t>(i - 1)); }
    platform::Label& LblNumAct(int i) { return *labels_.at(static_cast<std::size_t>(i)); }
    platform::Frame* Frame1;
    platform::CommandButton* CmdTest;
    platform::PictureBox* PictHypo;
    platform::PictureBox* PictDonc;
    platform::PictureBox* PictTab;
    platform::PictureBox* PictLogo;
    platform::CommandButton* CommandRéduire;
    platform::CommandButton* CommandAgrandir;
    platform::CommandButton* CommandFin;

    // The activities of the board, as read from their files; activity n is entry n - 1.
    activities::Ensemble EnsembleOuvert;
    int NombreDActivités() const { return static_cast<int>(labels_.size()); }
    const activities::Activité& ActivitéDe(int n) const {
        return EnsembleOuvert.activités.at(static_cast<std::size_t>(n - 1));
    }

    // Form-level state.
    std::int16_t NumAct = 1;
    std::int16_t ExoAffiché = 1;
    float TaillePolice = 0;
    std::int16_t FormeChargée = 0;
    // Indexed 1 to n by activity number; entry 0 is never used.
    std::vector<std::string> NomDroite;
    // What the instruction and summary boxes show, marked up as they were printed.
    std::string ConsigneAffichée;
    std::string RésuméAffiché;

    // Event handlers.
    void Form_Load();
    void Form_Resize();
    void Form_MouseMove();
    void Frame1_MouseMove();
    void LblNumAct_Click(int Index);
    void LblNumAct_MouseMove(int Index);
    void CmdTest_Click();
    void CommandRéduire_Click();
    void CommandAgrandir_Click();
    void CommandFin_Click();
    // Tab or Shift+Tab, wherever the focus is.
    void Form_Tab(bool EnAvant);

    // Puts another set on the board in place of the one shown, keeping the window (an author's
    // file read again after a save): its activities start afresh, the current one stays current
    // where the set still has it.
    void ChangeEnsemble(const activities::Ensemble& ensemble);
    // Reads the set at `chemin` again each time it is saved, from the event loop, for as long as
    // the window lives.
    void SuisLeFichier(const std::filesystem::path& chemin);

    // Procedures.
    void ChangeExo();
    void ChargeExo();
    void CompleteExo();
    // Virtual so that a test can see what loading hands to the printers.
    virtual void EcritConsigne(const std::string& hypo);
    virtual void EcritRésumé(const std::string& conclusion, std::int16_t Reprise);
    void DessineLogo(float s);

    // The keyboard's path as it stands: the numbers, the points of the figure in front, the
    // test button while it is shown.
    std::vector<Arrêt> ArrêtsDuClavier();
    // The stop that holds the keyboard; the figure held with no point chosen stands before its
    // first point; none when the focus is on no stop.
    std::optional<Arrêt> ArrêtAuClavier();

    // Ending the program: at once, by default. A test puts its own in place to see it happen.
    std::function<void()> finDuProgramme;

  protected:
    void onResize() override { Form_Resize(); }
    void onMouseMove() override { Form_MouseMove(); }
    bool onTab(bool forward) override {
        Form_Tab(forward);
        return true;
    }
    // Any of them may move the focus or change what the window shows (shell/accessible.cpp).
    bool nativeKey(const platform::KeyEvent& event) override;
    void nativePointer(const platform::PointerEvent& event) override;
    void nativeFocusChanged(bool in) override;

  private:
    friend class Accessible;
    void RéinitialiseSurvol();
    // The figures and the board's labels of EnsembleOuvert.
    void CréeLesFigures();
    void CréeLesÉtiquettes();
    // The window's buttons that the platform leaves to the program.
    void MontreLesBoutonsDeLaFenêtre();
    // The maximise button's symbol and tooltip for the state the window is in.
    void SymboleDeLÉtat();
    void DonneLeClavier(const Arrêt& arrêt);
    // Tells assistive technology what changed, where the backend asks for it.
    void Décrit();

    // The last stop the path gave the keyboard to: from the focus box, or from any control off
    // the path, Tab goes on from there.
    std::optional<Arrêt> dernierArrêt_;

    LectureDesFigures lecture_;
    // Gone with the window: what the event loop runs for it afterwards does nothing.
    std::shared_ptr<int> vie_ = std::make_shared<int>(0);
    std::vector<platform::FigureControl*> figures_;
    std::vector<platform::Label*> labels_;
    // Null where the backend needs no statement of the window (the desktop's).
    std::unique_ptr<Accessible> accessible_;
};

}  // namespace shell
