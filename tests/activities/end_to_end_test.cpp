// The pupil's whole road in the real window, offscreen: drag a point with the mouse, press the
// test button, see the activity solved; fail another one and leave it.

#include <gtest/gtest.h>

#include "activities/ActivityTexts.h"
#include "figure/view/FigureWidget.h"
#include "shell/TestForm.h"

namespace {

using shell_tests::Impression;
using shell_tests::TestForm;

void souris(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, widget->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Drags the named point onto the target with the mouse, in a few steps as a hand would.
void glisse(figure::view::FigureWidget& vue, const char* point, figure::Vec cible) {
    const auto départ = vue.figure()->point(point);
    ASSERT_TRUE(départ.has_value()) << point;
    const QPointF de = vue.mapping().toView(*départ);
    const QPointF à = vue.mapping().toView(cible);
    souris(&vue, QEvent::MouseButtonPress, de, Qt::LeftButton);
    for (int i = 1; i <= 8; ++i)
        souris(&vue, QEvent::MouseMove, de + (à - de) * (i / 8.0), Qt::LeftButton);
    souris(&vue, QEvent::MouseButtonRelease, à, Qt::NoButton);
}

TEST(EndToEnd, DraggingMOntoTheMidpointSolvesActivity1) {
    TestForm form(platform::Screen::system());
    form.Form_Load();
    figure::view::FigureWidget& vue = form.Figure(1).widget();
    ASSERT_NE(vue.figure(), nullptr);
    const auto A = vue.figure()->point("A");
    const auto B = vue.figure()->point("B");
    ASSERT_TRUE(A && B);
    const figure::Vec milieu{(A->x + B->x) / 2, (A->y + B->y) / 2};

    glisse(vue, "M", milieu);
    const auto M = vue.figure()->point("M");
    ASSERT_TRUE(M.has_value());
    EXPECT_NEAR(M->x, milieu.x, 0.05);
    EXPECT_NEAR(M->y, milieu.y, 0.05);

    form.impressions.clear();
    shell_tests::clique(form.CmdTest);
    EXPECT_EQ(form.LblNumAct(0).backColor(), 0xC0FFC0u);
    EXPECT_FALSE(form.CmdTest->Visible());
    EXPECT_TRUE(form.PictDonc->Visible());
    const activities::TextesActivité& t = activities::textesActivité(1);
    const std::vector<Impression> attendues = {
        {Impression::Résumé, QString(), 0},
        {Impression::Résumé, t.résumé[0].texte, 0},
        {Impression::Résumé, t.résumé[1].texte, -1},
        {Impression::Résumé, t.résumé[2].texte, -1},
        {Impression::Consigne, QStringLiteral("Milieu d'un segment"), 0}};
    EXPECT_EQ(form.impressions, attendues);

    // The completed figure holds M on the midpoint and no longer lets it be dragged.
    const auto tenu = vue.figure()->point("M");
    glisse(vue, "M", figure::Vec{milieu.x + 1, milieu.y + 1});
    const auto après = vue.figure()->point("M");
    ASSERT_TRUE(tenu && après);
    EXPECT_NEAR(après->x, tenu->x, 1e-9);
    EXPECT_NEAR(après->y, tenu->y, 1e-9);
}

TEST(EndToEnd, AFailedActivityIsGreyOnceThePupilLeavesIt) {
    TestForm form(platform::Screen::system());
    form.Form_Load();
    shell_tests::clique(&form.LblNumAct(7));
    shell_tests::clique(form.CmdTest);
    EXPECT_EQ(form.CmdTest->caption(), QStringLiteral("Tester à nouveau le dessin"));
    EXPECT_TRUE(form.CmdTest->Visible());
    EXPECT_EQ(form.LblNumAct(7).backColor(), shell::kFondFenêtre);
    shell_tests::clique(&form.LblNumAct(1));
    EXPECT_EQ(form.LblNumAct(7).backColor(), shell::kCouleurEssayé);
    EXPECT_EQ(form.CmdTest->caption(), QStringLiteral("Tester le dessin"));
}

}  // namespace
