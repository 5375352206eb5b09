// Random identifiers: the 36-character form, the version and variant bits, uniqueness.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "platform/util/Guid.h"
#include "platform/util/Random.h"

using Engine::Guid;

TEST(Guid, TextIsLowerCaseVersionFourForm) {
    const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    for (int i = 0; i < 200; ++i) {
        const std::string text = Guid::NewGuid().ToString();
        ASSERT_EQ(text.size(), 36u);
        ASSERT_TRUE(std::regex_match(text, form)) << text;
    }
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(Guid, NewIdsAreUniqueAndIgnoreTheGameSeed) {
    std::set<std::string> seen;
    for (int i = 0; i < 5000; ++i) seen.insert(Guid::NewGuid().ToString());
    EXPECT_EQ(seen.size(), 5000u);

    Engine::Random::InitState(1);
    const Guid first = Guid::NewGuid();
    Engine::Random::InitState(1);
    EXPECT_NE(Guid::NewGuid(), first);
}
