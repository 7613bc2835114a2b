#pragma once

#include "script/Script.h"
#include "script/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

// Scenarios over the sample letter table, in a fresh folder holding the
// sample data.txt: each start() is a fresh run of the program.
class SampleRunTest : public ::testing::Test {
protected:
    void SetUp() override { folder.copySampleData(); }

    // A clean program (shared variables, windows, random numbers) with the
    // letter table read from the folder.
    Script& start();

    TempFolder folder;
    std::optional<Script> script;
};
