// The real window, offscreen: a click on each number shows that activity.

#include <gtest/gtest.h>

#include "activities/ActivityTexts.h"
#include "shell/TestForm.h"

namespace {

TEST(WindowClicks, EachNumberShowsItsInstructionAndBringsItsFigureToTheFront) {
    shell_tests::TestForm form(platform::Screen::system());
    form.Form_Load();
    for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}) {
        shell_tests::clique(&form.LblNumAct(n - 1));
        EXPECT_EQ(form.NumAct, n);
        ASSERT_FALSE(form.impressions.empty());
        EXPECT_EQ(form.impressions.back().texte, activities::textesActivité(n).consigne) << n;
        EXPECT_TRUE(form.PictHypo->Visible());
        for (int i = 1; i <= 12; ++i) {
            if (i == n) continue;
            EXPECT_GT(shell_tests::rangDansLaPile(&form.Figure(n)),
                      shell_tests::rangDansLaPile(&form.Figure(i)))
                << "figure " << n << " in front of " << i;
        }
        // The instruction is on the screen: the box's image holds the text colour.
        const QImage image = form.PictHypo->grab().toImage();
        bool encre = false;
        for (int y = 0; y < image.height() && !encre; ++y)
            for (int x = 0; x < image.width() && !encre; ++x)
                encre =
                    QColor(image.pixel(x, y)).blue() > 150 && QColor(image.pixel(x, y)).red() < 80;
        EXPECT_TRUE(encre) << "activity " << n;
    }
}

}  // namespace
