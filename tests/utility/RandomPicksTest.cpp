/*
 * Checks weighted picks and shuffles, using scripted random numbers wherever an exact result is
 * expected.
 */
#include "utility/collections/RandomPicks.h"

#include "support/engine/AppTest.h"
#include "support/engine/ScriptedRandom.h"

#include <numeric>

namespace Utility {
namespace {

using IEnumerableExtensions::RandomElementByWeight;
using RandomPicksTest = AppTest;

TEST_F(RandomPicksTest, AWeightedTieGoesToTheEarlierElement) {
    const std::string letters = "ABC";
    ScriptedRandom::Install().values = {0.25f, 0.26f, 1.f, 0.f};
    // The weights add up to 4. A draw of 0.25 lands on 1, A's upper bound, and still gives A; 0.26
    // lands on 1.04 and passes the weightless B.
    for (const char expected : {'A', 'C', 'C'})
        EXPECT_EQ(RandomElementByWeight(letters, std::vector{1, 0, 3}), expected);
    EXPECT_EQ(RandomElementByWeight(letters, std::vector{0.f, 5.f, 5.f}), 'A');
    EXPECT_THROW(RandomElementByWeight(letters, std::vector{1, 1}), std::out_of_range);
    EXPECT_EQ(IEnumerableExtensions::RandomElement(std::vector<int>()), 0);
}

TEST_F(RandomPicksTest, ShufflesKeepEveryElementAtAnyLength) {
    // Two draws of 0 swap the last open place with the first: 1, 2, 3 becomes 3, 2, 1, then 2, 3,
    // 1.
    ScriptedRandom::Install().integers = {0, 0};
    std::array three{1, 2, 3};
    EXPECT_THAT(ArrayExtensions::Shuffle(three), testing::ElementsAre(2, 3, 1));

    std::vector<int> sorted(300);
    std::iota(sorted.begin(), sorted.end(), 0);
    std::vector<int> shuffled = sorted;
    ListExtensions::Shuffle(shuffled);
    EXPECT_NE(shuffled, sorted);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, sorted));
}

} // namespace
} // namespace Utility
