// Whole-number ranges authored in either order: ends, membership, draws and reading.
#include <gtest/gtest.h>

#include <climits>

#include "platform/util/DataError.h"
#include "platform/util/Random.h"
#include "toolkit/datatype/ValueRangeInt.h"

using HXUL::DataType::ValueRangeInt;

// Builds the same range in both orders and expects the same answers from each. The values sit on
// and just outside both ends, so 1 and 10 count as inside while 0 and 11 do not.
TEST(ValueRangeInt, EndsInEitherOrderCoverTheSameValues) {
    const ValueRangeInt forward(1, 10), reversed(10, 1);
    EXPECT_EQ(reversed.Min(), 1);
    EXPECT_EQ(reversed.Max(), 10);
    struct Case {
        int value;
        bool inside;
    };
    const Case cases[] = {{0, false}, {1, true}, {5, true}, {10, true}, {11, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(forward.Between(c.value), c.inside) << c.value;
        EXPECT_EQ(reversed.Between(c.value), c.inside) << c.value;
    }
    EXPECT_TRUE(ValueRangeInt(3, 3).Between(3));
}

TEST(ValueRangeInt, DrawsIncludeBothEnds) {
    // A fixed seed makes the draws repeat from run to run.
    Engine::Random::InitState(5);
    // Authored high to low, so the possible values are 2, 3 and 4. With 500 draws, missing an end
    // by chance is practically impossible.
    const ValueRangeInt range(4, 2);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 500; ++i) {
        const int value = range.Random();
        ASSERT_TRUE(range.Between(value)) << value;
        sawLow |= value == 2;
        sawHigh |= value == 4;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An inclusive upper end cannot be handled by adding 1 here, as INT_MAX + 1 overflows an int.
    EXPECT_EQ(ValueRangeInt(INT_MAX, INT_MAX).Random(), INT_MAX);
    EXPECT_GE(ValueRangeInt(INT_MAX - 1, INT_MAX).Random(), INT_MAX - 1);
}

TEST(ValueRangeInt, ReadsATwoElementArray) {
    const auto doc =
        Engine::JsonReader::Parse(R"({"good": [10, 1], "short": [1], "text": ["a", 2]})", "r.json");
    const auto range = ValueRangeInt::FromJson(doc.Field("good"));
    EXPECT_EQ(range.Min(), 1);
    EXPECT_EQ(range.Max(), 10);
    // A missing element and an element that is not a number both raise DataError, so no half-read
    // range comes back.
    EXPECT_THROW(ValueRangeInt::FromJson(doc.Field("short")), Engine::DataError);
    EXPECT_THROW(ValueRangeInt::FromJson(doc.Field("text")), Engine::DataError);
}
