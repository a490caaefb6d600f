// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window over the Qt adapter as Qt's accessibility presents it to a platform's bridge: the
// tree under the window's one widget, the names, states and places of the stated items, and what
// their actions do. tests/a11y reads the same over AT-SPI where its tools are installed.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QWidget>
#include <string>
#include <vector>

#include "shell/TestForm.h"
#include "support/DesktopInput.h"

namespace {

using shell_tests::TestForm;

// The actions run once the caller has returned, as after a screen reader's call.
void letActionsRun() {
    // One pass delivers what is queued when it starts. An action that queues more work in turn has
    // it done by the later passes. The count is fixed, so a window that keeps posting events
    // cannot hold the test here.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

class QtAccessible : public ::testing::Test {
  protected:
    // The form is loaded and its queued events are run before the accessible tree is asked for, so
    // each test starts from the loaded state with activity 1 current. If the query gives null,
    // window stays null and item() passes that on.
    QtAccessible() {
        form.Form_Load();
        letActionsRun();
        window = QAccessible::queryAccessibleInterface(desktop::surface(*form.CmdTest));
    }

    // Children are numbered from 0 in the order the first test checks: board, instruction, points,
    // test button, summary. A new item put between them shifts the accessors below.
    QAccessibleInterface* item(int i) const { return window ? window->child(i) : nullptr; }
    QAccessibleInterface* board() const { return item(0); }
    QAccessibleInterface* instruction() const { return item(1); }
    QAccessibleInterface* points() const { return item(2); }
    QAccessibleInterface* test() const { return item(3); }
    QAccessibleInterface* summary() const { return item(4); }
    // Takes the number the pupil sees, from 1 to 12: number(4) is child 3 of the board.
    QAccessibleInterface* number(int n) const { return board() ? board()->child(n - 1) : nullptr; }

    // "(none)" tells a missing item from one whose name is empty, as the hidden summary's is.
    static std::string name(const QAccessibleInterface* i) {
        return i ? i->text(QAccessible::Name).toStdString() : "(none)";
    }
    // The assertions leave this helper and not the calling test, which goes on with the action
    // undone. doAction may return before anything has changed, so the queue is run before the
    // caller looks at the form.
    static void act(QAccessibleInterface* i, const QString& action) {
        ASSERT_NE(i, nullptr);
        QAccessibleActionInterface* actions = i->actionInterface();
        ASSERT_NE(actions, nullptr) << name(i);
        ASSERT_TRUE(actions->actionNames().contains(action)) << name(i);
        actions->doAction(action);
        letActionsRun();
    }
    // Where the control is on the screen.
    QRect onScreen(const platform::Widget& control) const {
        // geometryInWindow is relative to the window's widget, while an accessible rect is in
        // screen coordinates. The corner is therefore mapped to the screen and the size kept as it
        // is.
        const QRect r = desktop::geometryInWindow(control);
        return {desktop::surface(control)->mapToGlobal(r.topLeft()), r.size()};
    }

    TestForm form{1280, 800};
    QAccessibleInterface* window = nullptr;
};

TEST_F(QtAccessible, TheWindowHoldsTheStatedItemsInTheKeyboardPathsOrder) {
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(name(window), "Trivelle (1)");
    ASSERT_EQ(window->childCount(), 5);
    const std::vector<QAccessible::Role> roles = {QAccessible::Grouping, QAccessible::StaticText,
                                                  QAccessible::Grouping, QAccessible::PushButton,
                                                  QAccessible::Notification};
    // The tree is checked in both directions, since a bridge may walk down from the window or up
    // from an item.
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(item(i), nullptr) << i;
        EXPECT_EQ(item(i)->role(), roles[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(item(i)->parent(), window) << i;
        EXPECT_EQ(window->indexOfChild(item(i)), i);
        EXPECT_TRUE(item(i)->isValid()) << i;
    }

    EXPECT_EQ(name(board()), "Activités");
    // Fatal when it fails, because the loop below uses number(n) without a null check.
    ASSERT_EQ(board()->childCount(), 12);
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(name(number(n)), std::to_string(n));
        EXPECT_EQ(number(n)->role(), QAccessible::PushButton);
        EXPECT_EQ(number(n)->parent(), board());
        const QAccessible::State s = number(n)->state();
        EXPECT_TRUE(s.focusable) << n;
        // Selected follows the current activity, which is 1 after loading. Checked follows
        // success, so no number has it yet.
        EXPECT_EQ(s.selected, n == 1) << n;
        EXPECT_FALSE(s.checked) << n;
        EXPECT_EQ(number(n)->rect(), onScreen(form.LblNumAct(n - 1))) << n;
    }
    EXPECT_EQ(name(instruction()), "Déplace le point M pour qu'il soit le milieu du segment [AB].");
    EXPECT_EQ(instruction()->rect(), onScreen(*form.PictHypo));
    EXPECT_EQ(name(points()), "Points à déplacer");
    // The figure is the source of the expected list: its movable points must appear in the same
    // order and under the same names.
    const std::vector<std::string> mobiles = form.Figure(1).pointsMobiles();
    ASSERT_EQ(points()->childCount(), static_cast<int>(mobiles.size()));
    for (std::size_t i = 0; i < mobiles.size(); ++i) {
        QAccessibleInterface* p = points()->child(static_cast<int>(i));
        EXPECT_EQ(name(p), mobiles[i]);
        EXPECT_TRUE(p->state().focusable);
        EXPECT_TRUE(onScreen(form.Figure(1)).contains(p->rect())) << mobiles[i];
    }
    EXPECT_EQ(name(test()), "Tester le dessin");
    EXPECT_FALSE(test()->state().invisible);
    EXPECT_EQ(test()->rect(), onScreen(*form.CmdTest));
    // The summary stays in the tree while hidden, which keeps the window at five children and the
    // other indexes stable.
    EXPECT_TRUE(summary()->state().invisible);
    EXPECT_EQ(name(summary()), "");
}

TEST_F(QtAccessible, ActionsActAsThePupil) {
    act(number(4), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form.NumAct, 4);
    EXPECT_TRUE(number(4)->state().selected);
    EXPECT_FALSE(number(1)->state().selected);
    // rfind from position 0 gives 0 exactly when the name begins with this text, so the rest of
    // the instruction may change freely.
    EXPECT_EQ(name(instruction()).rfind("Déplace les points M et N", 0), 0u) << name(instruction());
    // The points' children now come from figure 4, not from the figure shown at loading.
    EXPECT_EQ(points()->childCount(), static_cast<int>(form.Figure(4).pointsMobiles().size()));

    act(test(), QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(form.CmdTest->holdsFocus());
    // Focus on a point item does more than move the keyboard: it makes that point the chosen one
    // in the figure.
    act(points()->child(0), QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(form.Figure(4).pointChoisi(), form.Figure(4).pointsMobiles().front());
    // No point has been moved, so the drawing is not accepted: the button offers another try and
    // number 4 stays unchecked.
    act(test(), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(name(test()), "Tester à nouveau le dessin");
    EXPECT_FALSE(number(4)->state().checked);
}

TEST_F(QtAccessible, ASuccessShowsTheSummaryAndMarksTheNumberDone) {
    // Puts the figure in a state where the next press on the button ends in success, with no point
    // to move.
    form.Figure(1).appliquer_ligne("test=1");
    act(test(), QAccessibleActionInterface::pressAction());
    // The label's colour is the form's own mark of success. The checks on the accessible states
    // mean nothing without it, hence the fatal assertion.
    ASSERT_EQ(form.LblNumAct(0).backColor(), shell::kCouleurRéussi);
    EXPECT_TRUE(number(1)->state().checked);
    EXPECT_EQ(number(1)->text(QAccessible::Description).toStdString(), "réussie");
    EXPECT_EQ(number(2)->text(QAccessible::Description).toStdString(), "");
    EXPECT_FALSE(summary()->state().invisible);
    EXPECT_NE(name(summary()).find("Donc M est le milieu du segment [AB]."), std::string::npos)
        << name(summary());
    EXPECT_EQ(summary()->rect(), onScreen(*form.PictDonc));
    // After a success the instruction item carries the activity's short title in place of the
    // task.
    EXPECT_EQ(name(instruction()), "Milieu d'un segment");
    EXPECT_TRUE(test()->state().invisible);

    // Leaving the activity hides the summary again, but the checked state belongs to the number
    // and must outlive the change.
    act(number(2), QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(summary()->state().invisible);
    EXPECT_TRUE(number(1)->state().checked) << "a number done stays done";
}

// A window that states nothing (a figure alone, a tool's window) is the plain window Qt shows.
TEST(QtAccessibleOther, AWindowThatStatesNothingHasNoItems) {
    platform::Window alone(nullptr);
    QAccessibleInterface* i =
        QAccessible::queryAccessibleInterface(platform::qt::nativeWidget(alone.nativeWindow()));
    // Qt still gives an interface for the plain widget. What must be absent is its children.
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->childCount(), 0);
}

}  // namespace
