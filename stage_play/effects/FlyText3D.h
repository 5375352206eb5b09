// A pop-up text in the world: it rises, stays a moment, then hides (and goes, if asked).
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/WorldLabel.h"

namespace Assets::MainGame::InGame::Effects {

class FlyText3D : public Engine::Cloneable<FlyText3D, Engine::Component> {
  public:
    void SetParts(Engine::WorldLabel* text, Engine::Transform* flyRoot);
    void SetTiming(float lifetime, float height, float duration);

    void Init(const std::string& text, bool destroyAfter);
    void Play();

  protected:
    void RemapReferences(const Engine::CloneMap& map) override;

  private:
    float _lifetime = 0.5f;
    float _height = 0.4f;
    float _duration = 0.5f;
    Engine::Handle<Engine::WorldLabel> _text;
    Engine::Handle<Engine::GameObject> _flyRoot;
    bool _delete = false;
};

}  // namespace Assets::MainGame::InGame::Effects
