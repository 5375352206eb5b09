// Plain objects test true while they exist and false when null.
#include "toolkit/utils/Operator.h"

#include <gtest/gtest.h>

namespace {

struct Record : HXUL::Utils::Operator {};

TEST(OperatorTest, TestsTrueWhenItExists) {
    const Record record;
    EXPECT_TRUE(static_cast<bool>(record));
    EXPECT_TRUE(HXUL::Utils::Operator::Exists(&record));
    EXPECT_FALSE(HXUL::Utils::Operator::Exists(nullptr));
}

}  // namespace
