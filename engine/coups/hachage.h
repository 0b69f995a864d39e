// A 64-bit mix for the engine's hashes and drawn numbers.
#pragma once

#include <cstdint>

// splitmix64's finaliser: every bit of the word stirs every bit of the result.
constexpr std::uint64_t hacher(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
