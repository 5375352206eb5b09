// The loading icon: a ring that shrinks and grows while the whole icon spins, on unscaled time.
#pragma once

#include "platform/core/Object.h"
#include "toolkit/behaviour/ComponentBase.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

class HXLoadingAnimationController : public HXUL::Behaviour::ComponentBase {
  public:
    // The ring image's object, set in the scene.
    void SetImageObj(Engine::GameObject& ring) { ImageObj = &ring; }
    float ElapsedTime() const { return _elapsedTime; }

    Engine::Handle<Engine::GameObject> ImageObj;

  protected:
    void Update() override;

  private:
    float _elapsedTime = 0.f;
    float _boundTime = 1.f;
    float _startRatio = 0.05f;
    float _remainRatio = 0.95f;
};
