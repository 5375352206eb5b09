// Easing curves: endpoints and a middle value each.
#include <gtest/gtest.h>

#include "toolkit/util/UtilEasing.h"

// Evaluates the curves at 0, 0.5 and 1 from one table, where a new curve needs just one more row,
// then probes two in-out curves away from the middle, where a wrong half would show.
TEST(UtilEasing, CurvesMeetTheirEndpointsAndMiddles) {
    using E = Util::Easing;
    struct Case {
        const char* name;
        float (*curve)(float);
        float at0, atHalf, at1;
    };
    // The middles follow from the formulas: SineOut gives sin(45 degrees) and circOut gives sqrt(1
    // - 0.25). The parabola peaks at the middle and returns to 0, so it suits a there-and-back
    // motion.
    const Case cases[] = {
        {"SineOut", E::SineOut, 0.f, 0.70710677f, 1.f}, {"SineInOut", E::SineInOut, 0.f, 0.5f, 1.f},
        {"cubicIn", E::cubicIn, 0.f, 0.125f, 1.f},      {"cubicOut", E::cubicOut, 0.f, 0.875f, 1.f},
        {"cubicInOut", E::cubicInOut, 0.f, 0.5f, 1.f},  {"quintInOut", E::quintInOut, 0.f, 0.5f, 1.f},
        {"quartOut", E::quartOut, 0.f, 0.9375f, 1.f},   {"quadOut", E::quadOut, 0.f, 0.75f, 1.f},
        {"circOut", E::circOut, 0.f, 0.8660254f, 1.f},  {"parabola", E::parabola, 0.f, 1.f, 0.f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve(0.f), c.at0, 1e-6f) << c.name;
        EXPECT_NEAR(c.curve(0.5f), c.atHalf, 1e-6f) << c.name;
        EXPECT_NEAR(c.curve(1.f), c.at1, 1e-6f) << c.name;
    }
    // The in-out curves join smoothly: just below the middle is just below a half.
    EXPECT_NEAR(E::cubicInOut(0.25f), 0.0625f, 1e-6f);
    // The second half mirrors the first: 0.25 from the end doubles to 0.5, and 0.5 to the fifth is
    // 0.03125, half of which is taken from 1.
    EXPECT_NEAR(E::quintInOut(0.75f), 1.f - 0.5f * 0.03125f, 1e-6f);
}
