/*
 * Lets Qt handle events for a bounded number of turns, and puts the same two resets, in mirrored
 * order, around each test.
 */
#include "QtFixture.h"

#include "shared/Module.h"

#include <QApplication>
#include <QTest>

void Settle(int turns, int waitMs)
{
    for (int i = 0; i < turns; ++i) {
        QApplication::processEvents();
        QTest::qWait(waitMs);
    }
}

void QtTest::SetUp()
{
    ResetModule();
    tk::desktop().reset();
    tk::desktop().setAppTitle("Morvallo");
}

void QtTest::TearDown()
{
    tk::desktop().reset();
    ResetModule();
}
