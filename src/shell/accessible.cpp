// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window stated for assistive technology (shell/Accessible.h), and what it does there.

#include "shell/Accessible.h"

#include <cmath>

#include "figure/view/FigureView.h"
#include "figure/view/Hand.h"
#include "printing/ReadableText.h"
#include "shell/Form1.h"

namespace shell {
namespace {

using platform::AccessibleItem;

// Keeps a statement of the window up to date for assistive technology and carries out what it asks
// in return. After a key, a press or release, or a gain of focus, Form1 has tell compare the
// window with what was last stated and send only the differences. In the other direction,
// accessibleFocused and accessibleActivated move the form's focus or run its click handlers, then
// state the result back. Both directions share the last values told, and the point names among
// them decide which places accessiblePlaces gives.
constexpr const char* kTableau = "Activités";
constexpr const char* kRéussie = "réussie";
constexpr const char* kPoints = "Points à déplacer";

bool dansLeTableau(const Form1& form, int index) {
    return index >= 0 && index < form.NombreDActivités();
}

}  // namespace

Accessible::Accessible(Form1& form, platform::Accessibility& accessibility)
    : form_(form), accessibility_(accessibility) {
    std::vector<std::string> numéros;
    // The captions are stated once, here; tellState later sends only the two flags of a number. A
    // new board therefore needs a new Accessible, which ChangeEnsemble makes.
    for (int i = 0; i < form_.NombreDActivités(); ++i)
        numéros.push_back(form_.LblNumAct(i).caption());
    accessibility_.setBoard(kTableau, numéros, kRéussie);
    accessibility_.setEvents(this);
}

Accessible::~Accessible() {
    accessibility_.setEvents(nullptr);
}

void Accessible::tell() {
    tellState();
    // State goes before focus, so that a point the focus names has already been listed.
    if (focusNow() != focus_) tellFocus();
}

// States the focus even when it equals the last one told, unlike tell: after a request from the
// other side, its focus may have moved while the program's stayed put.
void Accessible::tellFocus() {
    focus_ = focusNow();
    accessibility_.focus(*focus_);
}

void Accessible::tellState() {
    for (int i = 0; i < form_.NombreDActivités(); ++i) {
        // The green background is what counts as solved. The second flag marks the current
        // activity; NumAct starts at 1, so activity 3 is entry 2.
        const std::pair<bool, bool> état{form_.LblNumAct(i).backColor() == kCouleurRéussi,
                                         i == form_.NumAct - 1};
        auto& dit = board_[static_cast<std::size_t>(i)];
        if (dit == état) continue;
        dit = état;
        accessibility_.setBoardState(i, état.first, état.second);
    }
    const std::string consigne = printing::readableText(form_.ConsigneAffichée, false);
    if (instruction_ != consigne) {
        instruction_ = consigne;
        accessibility_.setInstruction(consigne);
    }
    const std::string résumé = printing::readableText(form_.RésuméAffiché, true);
    if (summary_ != résumé) {
        summary_ = résumé;
        accessibility_.setSummary(résumé);
    }
    const std::pair<std::string, bool> bouton{form_.CmdTest->caption(), form_.CmdTest->Visible()};
    if (test_ != bouton) {
        test_ = bouton;
        accessibility_.setTestButton(bouton.first, bouton.second);
    }
    // Names alone are compared: a point that moves keeps its name and causes no statement here.
    // Its position is worked out in accessiblePlaces.
    std::vector<std::string> points = form_.Figure(form_.NumAct).pointsMobiles();
    if (points_ != points) {
        points_ = std::move(points);
        accessibility_.setPoints(kPoints, *points_);
    }
}

AccessibleItem Accessible::focusNow() const {
    const std::optional<Arrêt> arrêt = form_.ArrêtAuClavier();
    if (!arrêt) return {};
    switch (arrêt->genre) {
        case Arrêt::Numéro:
            return {AccessibleItem::Kind::Board, arrêt->rang};
        case Arrêt::Point:
            // The figure held with no point chosen: nothing the mirror shows.
            if (arrêt->rang < 0) return {};
            return {AccessibleItem::Kind::Point, arrêt->rang};
        case Arrêt::Bouton:
            return {AccessibleItem::Kind::TestButton, 0};
    }
    return {};
}

void Accessible::accessibleFocused(AccessibleItem item) {
    switch (item.kind) {
        case AccessibleItem::Kind::Board:
            // The index comes from outside and DonneLeClavier does not check numbers, so it is
            // checked here: LblNumAct would throw on one out of range.
            if (dansLeTableau(form_, item.index)) form_.DonneLeClavier({Arrêt::Numéro, item.index});
            break;
        case AccessibleItem::Kind::TestButton:
            // A hidden button is no stop of the path, so it must not be given the keyboard.
            if (form_.CmdTest->Visible()) form_.DonneLeClavier({Arrêt::Bouton, 0});
            break;
        case AccessibleItem::Kind::Point:
            // Out of range gives nothing: DonneLeClavier checks the figure's points.
            form_.DonneLeClavier({Arrêt::Point, item.index});
            break;
        case AccessibleItem::Kind::None:
            break;
    }
    // Where the program's focus is, even if it could not follow: the two stay together.
    tellState();
    tellFocus();
}

void Accessible::accessibleActivated(AccessibleItem item) {
    switch (item.kind) {
        case AccessibleItem::Kind::Board:
            if (!dansLeTableau(form_, item.index)) break;
            form_.DonneLeClavier({Arrêt::Numéro, item.index});
            // Does nothing more when the number is already the current one: LblNumAct_Click
            // returns at once.
            form_.LblNumAct_Click(item.index);
            break;
        case AccessibleItem::Kind::TestButton:
            // The button is not given the focus first: its click hides it and moves the focus to
            // PictTab at once.
            if (form_.CmdTest->Visible()) form_.CmdTest_Click();
            break;
        case AccessibleItem::Kind::Point:
            form_.DonneLeClavier({Arrêt::Point, item.index});
            break;
        case AccessibleItem::Kind::None:
            break;
    }
    tellState();
    tellFocus();
}

platform::AccessiblePlaces Accessible::accessiblePlaces() const {
    platform::AccessiblePlaces lieux;
    // Hidden or not: what is shown is stated apart.
    for (int i = 0; i < 12; ++i) lieux.board.push_back(form_.LblNumAct(i).treeRect());
    lieux.instruction = form_.PictHypo->treeRect();
    lieux.summary = form_.PictDonc->treeRect();
    lieux.testButton = form_.CmdTest->treeRect();
    // The points as they were stated: a place for each name told.
    platform::FigureControl& hôte = form_.Figure(form_.NumAct);
    figure::view::FigureView& vue = hôte.vue();
    const graphics::RectI cadre = hôte.treeRect();
    const double portée = figure::view::hitTolerancePx(
        {static_cast<double>(cadre.width), static_cast<double>(cadre.height)}, false);
    // The side of a square centred on the point, rounded up to whole pixels. With a tolerance of
    // 7.5 the side is 15, and a point at x = 100 in a figure placed at 20 gets its left edge at 20
    // + 93 = 113.
    const int côté = static_cast<int>(std::ceil(2 * portée));
    for (const std::string& nom : points_.value_or(std::vector<std::string>{})) {
        const auto p = vue.figure() ? vue.figure()->point(nom) : std::nullopt;
        if (!p) {
            // A name without a position still takes an entry, since places and names are matched
            // by rank; skipping it would shift those of the points that follow.
            lieux.points.emplace_back();
            continue;
        }
        const graphics::PointF v = vue.mapping().toView(*p);
        lieux.points.push_back({cadre.x + static_cast<int>(std::lround(v.x - portée)),
                                cadre.y + static_cast<int>(std::lround(v.y - portée)), côté, côté});
    }
    return lieux;
}

// ---- Form1's side ----------------------------------------------------------------------------

void Form1::Décrit() {
    if (accessible_) accessible_->tell();
}

bool Form1::nativeKey(const platform::KeyEvent& event) {
    // The base class acts on the key first; described before that, the window would be stated as
    // it was.
    const bool utilisée = platform::Window::nativeKey(event);
    Décrit();
    return utilisée;
}

void Form1::nativePointer(const platform::PointerEvent& event) {
    platform::Window::nativePointer(event);
    // A move changes no focus and no text; a press or a release may (a button, a number).
    if (event.kind != platform::PointerEvent::Kind::Move) Décrit();
}

void Form1::nativeFocusChanged(bool in) {
    platform::Window::nativeFocusChanged(in);
    if (in && accessible_) {
        accessible_->tell();
        // tell skips a focus that has not changed, so it is stated again here whatever it was.
        accessible_->tellFocus();
    }
}

}  // namespace shell
