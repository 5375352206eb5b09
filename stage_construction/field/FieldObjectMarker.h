// A field object as its stage file placed it: kind and authored values, for the stage play to bring to life.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Assets::MainGame::InGame::FieldObjects {

class FieldObjectMarker : public Engine::Cloneable<FieldObjectMarker, Engine::Component> {
  public:
    enum class Kind { GATE, OBSTACLE, BOMB, COIN, ENEMY };
    // The values of GameParams::BuffType.
    enum class GateType : std::int32_t { FLOOR = 0, LEVEL = 1 };

    // Where the stage file put it: piece index, route (0 the right-hand or only way, 1 the left) and
    // distance along that route from the piece's start.
    struct Placement {
        int piece = 0;
        int route = 0;
        float distance = 0.f;
    };

    explicit FieldObjectMarker(Kind kind) : _kind(kind) {}

    void SetGate(GateType type, float value) {
        _gateType = type;
        _buffValue = value;
    }
    void SetPairGate(FieldObjectMarker* pair) { _pairGate = pair; }
    void SetObstacleId(std::int32_t id) { _obstacleId = id; }
    void SetPlacement(const Placement& placement) { _placement = placement; }

    Kind GetKind() const { return _kind; }
    GateType GetGateType() const { return _gateType; }
    float BuffValue() const { return _buffValue; }
    // The gate standing beside this one, null when it stands alone.
    FieldObjectMarker* PairGate() const { return _pairGate.Get(); }
    // Matches an obstacle settings row's id.
    std::int32_t ObstacleId() const { return _obstacleId; }
    const Placement& GetPlacement() const { return _placement; }

  protected:
    void RemapReferences(const Engine::CloneMap& map) override { _pairGate.Remap(map); }

  private:
    Kind _kind;
    GateType _gateType = GateType::FLOOR;
    float _buffValue = 0.f;
    Engine::Handle<FieldObjectMarker> _pairGate;
    std::int32_t _obstacleId = 0;
    Placement _placement;
};

}  // namespace Assets::MainGame::InGame::FieldObjects
