// A full-screen cover whose opacity, and that of what it carries, follows its animator's fade states.
#pragma once

#include <memory>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Component.h"

namespace HXUL::Manager {

class FadeCover : public Engine::Component {
  public:
    static constexpr float CLIP_SECONDS = 0.5f;
    // Hidden -> (FadeIn) -> Shown -> (FadeOut) -> Hidden, with 0.5 s fade clips at speed 1.
    static std::shared_ptr<const Engine::AnimatorController> Controller();

  protected:
    // After the animators have advanced.
    void LateUpdate() override;
};

}  // namespace HXUL::Manager
