// The real speed dialog and help viewer, inspected without running a modal loop.
#include "platform/help_viewer.h"
#include "platform/speed_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace kelvoro {
namespace {

TEST(SpeedDialog, ShowsItsTextsAndAFieldOf29Characters)
{
    SpeedDialog dialog(QStringLiteral("User Defined Speed"), QStringLiteral("5"), nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("User Defined Speed"));
    EXPECT_EQ(dialog.field()->text(), QStringLiteral("5"));
    EXPECT_EQ(dialog.field()->maxLength(), 29);

    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    // findChildren returns the children in their order within the dialog, so this comparison fixes
    // the order of the labels as well as their texts.
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Please enter the desired time delay between two key events."),
                                   QStringLiteral("seconds/1000")}));

    QStringList buttons;
    const QPushButton* defaultButton = nullptr;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        buttons << button->text();
        if (button->isDefault())
            defaultButton = button;
    }
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("&OK"), QStringLiteral("&Cancel")}));
    // Stops the case when no button is the default, since the next line reads through the pointer.
    ASSERT_NE(defaultButton, nullptr);
    EXPECT_EQ(defaultButton->text(), QStringLiteral("&OK"));
}

TEST(SpeedDialog, KeepsItsControlsInsideAndInReadingOrder)
{
    SpeedDialog dialog(QStringLiteral("User Defined Speed"), QStringLiteral("5"), nullptr);
    // The dialog is measured without being shown, so its size and the places of its controls must
    // be settled when the constructor returns.
    const QRect inside = dialog.rect();
    const QRect field = dialog.field()->geometry();
    for (const QWidget* child : dialog.findChildren<QWidget*>())
        EXPECT_TRUE(inside.contains(child->geometry())) << child->metaObject()->className();
    const auto labels = dialog.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    // The prompt stands above the field, the unit to its right, and the buttons below it with OK
    // left of Cancel. QRect's bottom() and right() are the last row and column inside, so the
    // strict comparisons rule out a shared pixel.
    EXPECT_LT(labels[0]->geometry().bottom(), field.top());
    EXPECT_GT(labels[1]->geometry().left(), field.right());
    const auto buttons = dialog.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_GT(buttons[0]->geometry().top(), field.bottom());
    EXPECT_GT(buttons[1]->geometry().left(), buttons[0]->geometry().right());
    EXPECT_GT(dialog.width(), dialog.height());
}

TEST(HelpViewer, OpensAtTheContentsAndComesForwardWhenOpenAgain)
{
    // The pointer carries the viewer from the first call to the second. A QPointer turns null by
    // itself when its object is deleted.
    QPointer<HelpViewer> open;
    HelpViewer& viewer = showHelpViewer(open, nullptr);
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_TRUE(viewer.isWindow());
    EXPECT_EQ(viewer.browser()->source(), HelpViewer::contents());
    const QString text = viewer.browser()->toPlainText();
    for (const char* heading : {"Contents", "How to play", "The buttons", "Levels and their key sets", "Speed",
                                "The bonus round", "Scoring", "High scores", "Your own key set"})
        EXPECT_TRUE(text.contains(QLatin1String(heading))) << heading;

    // Hiding leaves the object alive, so the next call must bring back this same viewer and not
    // build a second one.
    viewer.hide();
    HelpViewer& again = showHelpViewer(open, nullptr);
    EXPECT_EQ(&again, &viewer);
    EXPECT_TRUE(again.isVisible());
    // The viewer was given no parent to own it, so the case deletes it. Both references name the
    // one object and dangle from here on.
    delete &viewer;
}

} // namespace
} // namespace kelvoro
