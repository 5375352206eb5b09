// Spawns the run's short-lived effects: world-space ones under one stage, screen-space effects, flying
// texts and hint labels under another on the in-run canvas.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "stage_play/effects/FlyText.h"
#include "stage_play/effects/TmpText.h"

namespace Assets::MainGame::InGame::Effects {

class EffectManager : public Engine::Cloneable<EffectManager, Engine::Component> {
  public:
    using Template = std::shared_ptr<const Engine::GameObject>;

    // The manager of the current run; set when it is created.
    static EffectManager* Inst() { return _inst.Get(); }

    Engine::Handle<Engine::GameObject> EffectStage;
    Engine::Handle<Engine::GameObject> EffectStage2D;
    Engine::Handle<Engine::GameObject> EffectStage2DBack;
    Template EffGetItem;
    Template EffGetCoin;
    // The goal effect.
    Template EffGoal;
    Template EffOpenPon;
    // Carries a FlyText.
    Template FlyTxt;
    // Carries a TmpText.
    Template TmpText;
    std::vector<Template> EmojiEffList;

    // A copy of effect under the world stage at worldPos, destroyed destroyTime seconds later when that
    // is above 0. Throws std::invalid_argument for a missing template.
    Engine::GameObject& SetEffect(const Engine::GameObject* effect, const Engine::Vector3& worldPos,
                                  float destroyTime);
    Engine::GameObject& SetEffect2D(const Engine::GameObject* effect, const Engine::Vector3& canvasPos,
                                    float destroyTime);
    Engine::GameObject& CreateFlyText(const std::string& text, const Engine::Vector3& startPos,
                                      float destroyTime);
    // Shows or updates hint label id.
    Effects::TmpText& SetTmpText(const std::string& text, int id);
    // The label goes time seconds later and is forgotten at once.
    void DestroyTutorialText(int id, float time);

  protected:
    void Awake() override { _inst = this; }
    void OnDestroy() override;

  private:
    static inline Engine::Handle<EffectManager> _inst;

    Engine::GameObject& Spawn(const Engine::GameObject* effect,
                              const Engine::Handle<Engine::GameObject>& stage, const char* what);

    std::map<int, Engine::Handle<Effects::TmpText>> _tmpText;
};

}  // namespace Assets::MainGame::InGame::Effects
