// List helpers and the small id and distance keepers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "toolkit/util/UtilCulcMinDistance.h"
#include "toolkit/util/UtilList.h"
#include "toolkit/util/UtilLockData.h"
#include "toolkit/util/UtilSubList.h"
#include "toolkit/util/UtilUnlockData.h"

// Covers the list helpers, the lock and unlock id keepers, and the keeper of smallest and largest
// distances. They are plain objects and functions, so no engine is started. Random results are
// pinned by a seed or tested just for membership, which keeps the outcome the same from run to
// run.
TEST(UtilList, SeededShuffleRepeatsAndKeepsEveryElement) {
    const std::vector<int> first = Util::List::GetShuffledListKey(10, 20, true, 42);
    const std::vector<int> again = Util::List::GetShuffledListKey(10, 20, true, 42);
    EXPECT_EQ(first, again);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    // The keys start at 10 and there are 20 of them, so once sorted they must read 10 to 29 with
    // no gap or repeat.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[i], 10 + i);
    EXPECT_NE(first, sorted) << "twenty elements left in order by a shuffle is not credible";
    EXPECT_TRUE(Util::List::GetShuffledListKey(0, 0, true, 1).empty());
}

TEST(UtilList, MapForEachAndPicks) {
    const std::vector<int> numbers{1, 2, 3, 4};
    // The last function picks the items to skip, not those to keep: 2 and 4 are dropped, and 1 and
    // 3 become "10" and "30".
    const auto texts = Util::List::Map(
        numbers, [](int n) { return std::to_string(n * 10); }, [](const int& n) { return n % 2 == 0; });
    EXPECT_EQ(texts, (std::vector<std::string>{"10", "30"}));

    std::vector<int> items{5, 6, 7};
    std::vector<std::string> visits;
    Util::List::ForEach(items, [&](int& item, int index) {
        visits.push_back(std::to_string(index) + ":" + std::to_string(item));
    });
    // The callback may leave out the index. Items are passed by reference, so doubling them
    // changes the list itself.
    Util::List::ForEach(items, [](int& item) { item *= 2; });
    EXPECT_EQ(visits, (std::vector<std::string>{"0:5", "1:6", "2:7"}));
    EXPECT_EQ(items, (std::vector<int>{10, 12, 14}));

    EXPECT_EQ(Util::List::GetLoop(items, -1), 14);
    EXPECT_TRUE(Util::isIncludeList(items, Util::List::GetRandom(items)));
    // An empty list has no item to return, so both pickers throw.
    EXPECT_THROW(Util::List::GetRandom(std::vector<int>{}), std::out_of_range);
    EXPECT_THROW(Util::List::GetLoop(std::vector<int>{}, 0), std::out_of_range);

    Util::List::SubList<int> page{{1, 2}};
    EXPECT_EQ(page.List.size(), 2u);
}

TEST(UtilList, LockAndUnlockData) {
    // Here the listed ids are the locked ones. UnlockData below is the reverse: an id is locked
    // until it is listed.
    const Util::LockData locks({3, 5});
    EXPECT_TRUE(locks.IsLock(3));
    EXPECT_FALSE(locks.IsLock(4));
    Util::UnlockData unlocks;
    EXPECT_TRUE(unlocks.IsLock(4));
    unlocks.Unlock(4);
    // Unlocking twice must not store the id twice.
    unlocks.Unlock(4);
    EXPECT_FALSE(unlocks.IsLock(4));
    EXPECT_EQ(unlocks.UnlockList, (std::vector<int>{4}));
}

TEST(UtilList, DistanceKeeperTracksTheExtremes) {
    Util::CulcMinDistance distances;
    EXPECT_TRUE(distances.CheckMinDistance(5.f));
    EXPECT_FALSE(distances.CheckMinDistance(6.f));
    // The points are 5 apart, equal to the kept minimum. A tie is not a new minimum.
    EXPECT_FALSE(distances.CheckMinDistance({0, 0, 0}, {0, 3, 4}));
    // Zero is a real distance and is kept, so a later zero counts as a tie and not as a first
    // value.
    EXPECT_TRUE(distances.CheckMinDistance(0.f));
    EXPECT_EQ(distances.min, 0.f);
    EXPECT_FALSE(distances.CheckMinDistance(0.f));
    // The maximum is tracked apart from the minimum: 1 is accepted although 5 was seen before,
    // because that went to the minimum check.
    EXPECT_TRUE(distances.CheckMaxDistance(1.f));
    EXPECT_TRUE(distances.CheckMaxDistance({0, 0, 0}, {0, 3, 4}));
    EXPECT_EQ(distances.max, 5.f);
}
