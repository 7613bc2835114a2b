/*
 * Turns an error code into fixed text and builds the full message once, in the constructor, so
 * that what() only hands out a pointer.
 */
#include "toolkit/Error.h"

namespace tk {

const char* errorName(ErrorCode code) noexcept
{
    switch (code) {
    case ErrorCode::FileNotFound: return "File not found";
    case ErrorCode::PathNotFound: return "Path not found";
    case ErrorCode::Overflow: return "Overflow";
    case ErrorCode::InvalidArgument: return "Invalid procedure call or argument";
    case ErrorCode::PictureNotFound: return "Picture not found";
    case ErrorCode::DeviceUnavailable: return "Device unavailable";
    case ErrorCode::Internal: return "Internal error";
    }
    // Reached only by a value outside the enumeration, as each named code returns above.
    return "Unknown error";
}

Error::Error(ErrorCode code, std::string detail)
    : code_(code), detail_(std::move(detail)), message_(errorName(code))
{
    if (!detail_.empty())
        message_ += ": " + detail_;
}

} // namespace tk
