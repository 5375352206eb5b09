// The services' lists of live components, changed while they are walked.
#include <gtest/gtest.h>

#include "platform/core/LiveList.h"

using Engine::LiveList;

// Edits a list from inside its own walk, then walks it again to see what the edits left behind.
TEST(LiveList, ItemsRemovedDuringAWalkAreSkippedAndItemsAddedWaitForTheNext) {
    int a = 1, b = 2, c = 3, d = 4;
    LiveList<int> list;
    list.Add(a);
    list.Add(b);
    list.Add(c);
    // Adding a twice has no effect: the size ends at 3 for a, c and d.
    list.Add(a);
    std::vector<int> seen;
    list.ForEach([&](int& item) {
        seen.push_back(item);
        if (item == 1) {
            list.Remove(b);
            list.Add(d);
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
    EXPECT_EQ(list.Size(), 3u);
    seen.clear();
    list.ForEach([&](int& item) { seen.push_back(item); });
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 4}));
}
