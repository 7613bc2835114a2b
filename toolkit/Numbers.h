#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The run-time rules for numbers that every part of the program shares.
// None of them follows the locale: a point is always the decimal separator.
namespace tk {

// A text's leading number as a signed 16-bit whole number: the number is read
// as a double, a half rounds to the even neighbour; no number gives 0.
// Overflow outside -32,768 to 32,767, naming `source`, the file the text
// comes from, when one is given.
std::int16_t NumberRule(std::string_view text, std::string_view source = {});

// The nearest whole number, a half going to the even neighbour, as a signed
// 16-bit number; Overflow outside -32,768 to 32,767.
std::int16_t RoundToInt16(double value);

// The text of a number as a single-precision number prints: a blank in front
// when it is not negative (else a minus), then its shortest form up to seven
// significant digits, with a point as the separator, no trailing zeros and no
// 0 before the point: " 2", " 7.5", " .5", "-.5", " .1" for 0.1f. Every
// 16-bit whole number is exact in single precision.
std::string NumberText(float value);

} // namespace tk
