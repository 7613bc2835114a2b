/*
 * Chooses Qt's offscreen platform before QApplication reads it, then registers the pictures and
 * runs the tests.
 */
#include <QApplication>
#include <gtest/gtest.h>

#include "shared/PictureTable.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterPictures();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
