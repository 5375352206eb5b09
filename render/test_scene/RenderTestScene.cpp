// The renderer's test scene: lit solids, a curved road, particles, lines, labels in two scripts, a UI.
#include "render/test_scene/RenderTestScene.h"

#include <cmath>

#include "platform/core/SceneManager.h"
#include "platform/math/Rotation.h"
#include "platform/render_state/LineRenderer.h"
#include "platform/render_state/MeshShapes.h"
#include "platform/render_state/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/WorldLabel.h"
#include "render/test_scene/SceneKit.h"
#include "render/test_scene/Spinner.h"

namespace Render {
namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

// Builds a fixed scene in two halves: solids, labels, particles and lines in the world, then a
// canvas of panels, texts and gauges. Register hands Build to the scene manager under NAME, and
// Build runs both halves. Objects are made through SceneKit or directly with GameObject::Create,
// and are then adjusted through the references these return. Positions are written out by hand, so
// moving one item often means moving its label or background too.
void BuildWorld() {
    SceneKit::MainCamera({0.f, 7.5f, -9.f}, {0.f, 1.f, 9.f});
    SceneKit::Solid("Ground", Engine::MeshShapes::Plane(120.f, 300.f, 1),
                    SceneKit::Paint("Grass", {0.42f, 0.66f, 0.36f, 1.f}), {0.f, 0.f, 100.f});
    // The strip's vertices are already in world coordinates, so the object stays at the origin.
    // Its height of 0.02 keeps it clear of the ground at 0, where the two surfaces would otherwise
    // flicker through each other. 48 segments over 90 units make each piece 1.875 long.
    SceneKit::Solid("Road", SceneKit::CurvedStrip({0.f, 0.02f, -6.f}, 90.f, 35.f, 6.f, 48),
                    SceneKit::Paint("Asphalt", {0.36f, 0.37f, 0.42f, 1.f}), Engine::VECTOR3_ZERO);

    // The runner's tower: floors of boxes in level colours, a capsule runner on top.
    const Color floors[] = {{0.95f, 0.35f, 0.3f, 1.f},
                            {0.98f, 0.7f, 0.22f, 1.f},
                            {0.35f, 0.75f, 0.4f, 1.f},
                            {0.3f, 0.55f, 0.95f, 1.f}};
    const auto box = Engine::MeshShapes::Box();
    for (int i = 0; i < 4; ++i) {
        // Floor centres step by 0.9 from 0.45 to 3.15, while the boxes are scaled to 0.85, a
        // little less than the step. All four share one mesh, but each has its own material.
        SceneKit::Solid("Floor" + std::to_string(i + 1), box, SceneKit::Paint("Floor", floors[i]),
                        {0.f, 0.45f + 0.9f * static_cast<float>(i), 2.f}, {1.8f, 0.85f, 1.8f});
    }
    SceneKit::Solid("Runner", Engine::MeshShapes::Capsule(0.35f, 1.4f),
                    SceneKit::Paint("Runner", {0.95f, 0.95f, 0.98f, 1.f}), {0.f, 4.3f, 2.f});
    auto& level = Engine::GameObject::Create("LevelLabel");
    level.GetTransform().SetPosition({0.f, 5.4f, 2.f});
    auto& levelLabel = level.AddComponent<Engine::WorldLabel>();
    levelLabel.SetText("Lv <color=#FFE14D><b>12</b></color>");
    levelLabel.SetSize(0.6f);

    // Shapes along the road.
    SceneKit::Solid("Pillar", Engine::MeshShapes::Cylinder(0.6f, 3.f),
                    SceneKit::Paint("Stone", {0.82f, 0.8f, 0.76f, 1.f}), {-4.5f, 1.5f, 9.f});
    SceneKit::Solid("Ball", Engine::MeshShapes::Sphere(1.2f),
                    SceneKit::Paint("Ball", {0.85f, 0.3f, 0.75f, 1.f}), {4.f, 1.2f, 8.f});
    SceneKit::Solid("Bollard", Engine::MeshShapes::Capsule(0.5f, 2.f),
                    SceneKit::Paint("Bollard", {1.f, 0.55f, 0.15f, 1.f}), {-3.f, 1.f, 5.f});
    auto& spinner = SceneKit::Solid("Spinner", box, SceneKit::Paint("Crate", {0.62f, 0.42f, 0.25f, 1.f}),
                                    {3.5f, 0.8f, 14.f}, {1.6f, 1.6f, 1.6f});
    // The spin is added to the current rotation, so the crate starts at 30 degrees and, at 60
    // degrees per second, comes round every 6 seconds.
    spinner.GetTransform().SetRotation(Engine::Rotation::Euler(0.f, 30.f, 0.f));
    spinner.AddComponent<Spinner>(60.f);

    // A gate pair: see-through panels, plus and minus.
    SceneKit::Solid("GateBlue", box, SceneKit::Paint("GatePlus", {0.25f, 0.6f, 1.f, 0.55f}),
                    {-1.6f, 1.3f, 18.f}, {3.f, 2.6f, 0.2f});
    SceneKit::Solid("GateRed", box, SceneKit::Paint("GateMinus", {1.f, 0.3f, 0.3f, 0.55f}),
                    {1.6f, 1.3f, 18.f}, {3.f, 2.6f, 0.2f});
    // The labels share their panels' x but stand at z 17.8, nearer the camera than the panels at z
    // 18. Both objects are named GateLabel, so the name alone does not tell them apart.
    for (const auto& [x, text] : {std::pair{-1.6f, "+3"}, std::pair{1.6f, "-2"}}) {
        auto& gate = Engine::GameObject::Create("GateLabel");
        gate.GetTransform().SetPosition({x, 1.4f, 17.8f});
        auto& label = gate.AddComponent<Engine::WorldLabel>();
        label.SetText(text);
        label.SetSize(1.1f);
        label.SetBold(true);
    }
    auto& japanese = Engine::GameObject::Create("JapaneseLabel");
    japanese.GetTransform().SetPosition({0.f, 4.2f, 24.f});
    auto& japaneseLabel = japanese.AddComponent<Engine::WorldLabel>();
    japaneseLabel.SetText("ゴール <color=#FFD23F>まであと少し</color>");
    japaneseLabel.SetSize(1.2f);

    // Sparks from the ground beside the tower.
    Engine::ParticleSettings sparks;
    // At 70 sparks a second, each living 1.4 seconds, about 98 are alive once the fountain has
    // settled.
    sparks.startLifetime = 1.4f;
    sparks.startSpeed = 4.5f;
    sparks.startSize = 0.28f;
    sparks.startColor = {1.f, 0.78f, 0.25f, 0.9f};
    sparks.gravityModifier = 0.6f;
    sparks.emissionRate = 70.f;
    sparks.shapeAngle = 20.f;
    sparks.shapeRadius = 0.2f;
    sparks.simulationSpace = Engine::ParticleSpace::World;
    sparks.randomSeed = 7;
    auto& fountain = Engine::GameObject::Create("Sparks");
    fountain.GetTransform().SetPosition({2.2f, 0.1f, 4.f});
    fountain.AddComponent<Engine::ParticleSystem>(sparks);

    // A ring of line on the road and a zigzag trail.
    auto& ring = Engine::GameObject::Create("Ring").AddComponent<Engine::LineRenderer>();
    std::vector<Vector3> circle;
    for (int i = 0; i < 32; ++i) {
        // Points lie 11.25 degrees apart on a circle of radius 2.4 around the tower's foot. The
        // last one is at 348.75 degrees, and SetLoop closes the gap; a point at 360 would repeat
        // the first. The height of 0.06 lifts the ring above the road at 0.02.
        const float angle = static_cast<float>(i) / 32.f * 6.2831853f;
        circle.push_back({std::cos(angle) * 2.4f, 0.06f, 2.f + std::sin(angle) * 2.4f});
    }
    ring.SetPositions(std::move(circle));
    ring.SetLoop(true);
    ring.SetWidth(0.14f, 0.14f);
    ring.SetColors({1.f, 1.f, 1.f, 0.9f}, {1.f, 1.f, 1.f, 0.9f});
    auto& trail = Engine::GameObject::Create("Trail").AddComponent<Engine::LineRenderer>();
    trail.SetPositions({{-2.5f, 0.3f, 8.f}, {-1.2f, 1.4f, 10.f}, {-2.5f, 2.5f, 12.f}, {-1.2f, 3.6f, 14.f}});
    // The trail narrows from 0.35 to 0.05 while its alpha falls from 1 to 0.2, so its two ends are
    // easy to tell apart.
    trail.SetWidth(0.35f, 0.05f);
    trail.SetColors({0.3f, 1.f, 0.9f, 1.f}, {0.3f, 0.4f, 1.f, 0.2f});
}

void BuildInterface() {
    Engine::GameObject& canvas = SceneKit::ScreenCanvas("Canvas");
    const Vector2 top(0.5f, 1.f);
    // Anchored to the middle of the top edge; half the height of 180 is 90, so this offset puts
    // the bar flush with the top.
    SceneKit::Panel("TopBar", canvas, top, {0.f, -90.f}, {1080.f, 180.f}, {0.06f, 0.08f, 0.16f, 0.72f});
    // 0.93 of 1920 puts the text's centre about 134 units below the top edge, within the 180-unit
    // bar.
    SceneKit::Label("StageText", canvas, {0.5f, RenderTestScene::TITLE_LABEL_HEIGHT}, {0.f, 0.f},
                    {700.f, 110.f}, "<b>STAGE</b> <size=+16>3</size>", 72.f);
    // The anchor is the top right corner: a width of 300 centred at -190 leaves 40 units free at
    // the right. The text below uses the same anchor and offset to stay centred on this panel.
    SceneKit::Panel("CoinBack", canvas, {1.f, 1.f}, {-190.f, -90.f}, {300.f, 96.f}, {0.f, 0.f, 0.f, 0.45f});
    auto& coins = SceneKit::Label("CoinText", canvas, {1.f, 1.f}, {-190.f, -90.f}, {280.f, 90.f},
                                  "<color=#FFD23F>●</color> 1,250", 52.f);
    coins.SetBold(true);

    // Gauges: a horizontal bar, a vertical bar and a radial timer, each over its dim background.
    const Vector2 gaugeRow(0.5f, 0.835f);
    // No layer is set for these panels, so create each background before its fill. A fill shares
    // its background's anchor and offset and is slightly smaller, which leaves a rim: here 10
    // units at each end.
    SceneKit::Panel("BarBack", canvas, gaugeRow, {-170.f, 0.f}, {560.f, 56.f}, {0.f, 0.f, 0.f, 0.5f});
    auto& bar =
        SceneKit::Panel("BarFill", canvas, gaugeRow, {-170.f, 0.f}, {540.f, 38.f}, {0.3f, 0.9f, 0.45f, 1.f});
    bar.SetType(Engine::Image::Type::Filled);
    bar.SetFillMethod(Engine::Image::FillMethod::Horizontal);
    // 65 % of the 540-unit width, so 351 units are filled.
    bar.SetFillAmount(0.65f);
    SceneKit::Panel("TallBack", canvas, gaugeRow, {250.f, 0.f}, {44.f, 150.f}, {0.f, 0.f, 0.f, 0.5f});
    auto& tall =
        SceneKit::Panel("TallFill", canvas, gaugeRow, {250.f, 0.f}, {30.f, 136.f}, {1.f, 0.55f, 0.2f, 1.f});
    tall.SetType(Engine::Image::Type::Filled);
    tall.SetFillMethod(Engine::Image::FillMethod::Vertical);
    tall.SetFillAmount(0.4f);
    SceneKit::Panel("DialBack", canvas, gaugeRow, {390.f, 0.f}, {150.f, 150.f}, {0.f, 0.f, 0.f, 0.5f});
    auto& dial =
        SceneKit::Panel("DialFill", canvas, gaugeRow, {390.f, 0.f}, {134.f, 134.f}, {0.35f, 0.7f, 1.f, 1.f});
    dial.SetType(Engine::Image::Type::Filled);
    dial.SetFillMethod(Engine::Image::FillMethod::Radial360);
    dial.SetFillOrigin(2);
    // 0.7 of a full circle is 252 degrees.
    dial.SetFillAmount(0.7f);

    // A faded group: the message and its backing at 85 % alpha.
    auto& message = SceneKit::Element("Message", canvas, {0.5f, RenderTestScene::JAPANESE_LABEL_HEIGHT},
                                      {0.f, 0.f}, {900.f, 200.f});
    // The group sits on the parent element, so the backing and the text must be children of
    // message, not of canvas, to fade with it. The backing's own alpha of 0.9 then comes to about
    // 0.77.
    message.AddComponent<Engine::CanvasGroup>().SetAlpha(0.85f);
    SceneKit::Panel("MessageBack", message, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 200.f}, {1.f, 1.f, 1.f, 0.9f});
    // The size tag sets the second line at 36 in place of the label's 64.
    SceneKit::Label("MessageText", message, {0.5f, 0.5f}, {0.f, 0.f}, {860.f, 180.f},
                    "タップしてスタート\n<size=36><color=#3060C0>Tap to start</color></size>", 64.f,
                    {0.12f, 0.12f, 0.2f, 1.f});
}

}  // namespace

// Passes the address of Build without running it; nothing is created here.
void RenderTestScene::Register() {
    Engine::SceneManager::RegisterBuilder(NAME, &RenderTestScene::Build);
}

// The scene argument goes unused: the objects land wherever GameObject::Create puts them.
void RenderTestScene::Build(Engine::Scene&) {
    BuildWorld();
    BuildInterface();
}

}  // namespace Render
