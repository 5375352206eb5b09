// Keeps its object turned to the main camera (or as the camera is turned) and, if asked, scaled by the
// distance to it.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace Assets::MainGame::InGame::Effects {

class Billboard : public Engine::Cloneable<Billboard, Engine::Component> {
  public:
    enum class Mode : std::int32_t { FreezeRotation = 0, LookAtCameraPosition = 1, EqualCameraRotation = 2 };

    Billboard() = default;
    explicit Billboard(Mode mode) : _mode(mode) {}

    void SetMode(Mode mode) { _mode = mode; }
    // In LookAtCameraPosition: freezing x keeps it upright, freezing y ignores the sideways difference.
    void SetFreezeAxes(bool freezeAxisX, bool freezeAxisY) {
        _freezeAxisX = freezeAxisX;
        _freezeAxisY = freezeAxisY;
    }
    void SetScaling(bool scaling, float minDistance, float maxDistance, const Engine::Vector3& maxScale);

  protected:
    void Start() override;
    void Update() override;

  private:
    Mode _mode = Mode::FreezeRotation;
    bool _freezeAxisX = false;
    bool _freezeAxisY = false;
    bool _scaling = false;
    float _minDistance = 1.f;
    float _maxDistance = 10.f;
    Engine::Vector3 _maxScale{10.f, 10.f, 10.f};
    Engine::Vector3 _defaultScale{1.f};
};

}  // namespace Assets::MainGame::InGame::Effects
