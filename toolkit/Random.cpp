#include "toolkit/Random.h"

#include <cstdint>

namespace tk {
namespace {

// A 24-bit linear congruential generator: every value is an exact float.
constexpr std::uint32_t kSeed = 327680;
constexpr std::uint32_t kMultiplier = 1140671485;
constexpr std::uint32_t kIncrement = 12820163;
constexpr std::uint32_t kModulus = 1u << 24;

std::uint32_t g_state = kSeed;

} // namespace

float Rnd()
{
    g_state = (g_state * kMultiplier + kIncrement) % kModulus;
    return static_cast<float>(g_state) / static_cast<float>(kModulus);
}

void ResetRnd()
{
    g_state = kSeed;
}

} // namespace tk
