#pragma once

#include <exception>
#include <string>

namespace tk {

// The kinds of failure the program can meet. None is handled where it
// happens: each travels to the one dispatch point, which names it in a
// message box and ends the program.
enum class ErrorCode {
    FileNotFound,
    PathNotFound,
    Overflow,
    InvalidArgument,
    PictureNotFound,
    DeviceUnavailable,
    Internal,
};

class Error : public std::exception {
public:
    explicit Error(ErrorCode code, std::string detail = {});

    ErrorCode code() const noexcept { return code_; }
    const std::string& detail() const noexcept { return detail_; }
    // The error's name, then ": " and the detail when there is one.
    const char* what() const noexcept override { return message_.c_str(); }

private:
    ErrorCode code_;
    std::string detail_;
    std::string message_;
};

const char* errorName(ErrorCode code) noexcept;

} // namespace tk
