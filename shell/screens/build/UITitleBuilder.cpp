// Builds the title screen: a start area over the play field, the top bar and the stage progress row.
#include "shell/screens/build/UITitleBuilder.h"

#include <array>
#include <vector>

#include "shell/screens/build/ScreenStyle.h"
#include "shell/screens/build/UiElements.h"
#include "shell/screens/title/PointerDownGameBeginInteraction.h"

namespace UITemplate::Build {

namespace {

using Parts::Scripts::Title::Progress::ProgressGaugeView;
using Parts::Scripts::Title::Progress::ProgressPoint;
using Parts::Scripts::Title::Progress::ProgressPointView;

// Builds the title from back to front: a full-screen start area, the top bar with settings, coins
// and stage, then a row of five stage markers strung on a progress bar. Each marker carries its
// state images and a check mark; the markers go to the point view, the check marks and the bar's
// fill to the gauge view. UITitle is added last, with references to both views and the other
// controls.
constexpr float ROW_Y = -330.f;
constexpr float MARKER_SPACING = 150.f;
constexpr float MARKER_SIZE = 72.f;

// Builds one marker and its state images as children, so they move with it. The index counts from
// 0 at the left, while the object's name counts from 1.
ProgressPoint& Marker(Engine::GameObject& row, int index) {
    // Subtracting 2, the middle index of five, centres the row: indices 0 to 4 give -300, -150, 0,
    // 150 and 300. The 2 here and the factor 4 in the row's widths both assume MARKER_COUNT is 5
    // and must change with it.
    const float x = (static_cast<float>(index) - 2.f) * MARKER_SPACING;
    Engine::GameObject& base =
        UiElements::Image("ProgressPoint" + std::to_string(index + 1), row, UiElements::CENTER, {x, 0.f},
                          {MARKER_SIZE, MARKER_SIZE}, ScreenStyle::TRACK)
            .GetGameObject();
    // About 50 of the marker's 72 units, which leaves a rim of nearly 11 in the track colour
    // around the state image.
    const Engine::Vector2 inner{MARKER_SIZE * 0.7f, MARKER_SIZE * 0.7f};
    auto& next =
        UiElements::Image("NextImage", base, UiElements::CENTER, {0.f, 0.f}, inner, ScreenStyle::GOLD);
    auto& clear =
        UiElements::Image("ClearImage", base, UiElements::CENTER, {0.f, 0.f}, inner, ScreenStyle::GREEN);
    // Sits at the marker's upper edge, raised by 46. At 88 wide it sticks out past the 72-unit
    // marker but stays well inside the 150-unit spacing.
    auto& boss =
        UiElements::Image("BossImage", base, UiElements::TOP, {0.f, 46.f}, {88.f, 40.f}, ScreenStyle::RED);
    UiElements::Label("BossText", boss.GetGameObject(), UiElements::CENTER, {0.f, 0.f}, {88.f, 40.f}, "BOSS",
                      26.f, ScreenStyle::TEXT, true);
    // Next and clear share one spot, so both start hidden. The boss tag is not switched off here.
    next.GetGameObject().SetActive(false);
    clear.GetGameObject().SetActive(false);
    return base.AddComponent<ProgressPoint>(&next, &clear, &boss);
}

}  // namespace

UITitle& UITitleBuilder::Build(Engine::GameObject& canvas) {
    Engine::GameObject& screen = UiElements::Stretch("UITitle", canvas);

    // First child, so every other control of the title lies above it.
    Engine::GameObject& start = UiElements::Stretch("StartControl", screen);
    // Invisible, but it gives the stretched area a graphic that touches can hit; without one the
    // press to start would have no target.
    start.AddComponent<Engine::Image>().SetColor(ScreenStyle::CLEAR);
    // All the tints are clear as well, so pressing does not flash a colour over the whole screen.
    start.AddComponent<Engine::Button>().SetTintColors(ScreenStyle::CLEAR, ScreenStyle::CLEAR,
                                                       ScreenStyle::CLEAR);
    start.AddComponent<Parts::Scripts::Title::Interact::PointerDownGameBeginInteraction>();
    UiElements::Label("StartHint", start, UiElements::BOTTOM, {0.f, 190.f}, {900.f, 120.f}, "HOLD TO START",
                      ScreenStyle::HEADING_SIZE, ScreenStyle::TEXT, true);
    UiElements::Label("StartSubHint", start, UiElements::BOTTOM, {0.f, 110.f}, {900.f, 80.f},
                      "slide your finger to steer", ScreenStyle::SMALL_SIZE, ScreenStyle::TEXT_SOFT);

    UiElements::Image("TopBar", screen, UiElements::TOP, {0.f, 0.f}, {1080.f, 200.f}, ScreenStyle::BAR);
    auto& settingButton = UiElements::Button("SettingButton", screen, UiElements::TOP_LEFT, {40.f, -50.f},
                                             {220.f, 100.f}, ScreenStyle::GREY, "SETTINGS", 34.f);
    auto& coins = UiElements::Coins("CoinView", screen, UiElements::TOP_RIGHT, {-40.f, -50.f}, 56.f);
    auto& level = UiElements::Level("LevelView", screen, UiElements::TOP, {0.f, -220.f},
                                    ScreenStyle::HEADING_SIZE, "STAGE ");

    // Four gaps plus one marker: 4 * 150 + 72 = 672, which holds the outer markers in full.
    Engine::GameObject& row = UiElements::Element("ProgressPointView", screen, UiElements::TOP, {0.f, ROW_Y},
                                                  {4.f * MARKER_SPACING + MARKER_SIZE, MARKER_SIZE});
    // Runs 600 units, from the first marker's centre to the last one's. It is made before the
    // markers, so they cover it where they cross.
    auto& track = UiElements::Image("GaugeTrack", row, UiElements::CENTER, {0.f, 0.f},
                                    {4.f * MARKER_SPACING, 16.f}, ScreenStyle::TRACK);
    auto& fill = UiElements::Image("GaugeImage", track.GetGameObject(), UiElements::CENTER, {0.f, 0.f},
                                   {4.f * MARKER_SPACING, 16.f}, ScreenStyle::GREEN);
    fill.SetType(Engine::Image::Type::Filled);
    fill.SetFillAmount(0.f);
    std::vector<ProgressPoint*> points;
    // Indexed by the marker loop, so CHECK_COUNT must be at least MARKER_COUNT. The braces make
    // each entry null until the loop fills it.
    std::array<Engine::GameObject*, ProgressGaugeView::CHECK_COUNT> checks{};
    for (int i = 0; i < MARKER_COUNT; ++i) {
        ProgressPoint& point = Marker(row, i);
        // Pushed from left to right, so a point's position in the list equals its marker index.
        points.push_back(&point);
        checks[static_cast<std::size_t>(i)] =
            &UiElements::Label("Check", point.GetGameObject(), UiElements::CENTER, {0.f, 0.f}, {72.f, 72.f},
                               "✓", 44.f, ScreenStyle::TEXT, true)
                 .GetGameObject();
    }
    auto& pointView = row.AddComponent<ProgressPointView>(points);
    auto& gaugeView = track.GetGameObject().AddComponent<ProgressGaugeView>(&fill, checks);
    // Runs the gauge's own output once with zeros, after the fill and check marks were handed
    // over, so the starting look comes from the same path as later updates.
    gaugeView.Output(0.f, 0.f);

    UITitle::Refs refs;
    refs.coinView = &coins;
    refs.levelView = &level;
    refs.progressPointView = &pointView;
    refs.progressGaugeView = &gaugeView;
    refs.settingButton = &settingButton;
    return screen.AddComponent<UITitle>(refs);
}

}  // namespace UITemplate::Build
