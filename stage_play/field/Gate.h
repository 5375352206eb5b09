// A gate on the road: taken by the runner's body, it changes the tower's floors or their levels once.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/WorldLabel.h"
#include "stage_construction/field/ColliderDelegator.h"
#include "stage_play/settings/GameParams.h"

namespace Assets::MainGame::InGame::FieldObjects {

class Gate : public Engine::Cloneable<Gate, Engine::Component> {
  public:
    static constexpr const char* FLOOR = "F";
    static constexpr const char* YEARS = "\nYEARS";
    // The taken effect stands this far above the gate's foot.
    static constexpr float EFFECT_HEIGHT = 0.4f;

    struct Parts {
        Engine::WorldLabel* txtBuff = nullptr;
        ColliderDelegator* hitBox = nullptr;
        // A template outside the scene, copied each time a gate is taken.
        const Engine::GameObject* effPrefab = nullptr;
    };
    void SetParts(const Parts& parts);
    void SetBuff(GameParams::BuffType type, float value);
    void SetPairGate(Gate* pair) { _pairGate = pair; }

    // The value with its sign and no decimals, then "F" or a line break and "YEARS".
    static std::string BuffText(GameParams::BuffType type, float value);
    void SetText();
    void TriggerEnter(Engine::Collider& other);

    Gate* PairGate() const { return _pairGate.Get(); }
    GameParams::BuffType Type() const { return _type; }
    float BuffValue() const { return _buffValue; }
    Engine::WorldLabel* Label() const { return _txtBuff.Get(); }

    bool Active = true;

  protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;

  private:
    Engine::Handle<Engine::WorldLabel> _txtBuff;
    Engine::Handle<ColliderDelegator> _hitBox;
    const Engine::GameObject* _effPrefab = nullptr;
    GameParams::BuffType _type = GameParams::BuffType::FLOOR;
    float _buffValue = 0.f;
    Engine::Handle<Gate> _pairGate;
};

}  // namespace Assets::MainGame::InGame::FieldObjects
