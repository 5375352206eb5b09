// A cover that fades with its animator.
#include "shell/loading/FadeCover.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace HXUL::Manager {

// Supplies the fade state machine and turns its current state into opacity. Callers fire the
// "FadeIn" or "FadeOut" trigger on the animator; LateUpdate then reads state and progress each
// frame and writes the alpha to the graphics below this object. The clips serve as timers here,
// and the state names must match in both methods.
std::shared_ptr<const Engine::AnimatorController> FadeCover::Controller() {
    // Built once on first use and shared by every cover; the pointer is to const, so no cover can
    // alter it for the others.
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        made->AddTrigger("FadeIn");
        made->AddTrigger("FadeOut");
        made->AddState("Hidden", std::make_shared<Engine::AnimationClip>("Hidden", CLIP_SECONDS, true));
        made->AddState("FadeIn", std::make_shared<Engine::AnimationClip>("FadeIn", CLIP_SECONDS, false));
        made->AddState("Shown", std::make_shared<Engine::AnimationClip>("Shown", CLIP_SECONDS, true));
        made->AddState("FadeOut", std::make_shared<Engine::AnimationClip>("FadeOut", CLIP_SECONDS, false));
        // Leaving from any state lets a new trigger cut short a fade that is still running.
        made->AddAnyStateTransition("FadeIn").WhenTrigger("FadeIn");
        made->AddAnyStateTransition("FadeOut").WhenTrigger("FadeOut");
        made->AddTransition("FadeIn", "Shown").AfterExitTime(1.f);
        made->AddTransition("FadeOut", "Hidden").AfterExitTime(1.f);
        return made;
    }();
    return controller;
}

void FadeCover::LateUpdate() {
    const Engine::Animator* animator = GetComponent<Engine::Animator>();
    if (animator == nullptr) return;
    // Progress beyond the end of a clip is held at 1, which keeps alpha within 0 to 1. At 0.25,
    // FadeIn gives 0.25 and FadeOut 0.75.
    const float t = std::clamp(animator->NormalizedTime(), 0.f, 1.f);
    // "Hidden", like any state not tested below, leaves the cover fully transparent.
    float alpha = 0.f;
    if (animator->IsInState("FadeIn")) {
        alpha = t;
    } else if (animator->IsInState("Shown")) {
        alpha = 1.f;
    } else if (animator->IsInState("FadeOut")) {
        alpha = 1.f - t;
    }
    // The cover and what it carries (the logo's title) fade together.
    for (Engine::Graphic* graphic : GetGameObject().GetComponentsInChildren<Engine::Graphic>()) {
        Engine::Color color = graphic->GetColor();
        color.a = alpha;
        graphic->SetColor(color);
    }
}

}  // namespace HXUL::Manager
