// A glowing line between two markers whose glow texture scrolls along it; the end marker eases out to where
// it first stood.
#pragma once

#include "platform/core/Component.h"
#include "platform/render_state/LineRenderer.h"

namespace Assets::MainGame::InGame::Effects {

class lightsaber : public Engine::Cloneable<lightsaber, Engine::Component> {
  public:
    static constexpr float SCROLL_SPEED = 2.f;
    static constexpr float EXTEND_RATE = 5.f;

    Engine::Handle<Engine::GameObject> startPos;
    Engine::Handle<Engine::GameObject> endPos;
    float textureOffset = 0.f;
    bool on = true;

    Engine::LineRenderer* LineRend() const { return _lineRend.Get(); }

  protected:
    void Start() override;
    void Update() override;
    void RemapReferences(const Engine::CloneMap& map) override;

  private:
    Engine::Handle<Engine::LineRenderer> _lineRend;
    Engine::Vector3 _endPosExtendedPos{0.f};
};

}  // namespace Assets::MainGame::InGame::Effects
