// The generator's first draws, in a process where nothing has drawn yet.
#include "cles.h"

#include <gtest/gtest.h>

TEST(Alea, PremiersTiragesEtDecalages)
{
    // The seed table: four words, then w[i] = w[i-1] * 1664525 + 1013904223.
    std::uint32_t s[55] = {0x5414D5F4, 0xB3935330, 0xD0773E27, 0xAC62A182};
    for (int i = 4; i < 55; ++i)
        s[i] = s[i - 1] * 1664525u + 1013904223u;
    const std::uint32_t premier = s[54] + s[23];

    // Replays the lags: j reaches 0 at the 24th draw and k at the 55th, then both wrap to 54.
    std::vector<std::uint32_t> attendus;
    int j = 23, k = 54;
    for (int tirage = 1; tirage <= 200; ++tirage) {
        s[k] += s[j];
        attendus.push_back(s[k]);
        j = j == 0 ? 54 : j - 1;
        k = k == 0 ? 54 : k - 1;
    }
    EXPECT_EQ(attendus[0], premier);
    for (int tirage = 1; tirage <= 200; ++tirage)
        ASSERT_EQ(alea32(), attendus[tirage - 1]) << tirage;
}
