// Builds the reward screen: the base reward, the roulette's fan of ratios with its arrow, the stop (watch an
// advertisement) button showing the boosted amount, and the get-coin button that appears after a delay.
#include "shell/screens/build/UIRewardBuilder.h"

#include <fmt/format.h>
#include <array>

#include <string>

#include "platform/math/Rotation.h"
#include "shell/screens/build/ScreenStyle.h"
#include "shell/screens/build/UiElements.h"

namespace UITemplate::Build {

namespace {

using Scripts::Reward::Roulette::RatioRoulette;
using Scripts::Reward::Roulette::RatioRouletteView;

// Wide enough that the narrow end sectors still hold their "x2".
constexpr float FAN_RADIUS = 520.f;
// Puts the turning point 840 units below the fan's top edge. Blocks sit FAN_RADIUS above it, so
// their middles come to -840 + 520 = -320, about 320 units below that edge.
constexpr float PIVOT_Y = -840.f;
constexpr float BLOCK_HEIGHT = 100.f;

// One coloured block of the fan. The table must agree with the roulette's swing bands, or the
// arrow would point at one ratio while another is paid.
struct Sector {
    // The arrow's turn, in degrees, at the sector's middle and its width, from the roulette's swing bands.
    float middle;
    // In degrees. The band from 0.16 to 0.47 spans 4.8 to 14.1 degrees at 30 per unit, which gives
    // a width of 9.3 and a middle of 9.45. The seven widths add up to 60, the whole swing from -30
    // to 30.
    float width;
    int ratio;
    Engine::Color color;
};

// Swing values below 0.16, 0.47 and 0.77 pay 5, 4 and 3; the arrow turns 30 degrees per unit.
constexpr std::array<Sector, 7> SECTORS{{
    {-26.55f, 6.9f, 2, ScreenStyle::GREY},
    {-18.6f, 9.0f, 3, ScreenStyle::BLUE},
    {-9.45f, 9.3f, 4, ScreenStyle::GREEN},
    {0.f, 9.6f, 5, ScreenStyle::GOLD},
    {9.45f, 9.3f, 4, ScreenStyle::GREEN},
    {18.6f, 9.0f, 3, ScreenStyle::BLUE},
    {26.55f, 6.9f, 2, ScreenStyle::GREY},
}};

// Turns a sector's angle into a length at the blocks' middle radius, using radius times angle in
// radians. The middle sector gives 520 * 9.6 * pi / 180, about 87 units, and an end sector about
// 63.
float ArcLength(const Sector& sector) {
    return FAN_RADIUS * sector.width * 3.14159265f / 180.f;
}

// Makes a tiny element at the fan's turning point and rotates it. A child placed straight above it
// then swings out along the circle and tilts with it, so no caller needs sine or cosine. Blocks,
// ratios and arrow all use this one point, which keeps them concentric.
Engine::GameObject& Pivot(const std::string& name, Engine::GameObject& parent, float degrees) {
    Engine::GameObject& pivot =
        UiElements::Element(name, parent, UiElements::TOP, {0.f, PIVOT_Y}, {1.f, 1.f});
    pivot.GetTransform().SetLocalRotation(Engine::Rotation::Euler(0.f, 0.f, degrees));
    return pivot;
}

// Draws the fan in three layers, blocks, ratios and arrow, and then adds the view and the roulette
// that uses it. The stop button must exist before this call, since the view takes its address.
RatioRoulette& Roulette(Engine::GameObject& panel, Engine::Button& stopButton) {
    Engine::GameObject& fan =
        UiElements::Element("Roulette", panel, UiElements::TOP, {0.f, 0.f}, {900.f, 800.f});
    for (const Sector& sector : SECTORS) {
        Engine::GameObject& pivot = Pivot("Sector", fan, sector.middle);
        // The 4 units taken off leave a thin gap between neighbours at the middle radius. The
        // blocks are straight rectangles, so their inner corners, on a smaller circle, still come
        // closer together.
        UiElements::Image("Block", pivot, UiElements::CENTER, {0.f, FAN_RADIUS},
                          {ArcLength(sector) - 4.f, BLOCK_HEIGHT}, sector.color);
    }
    // The ratios are drawn after every block, so that no neighbouring block covers a label's edge.
    for (const Sector& sector : SECTORS) {
        Engine::GameObject& pivot = Pivot("RatioPivot", fan, sector.middle);
        UiElements::Label("Ratio", pivot, UiElements::CENTER, {0.f, FAN_RADIUS},
                          {ArcLength(sector), BLOCK_HEIGHT}, fmt::format("x{}", sector.ratio), 34.f,
                          ScreenStyle::TEXT, true);
    }
    // Starts at 0 degrees, pointing at the x5 block. The view receives this pivot's transform, so
    // needle, tip and hub turn as one.
    Engine::GameObject& arrow = Pivot("ArrowRotateCenter", fan, 0.f);
    // Centred at 260 with a length of 480, so it reaches from 20 to 500 units out. The blocks
    // begin at 520 - 50 = 470, so the needle's end overlaps them by 30.
    UiElements::Image("Needle", arrow, UiElements::CENTER, {0.f, FAN_RADIUS * 0.5f},
                      {14.f, FAN_RADIUS - 40.f}, ScreenStyle::TEXT);
    UiElements::Image("Tip", arrow, UiElements::CENTER, {0.f, FAN_RADIUS - 70.f}, {40.f, 40.f},
                      ScreenStyle::RED);
    UiElements::Image("Hub", arrow, UiElements::CENTER, {0.f, 0.f}, {56.f, 56.f}, ScreenStyle::PANEL_EDGE);
    auto& view = fan.AddComponent<RatioRouletteView>(&stopButton, &arrow.GetTransform());
    return fan.AddComponent<RatioRoulette>(&view);
}

}  // namespace

// Builds the dimming layer, the coin counter and the panel, then the roulette, and adds UIReward
// once all its references are known.
UIReward& UIRewardBuilder::Build(Engine::GameObject& canvas,
                                 const Scripts::Reward::UIRewardParameters& parameters) {
    Engine::GameObject& screen = UiElements::Stretch("UIReward", canvas);
    UiElements::Dim(screen);
    auto& hold = UiElements::Coins("HoldCoinView", screen, UiElements::TOP_RIGHT, {-40.f, -50.f}, 56.f);

    Engine::GameObject& panel =
        UiElements::Panel("Panel", screen, {0.f, 20.f}, {ScreenStyle::PANEL_WIDTH, 1240.f});
    UiElements::Label("Heading", panel, UiElements::TOP, {0.f, -60.f}, {840.f, 130.f}, "STAGE CLEAR!",
                      ScreenStyle::TITLE_SIZE, ScreenStyle::GOLD, true);
    UiElements::Label("RewardLabel", panel, UiElements::TOP, {-190.f, -200.f}, {300.f, 90.f}, "REWARD",
                      ScreenStyle::BODY_SIZE, ScreenStyle::TEXT_SOFT);
    auto& base = UiElements::Coins("BaseCoinView", panel, UiElements::TOP, {110.f, -200.f}, 52.f);

    // The button's own caption is empty because its face is put together from children: the words
    // on the left and the boosted amount on the right.
    auto& stop = UiElements::Button("StopButton", panel, UiElements::CENTER, {0.f, -340.f}, {760.f, 170.f},
                                    ScreenStyle::GREEN, "", ScreenStyle::BUTTON_SIZE);
    UiElements::Label("Caption", stop.GetGameObject(), UiElements::CENTER, {-195.f, 0.f}, {340.f, 170.f},
                      "WATCH AD", ScreenStyle::BUTTON_SIZE, ScreenStyle::TEXT, true);
    auto& boosted = UiElements::Coins("AdCoinView", stop.GetGameObject(), {1.f, 0.5f}, {-30.f, 0.f}, 52.f);
    boosted.ViewText()->SetRaycastTarget(false);
    // The amount lies on top of the stop button, so its graphics must not catch touches meant for
    // the button.
    for (Engine::Graphic* graphic : boosted.GetGameObject().GetComponentsInChildren<Engine::Graphic>(true)) {
        graphic->SetRaycastTarget(false);
    }
    auto& roulette = Roulette(panel, stop);

    // Left visible here; the component receives it through the references and handles when it
    // appears.
    auto& getCoin =
        UiElements::Button("GetCoinButton", panel, UiElements::BOTTOM, {0.f, 60.f}, {560.f, 110.f},
                           ScreenStyle::GREY, "NO THANKS", ScreenStyle::SMALL_SIZE + 4.f);

    UIReward::Refs refs;
    refs.parameters = parameters;
    refs.roulette = &roulette;
    refs.getCoinButton = &getCoin;
    refs.adCoinView = &boosted;
    refs.baseCoinView = &base;
    refs.holdCoinView = &hold;
    return screen.AddComponent<UIReward>(refs);
}

}  // namespace UITemplate::Build
