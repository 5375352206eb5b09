// The run's effect spawner.
#include "stage_play/effects/EffectManager.h"

#include <stdexcept>

#include "platform/core/Runtime.h"

namespace Assets::MainGame::InGame::Effects {

// Copies effect templates under a world or canvas stage and, when given a time, schedules the
// copy's destruction. The spawning methods go through Spawn, so the stage and template in use must
// be set first. Hint labels are kept by id for later updates until DestroyTutorialText drops them.
// On destruction the shared instance is cleared only if it still points here, so a newer manager
// stays registered.
void EffectManager::OnDestroy() {
    if (_inst.Get() == this) _inst = nullptr;
}

Engine::GameObject& EffectManager::Spawn(const Engine::GameObject* effect,
                                         const Engine::Handle<Engine::GameObject>& stage, const char* what) {
    if (effect == nullptr) throw std::invalid_argument(std::string("no template for the ") + what);
    if (!stage) throw std::logic_error(std::string("the effect manager has no stage for the ") + what);
    return Engine::GameObject::Instantiate(*effect, &stage->GetTransform());
}

Engine::GameObject& EffectManager::SetEffect(const Engine::GameObject* effect,
                                             const Engine::Vector3& worldPos, float destroyTime) {
    Engine::GameObject& copy = Spawn(effect, EffectStage, "effect");
    copy.GetTransform().SetPosition(worldPos);
    // With zero or a negative time the copy stays until something else removes it.
    if (destroyTime > 0.f) Engine::Destroy(&copy, destroyTime);
    return copy;
}

Engine::GameObject& EffectManager::SetEffect2D(const Engine::GameObject* effect,
                                               const Engine::Vector3& canvasPos, float destroyTime) {
    Engine::GameObject& copy = Spawn(effect, EffectStage2D, "screen effect");
    copy.GetTransform().SetLocalPosition(canvasPos);
    if (destroyTime > 0.f) Engine::Destroy(&copy, destroyTime);
    return copy;
}

Engine::GameObject& EffectManager::CreateFlyText(const std::string& text, const Engine::Vector3& startPos,
                                                 float destroyTime) {
    Engine::GameObject& copy = Spawn(FlyTxt.get(), EffectStage2D, "flying text");
    copy.GetTransform().SetLocalPosition(startPos);
    // The position is set first because FlyText::Init takes the current local position as the
    // start of the rise.
    if (auto* fly = copy.GetComponent<FlyText>()) fly->Init(text, destroyTime);
    if (destroyTime > 0.f) Engine::Destroy(&copy, destroyTime);
    return copy;
}

Effects::TmpText& EffectManager::SetTmpText(const std::string& text, int id) {
    Effects::TmpText* label = nullptr;
    if (auto found = _tmpText.find(id); found != _tmpText.end()) label = found->second.Get();
    // Null for an unknown id and also for a label whose object has since been destroyed; either
    // way a new label takes the entry.
    if (label == nullptr) {
        Engine::GameObject& copy = Spawn(TmpText.get(), EffectStage2D, "hint label");
        label = copy.GetComponent<Effects::TmpText>();
        if (label == nullptr) throw std::invalid_argument("the hint label template carries no TmpText");
        if (label->Text) label->Text->SetBold(true);
        _tmpText[id] = label;
    }
    label->SetText(text);
    return *label;
}

void EffectManager::DestroyTutorialText(int id, float time) {
    auto found = _tmpText.find(id);
    if (found == _tmpText.end()) return;
    if (Effects::TmpText* label = found->second.Get()) Engine::Destroy(&label->GetGameObject(), time);
    // The entry goes before the delay ends, so SetTmpText with the same id in the meantime makes a
    // second label beside the outgoing one.
    _tmpText.erase(found);
}

}  // namespace Assets::MainGame::InGame::Effects
