// The effect manager's stages and templates.
#include "stage_play/effects/EffectStages.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/math/Rotation.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage_play/effects/PopIn.h"

namespace Assets::MainGame::InGame::Effects {

namespace {

// Builds the canvas layers, the templates and the effect manager that ties them together. Build
// creates a world stage with no parent and two layers stretched over the canvas, adds the manager
// to the driver's object and then fills in its stages and templates. The manager shares ownership
// of the templates and copies them when an effect is spawned. A layer matches its parent's size
// because its anchors sit at the parent's corners and its size delta is zero.
Engine::GameObject& Stretched(const std::string& name, Engine::Transform& parent) {
    Engine::GameObject& object = Engine::GameObject::Create(name, parent);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect.SetSizeDelta({0.f, 0.f});
    return object;
}

// Shared by the goal word, the flying text and the hint label; raycasts are turned off so that the
// text doesn't catch touches meant for what lies under it.
Engine::Text& Label(Engine::GameObject& object, const Engine::Vector2& size, float fontSize,
                    const Engine::Color& color) {
    Engine::RectTransform::Require(object).SetSizeDelta(size);
    auto& text = object.AddComponent<Engine::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

std::shared_ptr<Engine::GameObject> EffectStages::MakeGoalEffect() {
    std::shared_ptr<Engine::GameObject> effect = Engine::GameObject::CreateTemplate("EffGoal");
    Engine::RectTransform::Require(*effect).SetSizeDelta({900.f, 600.f});
    // Confetti squares in the run's colours around the word.
    static constexpr std::array<Engine::Color, 4> CONFETTI{
        Engine::Color{1.f, 0.3f, 0.3f, 1.f}, Engine::Color{0.3f, 0.8f, 1.f, 1.f},
        Engine::Color{1.f, 0.85f, 0.2f, 1.f}, Engine::Color{0.5f, 1.f, 0.4f, 1.f}};
    // Twelve squares 30 degrees apart close a full ring, flattened to 0.6 of its height, with the
    // even ones farther out. For i = 3 the angle is 90 degrees and the reach 300, so the square
    // sits at (0, 180), turned by 75 degrees, in the fourth colour.
    for (int i = 0; i < 12; ++i) {
        Engine::GameObject& bit =
            Engine::GameObject::Create("Confetti" + std::to_string(i), effect->GetTransform());
        auto& rect = Engine::RectTransform::Require(bit);
        rect.SetSizeDelta({36.f, 36.f});
        const float angle = glm::radians(30.f * static_cast<float>(i));
        const float reach = i % 2 == 0 ? 380.f : 300.f;
        rect.SetAnchoredPosition({reach * std::cos(angle), 0.6f * reach * std::sin(angle)});
        bit.GetTransform().SetLocalRotation(Engine::Rotation::Euler(0.f, 0.f, 25.f * static_cast<float>(i)));
        auto& image = bit.AddComponent<Engine::Image>();
        image.SetColor(CONFETTI[static_cast<std::size_t>(i) % CONFETTI.size()]);
        image.SetRaycastTarget(false);
    }
    Engine::GameObject& word = Engine::GameObject::Create("Word", effect->GetTransform());
    Engine::Text& text = Label(word, {900.f, 260.f}, 200.f, {1.f, 0.85f, 0.15f, 1.f});
    text.SetBold(true);
    text.SetText("GOAL!");
    effect->AddComponent<PopIn>();
    return effect;
}

std::shared_ptr<Engine::GameObject> EffectStages::MakeFlyText() {
    std::shared_ptr<Engine::GameObject> fly = Engine::GameObject::CreateTemplate("FlyTxt");
    Engine::Text& text = Label(*fly, {600.f, 120.f}, 72.f, {1.f, 1.f, 1.f, 1.f});
    text.SetBold(true);
    // Points at the template's own text; FlyText::RemapReferences remaps the handle when the
    // template is copied, so a copy writes to its own text.
    fly->AddComponent<FlyText>().FlyTxt = &text;
    return fly;
}

std::shared_ptr<Engine::GameObject> EffectStages::MakeTmpText() {
    std::shared_ptr<Engine::GameObject> label = Engine::GameObject::CreateTemplate("TmpText");
    Engine::Text& text = Label(*label, {900.f, 140.f}, 56.f, {1.f, 1.f, 1.f, 1.f});
    label->AddComponent<Effects::TmpText>().Text = &text;
    return label;
}

EffectManager& EffectStages::Build(Engine::GameObject& driverObject, Engine::Transform& canvas) {
    Engine::GameObject& world = Engine::GameObject::Create("EffectStage");
    Engine::GameObject& back = Stretched("EffectStage2DBack", canvas);
    Engine::GameObject& front = Stretched("EffectStage2D", canvas);
    auto& manager = driverObject.AddComponent<EffectManager>();
    manager.EffectStage = &world;
    manager.EffectStage2D = &front;
    manager.EffectStage2DBack = &back;
    // The templates not set here, such as EffGetCoin, stay empty, and SetEffect throws when handed
    // an empty one.
    manager.EffGoal = MakeGoalEffect();
    manager.FlyTxt = MakeFlyText();
    manager.TmpText = MakeTmpText();
    return manager;
}

}  // namespace Assets::MainGame::InGame::Effects
