#pragma once

#include "toolkit/Error.h"

#include <gtest/gtest.h>

#include <string_view>

// Runs `action` and expects it to raise the program's error `code`, with the
// whole message `message` when one is given.
template <typename F>
void ExpectError(tk::ErrorCode code, F&& action, std::string_view message = {})
{
    try {
        action();
        ADD_FAILURE() << "no error, expected " << tk::errorName(code);
    } catch (const tk::Error& error) {
        EXPECT_EQ(error.code(), code) << error.what();
        if (!message.empty()) {
            EXPECT_EQ(std::string_view(error.what()), message);
        }
    }
}
