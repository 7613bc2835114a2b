/*
 * Checks the main window on screen: its logo at each window size, its menus by keyboard, and the
 * ways it ends the program. The fixture shows the window before each test and gives the event loop
 * several turns, which the tests repeat after each change before they look at the outcome. The
 * form's model counts in twips and the widgets in pixels, so sizes are converted with
 * kTwipsPerPixel.
 */
#include "QtFixture.h"

#include "shared/Module.h"
#include "app/frm_MAIN.h"
#include "toolkit/Desktop.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/QtBackend.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>


using namespace tk;
using tk::qt::FormWindow;
using tk::qt::QtBackend;

namespace {

class MainWindowQtTest : public ShownFormTest<frm_MAIN> {
protected:
    void SetUp() override
    {
        QtTest::SetUp();
        // Set before the window is shown, because the title checked below, "The Morvallo - Ada",
        // carries the name.
        g_UserName = "Ada";
        show();
        settle();
    }

    // Longer turns than the default: the window is maximised and restored.
    static void settle() { Settle(5, 20); }

    // The logo covers the inner area exactly, in the model and on screen.
    void expectLogoFills()
    {
        const QSize inner = window->inner()->size();
        EXPECT_EQ(form->pic_MAIN.width(), inner.width() * kTwipsPerPixel);
        EXPECT_EQ(form->pic_MAIN.height(), inner.height() * kTwipsPerPixel);
        EXPECT_EQ(window->widgetOf(form->pic_MAIN)->geometry(), QRect(0, -1, inner.width(), inner.height()));
    }
};

TEST_F(MainWindowQtTest, LogoIsStretchedAfterRestoreAndMaximise)
{
    EXPECT_EQ(window->windowTitle(), "The Morvallo - Ada");
    EXPECT_TRUE(window->isMaximized());
    expectLogoFills();

    window->showNormal();
    settle();
    // The inner area's restored size is 5265 by 4515 twips; the maximised window must later be
    // wider than this.
    EXPECT_EQ(window->inner()->size(), QSize(5265 / kTwipsPerPixel, 4515 / kTwipsPerPixel));
    expectLogoFills();

    window->showMaximized();
    settle();
    EXPECT_GT(window->inner()->width(), 5265 / kTwipsPerPixel);
    expectLogoFills();
}

TEST_F(MainWindowQtTest, AltWithTheAccessKeyOpensEachMenu)
{
    for (const auto& [key, title] : {std::pair{Qt::Key_F, "&File"}, {Qt::Key_L, "&Lesson"}, {Qt::Key_P, "&Print"},
                                     {Qt::Key_S, "&Scores"}, {Qt::Key_H, "&Help"}}) {
        QTest::keyClick(window, key, Qt::AltModifier);
        settle();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << title;
        EXPECT_EQ(menu->title(), title);
        // Closed before the next round, so that activePopupWidget cannot find the old menu again.
        menu->close();
        settle();
    }
}

TEST_F(MainWindowQtTest, AccessLetterInAnOpenMenuChoosesTheItem)
{
    QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
    settle();
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    // The letter goes to the open menu without Alt, not to the window.
    QTest::keyClick(menu, Qt::Key_X);
    settle();
    EXPECT_TRUE(desktop().ending());
    EXPECT_EQ(desktop().exitStatus(), 0);
}

// A window loaded and never shown, like the worksheet holder.
class frm_HIDDEN : public Form {
public:
    frm_HIDDEN() : Form({.name = "frm_HIDDEN", .caption = "Form1", .width = 600, .height = 600, .icon = false}) {}
};

TEST_F(MainWindowQtTest, ClosingTheMainWindowEndsTheLoopWithAHiddenFormLoaded)
{
    frm_HIDDEN hidden;
    // A zero timer fires only once exec is running, so the window closes inside the loop that this
    // close must end.
    QTimer::singleShot(0, [this] { window->close(); });
    // If the hidden form kept the loop alive, exec would return 99 and the check for 0 would fail.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); }); // never hang
    EXPECT_EQ(backend.exec(), 0);
    EXPECT_TRUE(hidden.isLoaded());
}

} // namespace
