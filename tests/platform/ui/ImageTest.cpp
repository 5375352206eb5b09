// Image fill shapes for horizontal, vertical and radial fills.
#include <gtest/gtest.h>

#include "support/UiFixture.h"

using namespace Engine;

// Checks the outline an Image gives for its fill settings, on a 200 by 100 image whose points are
// measured from its centre, so x runs from -100 to 100 and y from -50 to 50. The first test pushes
// a table of settings through the setters and compares the resulting polygon point by point. The
// second covers an amount and an origin outside the accepted range.
class Images : public UiFixture {
  protected:
    GameObject& canvas = MakeCanvas();
    Image& image = MakeImage("Gauge", canvas, {0.f, 0.f}, {200.f, 100.f});

    static void ExpectPolygon(const std::vector<Vector2>& polygon, const std::vector<Vector2>& expected,
                              const char* name) {
        // A size mismatch returns from this helper, so the loop never indexes past the shorter
        // list. Points are compared by index: the same shape started from another corner fails.
        ASSERT_EQ(polygon.size(), expected.size()) << name;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            EXPECT_NEAR(polygon[i].x, expected[i].x, 1e-3f) << name << " point " << i;
            EXPECT_NEAR(polygon[i].y, expected[i].y, 1e-3f) << name << " point " << i;
        }
    }
};

TEST_F(Images, FillPolygons) {
    using M = Image::FillMethod;
    struct Case {
        const char* name;
        Image::Type type;
        M method;
        int origin;
        bool clockwise;
        float amount;
        std::vector<Vector2> polygon;
    };
    // A quarter of the width 200 is 50, so the left fill ends at x = -50 and the right one starts
    // at x = 50. The counter-clockwise half turn leaves the bottom edge, passes both right-hand
    // corners and ends at the top.
    const std::vector<Case> cases{
        {"simple ignores fill",
         Image::Type::Simple,
         M::Horizontal,
         0,
         true,
         0.3f,
         {{-100, -50}, {-100, 50}, {100, 50}, {100, -50}}},
        {"from the left",
         Image::Type::Filled,
         M::Horizontal,
         0,
         true,
         0.25f,
         {{-100, -50}, {-100, 50}, {-50, 50}, {-50, -50}}},
        {"from the right",
         Image::Type::Filled,
         M::Horizontal,
         1,
         true,
         0.25f,
         {{50, -50}, {50, 50}, {100, 50}, {100, -50}}},
        {"from the top",
         Image::Type::Filled,
         M::Vertical,
         1,
         true,
         0.5f,
         {{-100, 0}, {-100, 50}, {100, 50}, {100, 0}}},
        {"empty", Image::Type::Filled, M::Vertical, 0, true, 0.f, {}},
        // A fan around the centre from the top, clockwise, through the top-right corner.
        {"radial quarter",
         Image::Type::Filled,
         M::Radial360,
         2,
         true,
         0.25f,
         {{0, 0}, {0, 50}, {100, 50}, {100, 0}}},
        {"radial half counter-clockwise from the bottom",
         Image::Type::Filled,
         M::Radial360,
         0,
         false,
         0.5f,
         {{0, 0}, {0, -50}, {100, -50}, {100, 50}, {0, 50}}},
    };
    // The cases share one image, so each sets all five values to leave nothing over from the last.
    // The method goes before the origin because the accepted origins depend on it.
    for (const Case& c : cases) {
        image.SetType(c.type);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.amount);
        ExpectPolygon(image.FillPolygon(), c.polygon, c.name);
    }
}

TEST_F(Images, FillSettingsAreChecked) {
    // An amount above 1 is clamped, while an origin the method does not have throws.
    image.SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.f);
    image.SetFillMethod(Image::FillMethod::Horizontal);
    EXPECT_THROW(image.SetFillOrigin(2), std::out_of_range);
    image.SetFillMethod(Image::FillMethod::Radial360);
    EXPECT_NO_THROW(image.SetFillOrigin(3));
}
