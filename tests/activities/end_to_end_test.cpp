// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's whole road in the real window, through the port: drag a point with the mouse, press
// the test button, see the activity solved; fail another one and leave it.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "activities/ActivityReader.h"
#include "platform/FigureControl.h"
#include "shell/TestForm.h"
#include "support/WindowInput.h"

namespace {

using shell_tests::Impression;
using shell_tests::TestForm;

// The left button pressed at `de`, moved to `à` in a few steps as a hand would, released there.
void glisseDe(const platform::FigureControl& hôte, graphics::PointF de, graphics::PointF à) {
    input::pointer(hôte, input::Kind::Press, de);
    for (int i = 1; i <= 8; ++i) {
        const double t = i / 8.0;
        input::pointer(hôte, input::Kind::Move, {de.x + (à.x - de.x) * t, de.y + (à.y - de.y) * t},
                       0, 1);
    }
    input::pointer(hôte, input::Kind::Release, à);
}

// Drags the named point onto the target with the mouse, in a few steps as a hand would.
void glisse(platform::FigureControl& hôte, const char* point, figure::Vec cible) {
    figure::view::FigureView& vue = hôte.vue();
    const auto départ = vue.figure()->point(point);
    ASSERT_TRUE(départ.has_value()) << point;
    const graphics::PointF d = vue.mapping().toView(*départ);
    const graphics::PointF c = vue.mapping().toView(cible);
    glisseDe(hôte, d, c);
}

TEST(EndToEnd, DraggingMOntoTheMidpointSolvesActivity1) {
    TestForm form(platform::Screen::system());
    form.Form_Load();
    platform::FigureControl& hôte = form.Figure(1);
    figure::view::FigureView& vue = hôte.vue();
    ASSERT_NE(vue.figure(), nullptr);
    const auto A = vue.figure()->point("A");
    const auto B = vue.figure()->point("B");
    ASSERT_TRUE(A && B);
    const figure::Vec milieu{(A->x + B->x) / 2, (A->y + B->y) / 2};

    glisse(hôte, "M", milieu);
    const auto M = vue.figure()->point("M");
    ASSERT_TRUE(M.has_value());
    EXPECT_NEAR(M->x, milieu.x, 0.05);
    EXPECT_NEAR(M->y, milieu.y, 0.05);

    form.impressions.clear();
    shell_tests::clique(form.CmdTest);
    EXPECT_EQ(form.LblNumAct(0).backColor(), 0xC0FFC0u);
    EXPECT_FALSE(form.CmdTest->Visible());
    EXPECT_TRUE(form.PictDonc->Visible());
    const activities::Activité& t = activities::lesDouze().activités[0];
    const std::vector<Impression> attendues = {{Impression::Résumé, std::string(), 0},
                                               {Impression::Résumé, t.résumé[0], 0},
                                               {Impression::Résumé, t.résumé[1], -1},
                                               {Impression::Résumé, t.résumé[2], -1},
                                               {Impression::Consigne, "Milieu d'un segment", 0}};
    EXPECT_EQ(form.impressions, attendues);

    // The completed figure holds M on the midpoint and no longer lets it be dragged.
    const auto tenu = vue.figure()->point("M");
    glisse(hôte, "M", figure::Vec{milieu.x + 1, milieu.y + 1});
    const auto après = vue.figure()->point("M");
    ASSERT_TRUE(tenu && après);
    EXPECT_NEAR(après->x, tenu->x, 1e-9);
    EXPECT_NEAR(après->y, tenu->y, 1e-9);
}

// A press at one place of the figure and a release at another, in figure coordinates.
void geste(platform::FigureControl& hôte, figure::Vec de, figure::Vec à) {
    const figure::view::FigureView& vue = hôte.vue();
    const graphics::PointF d = vue.mapping().toView(de);
    const graphics::PointF a = vue.mapping().toView(à);
    glisseDe(hôte, d, a);
}

// A letter typed in the window, which gives it to the control holding the keyboard.
void touche(const platform::Widget& contrôle, const char* lettre) {
    input::type(contrôle, lettre);
}

struct Verrou {
    int activité;
    std::vector<std::array<double, 4>> solution;  // the pupil's drags that solve it
    std::vector<const char*> saisis;  // where the pupil grabs, hidden points' places included
    std::vector<const char*> tenus;   // what the summary speaks of: no grab or R may move them
    std::vector<const char*> cachés;  // hidden once solved
    const char* mobile;               // still movable by design, the summary staying true; or null
};

class SolvedFigure : public ::testing::TestWithParam<Verrou> {};

TEST_P(SolvedFigure, StaysAsItsSummarySaysWhateverThePupilDoes) {
    const Verrou& v = GetParam();
    TestForm form(platform::Screen::system());
    form.Form_Load();
    shell_tests::clique(&form.LblNumAct(v.activité - 1));
    platform::FigureControl& hôte = form.Figure(v.activité);
    figure::view::FigureView& vue = hôte.vue();
    ASSERT_NE(vue.figure(), nullptr);
    for (const auto& g : v.solution) geste(hôte, {g[0], g[1]}, {g[2], g[3]});
    ASSERT_EQ(vue.figure()->number("test"), 1.0);
    shell_tests::clique(form.CmdTest);
    ASSERT_EQ(form.LblNumAct(v.activité - 1).backColor(), shell::kCouleurRéussi);

    for (const char* nom : v.cachés) EXPECT_FALSE(vue.figure()->isDrawn(nom)) << nom;
    auto positions = [&](const std::vector<const char*>& noms) {
        std::vector<figure::Vec> p;
        for (const char* nom : noms) p.push_back(vue.figure()->point(nom).value());
        return p;
    };
    auto restent = [&](const std::vector<const char*>& noms, const std::vector<figure::Vec>& avant,
                       const char* après) {
        const std::vector<figure::Vec> maintenant = positions(noms);
        for (std::size_t i = 0; i < noms.size(); ++i) {
            EXPECT_NEAR(maintenant[i].x, avant[i].x, 1e-9) << noms[i] << " after " << après;
            EXPECT_NEAR(maintenant[i].y, avant[i].y, 1e-9) << noms[i] << " after " << après;
        }
    };
    const std::vector<figure::Vec> tenus = positions(v.tenus), cachés = positions(v.cachés);
    for (const char* nom : v.saisis) {
        const figure::Vec p = vue.figure()->point(nom).value();
        geste(hôte, p, {p.x + 1.5, p.y - 1.2});
        restent(v.tenus, tenus, nom);
        restent(v.cachés, cachés, nom);  // a hidden point is not to be dragged either
    }
    // R may put back a hidden driver, never what the summary speaks of.
    touche(hôte, "r");
    restent(v.tenus, tenus, "R");

    if (v.mobile) {
        const figure::Vec p = vue.figure()->point(v.mobile).value();
        geste(hôte, p, {p.x + 0.5, p.y - 0.3});
        const figure::Vec q = vue.figure()->point(v.mobile).value();
        EXPECT_GT(std::hypot(q.x - p.x, q.y - p.y), 0.1) << v.mobile << " still moves";
        EXPECT_EQ(vue.figure()->number("test"), 1.0) << "and the drawing stays right";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Activities, SolvedFigure,
    ::testing::Values(Verrou{7,
                             {{-6.02686554466, 3.65390415104, -6.96, -0.06},
                              {-5.703139601, -0.076525734303, -5.9, -0.72}},
                             {"M", "M0", "N0"},  // not N: it sits on B, which stays movable
                             {"M", "N", "H"},
                             {"M", "N", "M0", "N0"},
                             nullptr},
                      Verrou{9,
                             {{-3.48458714194, 0.328104328258, 0.03, 3.49},
                              {0.999999954138, 3.50030286029, 0.02, 2.5}},
                             {"M", "N"},
                             {"M", "N", "M01", "N01"},
                             {},
                             nullptr},
                      Verrou{
                          12, {{2.5172815642, 3.10858384583, 1.70, 3.62}}, {"N"}, {"N"}, {}, "M"}),
    [](const auto& essai) { return "activity" + std::to_string(essai.param.activité); });

TEST(EndToEnd, AFailedActivityIsGreyOnceThePupilLeavesIt) {
    TestForm form(platform::Screen::system());
    form.Form_Load();
    shell_tests::clique(&form.LblNumAct(7));
    shell_tests::clique(form.CmdTest);
    EXPECT_EQ(form.CmdTest->caption(), "Tester à nouveau le dessin");
    EXPECT_TRUE(form.CmdTest->Visible());
    EXPECT_EQ(form.LblNumAct(7).backColor(), shell::kFondFenêtre);
    shell_tests::clique(&form.LblNumAct(1));
    EXPECT_EQ(form.LblNumAct(7).backColor(), shell::kCouleurEssayé);
    EXPECT_EQ(form.CmdTest->caption(), "Tester le dessin");
}

}  // namespace

namespace {

// The gestures of an activity's intended solution: the "mouse" lines of the first of its checks.
std::vector<std::array<double, 4>> gestesDeLaSolution(const activities::Activité& a) {
    std::vector<std::array<double, 4>> gestes;
    for (const std::string& ligne : a.vérification) {
        if (ligne.starts_with("figure:") && !gestes.empty()) break;
        // Read with a point whatever the C locale: the desktop's toolkit sets the user's.
        std::istringstream mots(ligne);
        mots.imbue(std::locale::classic());
        std::string chevron, souris;
        std::array<double, 4> g{};
        if (mots >> chevron >> souris >> g[0] >> g[1] >> g[2] >> g[3] && chevron == ">" &&
            souris == "mouse")
            gestes.push_back(g);
    }
    return gestes;
}

// The example activities a teacher could take as models, opened as a set: each solves in the
// window as a pupil solves it, by the gestures its author wrote for it.
TEST(EndToEnd, TheExampleActivitiesSolveInTheWindow) {
    const activities::Ensemble exemples =
        activities::litChemin(std::filesystem::path(TRIVELLE_TEST_SOURCE_DIR) / "examples");
    ASSERT_TRUE(exemples.erreurs().empty()) << exemples.erreurs().front().texte();
    ASSERT_EQ(exemples.activités.size(), 3u);
    TestForm form(1920, 1080, exemples);
    form.Form_Load();
    ASSERT_EQ(form.NombreDActivités(), 3);
    for (int n = 1; n <= 3; ++n) {
        if (n > 1) shell_tests::clique(&form.LblNumAct(n - 1));
        ASSERT_EQ(form.NumAct, n);
        const auto gestes = gestesDeLaSolution(exemples.activités[n - 1]);
        ASSERT_FALSE(gestes.empty()) << n;
        for (const auto& g : gestes) geste(form.Figure(n), {g[0], g[1]}, {g[2], g[3]});
        shell_tests::clique(form.CmdTest);
        EXPECT_EQ(form.LblNumAct(n - 1).backColor(), shell::kCouleurRéussi)
            << exemples.activités[n - 1].titre;
        EXPECT_EQ(form.ConsigneAffichée, exemples.activités[n - 1].titre);
    }
}

}  // namespace
