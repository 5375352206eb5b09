// Random identifiers: the 36-character form, the version and variant bits, uniqueness.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/util/Guid.h"
#include "platform/util/Random.h"

using Engine::Guid;

namespace {

// xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx with lower-case hex digits and y one of 8, 9, a, b.
bool IsVersionFourText(const std::string& text) {
    // The length comes first because the last line reads positions 14 and 19 directly.
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = text[i];
        // One comparison catches both errors: a missing dash where one belongs and a dash anywhere
        // else.
        if (dash != (c == '-')) return false;
        if (!dash && !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return text[14] == '4' && std::string_view("89ab").find(text[19]) != std::string_view::npos;
}

}  // namespace

TEST(Guid, TextIsLowerCaseVersionFourForm) {
    // Digits left random would often pass by luck, the variant digit 4 times in 16, so one
    // identifier proves little.
    for (int i = 0; i < 200; ++i) {
        const std::string text = Guid::NewGuid().ToString();
        ASSERT_TRUE(IsVersionFourText(text)) << text;
    }
    // These two test the checker itself. The first has version digit 0; the second is wrong only
    // in its upper-case A.
    EXPECT_FALSE(IsVersionFourText("00000000-0000-0000-0000-000000000000"));
    EXPECT_FALSE(IsVersionFourText("0000000A-0000-4000-8000-000000000000"));
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(Guid, NewIdsAreUniqueAndIgnoreTheGameSeed) {
    std::set<std::string> seen;
    for (int i = 0; i < 5000; ++i) seen.insert(Guid::NewGuid().ToString());
    // A set drops duplicates, so the full count means none repeated.
    EXPECT_EQ(seen.size(), 5000u);

    Engine::Random::InitState(1);
    const Guid first = Guid::NewGuid();
    // Going back to the same game seed would repeat the identifier if it were drawn from Random.
    Engine::Random::InitState(1);
    EXPECT_NE(Guid::NewGuid(), first);
}

TEST(Guid, SeededIdsRepeatPerRuntimeAndLeaveTheGameDrawsAlone) {
    struct Draws {
        std::vector<std::string> ids;
        float gameDraw;
    };
    const auto draw = [](bool seedIds) {
        // The runtime lives for one call of the lambda, so each call seeds and draws under a new
        // one.
        const Engine::Runtime runtime;
        Engine::Random::InitState(3);
        if (seedIds) Guid::SeedIdentifiers(7);
        // Braced initialisers run left to right, so both identifiers are made before the game
        // draw. If seeding them touched the game's sequence, that draw would differ from the
        // unseeded call's.
        Draws draws{{Guid::NewGuid().ToString(), Guid::NewGuid().ToString()}, Engine::Random::Value()};
        return draws;
    };
    const Draws first = draw(true);
    const Draws second = draw(true);
    const Draws unseeded = draw(false);
    EXPECT_EQ(first.ids, second.ids);
    EXPECT_NE(first.ids[0], first.ids[1]);
    for (const std::string& id : first.ids) EXPECT_TRUE(IsVersionFourText(id)) << id;
    EXPECT_NE(unseeded.ids, first.ids);
    EXPECT_EQ(first.gameDraw, unseeded.gameDraw);
}
