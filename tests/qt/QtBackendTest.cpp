#include "app/Module.h"
#include "app/frm_ABOUT.h"
#include "app/frm_LOGON.h"
#include "toolkit/Desktop.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/QtBackend.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace tk;
using tk::qt::FormWindow;
using tk::qt::QtBackend;

namespace {

// A window that opens another of its kind from its button, and counts its
// Unload events.
class frm_NEST : public Form {
public:
    frm_NEST() : Form(kWindow)
    {
        applyLayout(kLayout);
        cmd_OPEN.Click = [] {
            frm_NEST inner;
            ShowModal(inner);
            ++closedInner;
        };
    }
    CommandButton cmd_OPEN{*this, "cmd_OPEN"};
    static inline int unloads = 0;
    static inline int closedInner = 0;

private:
    void Form_Unload(std::int16_t&) override { ++unloads; }
    static constexpr FormSpec kWindow = {.name = "frm_NEST", .caption = "Nest", .width = 3000, .height = 1500};
    static constexpr ControlRow kLayout[] = {
        {ControlKind::CommandButton, "cmd_OPEN", "&Open", 100, 100, 1200, 400, 0},
    };
};

// A window with one picture box, filled before it is shown.
class frm_PICTURE : public Form {
public:
    frm_PICTURE() : Form(kWindow) { applyLayout(kLayout); }
    PictureBox pic_UPPER{*this, "pic_UPPER"};

private:
    static constexpr FormSpec kWindow = {.name = "frm_PICTURE", .caption = "Picture", .width = 3000, .height = 3000};
    static constexpr ControlRow kLayout[] = {
        {ControlKind::PictureBox, "pic_UPPER", "", 120, 480, 1560, 1545, 0, {.Border = true}},
    };
};

class QtBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetModule();
        desktop().reset();
        desktop().setAppTitle("Morvallo");
        frm_NEST::unloads = 0;
        frm_NEST::closedInner = 0;
    }
    void TearDown() override { desktop().reset(); }

    // The window of the form shown last.
    FormWindow* top() const
    {
        const auto& shown = desktop().shownForms();
        return shown.empty() ? nullptr : backend.window(*shown.back());
    }

    // Shows a fresh F modally, runs `act` on its window once the nested loop
    // runs, and makes sure the window goes even when `act` fails to close it.
    template <class F>
    void showModal(std::function<void(FormWindow&)> act)
    {
        QTimer::singleShot(0, [this, act] {
            FormWindow* window = top();
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
            act(*window);
            if (FormWindow* left = top(); left && left == window) {
                ADD_FAILURE() << "the window is still open";
                QtBackend::user([left] { Unload(*left->form()); });
            }
        });
        QtBackend::user([] {
            F form;
            ShowModal(form);
        });
    }

    QtBackend backend;
};

template <class W>
W* child(FormWindow& window, const char* name)
{
    return window.findChild<W*>(name);
}

TEST_F(QtBackendTest, TypedTextReachesTheModelAndEnterPressesTheDefaultButton)
{
    showModal<frm_LOGON>([](FormWindow& window) {
        auto* box = child<QLineEdit>(window, "txt_NAME");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), box);
        QTest::keyClicks(box, "pLATO");
        EXPECT_EQ(static_cast<frm_LOGON*>(window.form())->txt_NAME.text(), "pLATO");
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(g_UserName, "Plato");
}

TEST_F(QtBackendTest, NameBoxTakesTwelveCharactersAndNoneOutsideLatin1)
{
    showModal<frm_LOGON>([](FormWindow& window) {
        auto* box = child<QLineEdit>(window, "txt_NAME");
        QKeyEvent alpha(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x03B1)));
        QApplication::sendEvent(box, &alpha);
        QTest::keyClicks(box, "abcdefghijklmnop");
        EXPECT_EQ(box->text(), "abcdefghijkl");
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(g_UserName, "Abcdefghijkl");
}

TEST_F(QtBackendTest, TabFollowsTheTabOrderAndTheModelKeepsUp)
{
    showModal<frm_LOGON>([](FormWindow& window) {
        auto& logon = *static_cast<frm_LOGON*>(window.form());
        QTest::keyClick(child<QLineEdit>(window, "txt_NAME"), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>(window, "cmd_OK"));
        EXPECT_EQ(logon.focused(), &logon.cmd_OK);
        QtBackend::user([&logon] { logon.txt_NAME.setFocus(); });
        EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>(window, "txt_NAME"));
        QtBackend::user([&logon] { Unload(logon); });
    });
}

TEST_F(QtBackendTest, EscWithoutCancelButtonDoesNothing)
{
    showModal<frm_ABOUT>([](FormWindow& window) {
        QTest::keyClick(&window, Qt::Key_Escape);
        QTest::keyClick(child<QPushButton>(window, "cdm_OK"), Qt::Key_Escape);
        EXPECT_TRUE(window.form() && window.form()->isLoaded());
        EXPECT_TRUE(window.isVisible());
        QTest::keyClick(child<QPushButton>(window, "cdm_OK"), Qt::Key_Return);
    });
    EXPECT_TRUE(desktop().shownForms().empty());
}

TEST_F(QtBackendTest, CloseBoxRunsUnload)
{
    showModal<frm_NEST>([](FormWindow& window) { window.close(); });
    EXPECT_EQ(frm_NEST::unloads, 1);
}

TEST_F(QtBackendTest, ModalWindowsNest)
{
    showModal<frm_NEST>([this](FormWindow& outer) {
        QTimer::singleShot(0, [this, &outer] {
            FormWindow* inner = top();
            ASSERT_NE(inner, &outer);
            EXPECT_EQ(desktop().shownForms().size(), 2u);
            inner->close();
        });
        QTest::keyClick(child<QPushButton>(outer, "cmd_OPEN"), Qt::Key_O, Qt::AltModifier);
        EXPECT_EQ(frm_NEST::closedInner, 1);
        outer.close();
    });
    EXPECT_EQ(frm_NEST::unloads, 2);
}

TEST_F(QtBackendTest, PictureLoadedBeforeTheWindowIsShownIsThereWhenItOpens)
{
    std::optional<frm_PICTURE> form;
    form.emplace();
    LoadPicture(form->pic_UPPER, 124);
    LoadPicture(form->pic_UPPER, 124);
    EXPECT_EQ(form->pic_UPPER.picture().width, 100);
    EXPECT_THROW(LoadPicture(form->pic_UPPER, 161), Error);
    EXPECT_EQ(form->pic_UPPER.picture().key, "124");

    QTimer::singleShot(0, [this] {
        FormWindow* window = top();
        ASSERT_NE(window, nullptr);
        auto* box = static_cast<tk::qt::PictureWidget*>(window->widgetOf(static_cast<frm_PICTURE*>(window->form())->pic_UPPER));
        const QImage shown = box->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage asset = QImage(":/pictures/124.png").convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, asset);
        // Drawn at its own size from the top-left, inside the border.
        const QImage screen = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(screen.copy(1, 1, 100, 100), asset);
        window->close();
    });
    QtBackend::user([&form] { ShowModal(*form); });
}

} // namespace
