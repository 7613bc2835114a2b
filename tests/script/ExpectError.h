#pragma once

#include "toolkit/Error.h"

#include <gtest/gtest.h>

// Runs `action` and expects it to raise the program's error `code`.
template <typename F>
void ExpectError(tk::ErrorCode code, F&& action)
{
    try {
        action();
        ADD_FAILURE() << "no error, expected " << tk::errorName(code);
    } catch (const tk::Error& error) {
        EXPECT_EQ(error.code(), code) << error.what();
    }
}
