#pragma once

// What the tests on real widgets share: a clean program around each test,
// the Qt backend installed, and the ways to reach a window once it is up.

#include "toolkit/Desktop.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/QtBackend.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

// A few turns of Qt's event loop, each with a short wait, so that what the
// window system does in answer (focus, exposure, layout) has happened.
void Settle(int turns = 3, int waitMs = 10);

// Each test starts and ends with clean shared variables and desktop.
class QtTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `act` on the window of type F shown next, once it is up. A window
    // still open after it fails the test and is closed, so that no test hangs.
    template <class F>
    void onShown(std::function<void(F&, tk::qt::FormWindow&)> act)
    {
        QTimer::singleShot(0, [this, act] {
            Settle();
            auto& form = dynamic_cast<F&>(*tk::desktop().shownForms().back());
            act(form, *backend.window(form));
            Settle();
            if (!tk::desktop().shownForms().empty()) {
                ADD_FAILURE() << form.name() << " is still open";
                tk::qt::QtBackend::user([] { tk::Unload(*tk::desktop().shownForms().back()); });
            }
        });
    }

    tk::qt::QtBackend backend;
};

// A fresh F shown modelessly for the test; a derived SetUp prepares what the
// window reads as it loads, then calls show().
template <class F>
class ShownFormTest : public QtTest {
protected:
    void show()
    {
        tk::qt::QtBackend::user([this] {
            form.emplace();
            tk::Show(*form);
        });
        window = backend.window(*form);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override
    {
        form.reset();
        QtTest::TearDown();
    }

    template <class W>
    W* widget(const tk::Control& control) const
    {
        return qobject_cast<W*>(window->widgetOf(control));
    }

    std::optional<F> form;
    tk::qt::FormWindow* window = nullptr;
};
