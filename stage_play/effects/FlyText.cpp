// The rising text.
#include "stage_play/effects/FlyText.h"

#include "platform/core/GameObject.h"
#include "toolkit/util/Util.h"

namespace Assets::MainGame::InGame::Effects {

// Sets the text and starts a routine that lifts the object from its present local position, so the
// object has to be placed first.
void FlyText::Init(const std::string& Text, float dispTime) {
    if (FlyTxt) FlyTxt->SetText(Text);
    const Engine::Vector3 start = GetTransform().LocalPosition();
    Engine::Handle<Engine::GameObject> self = &GetGameObject();
    StartRoutine(Util::PlayFuncAnimationCoroutine(
        [self, start](float r) {
            if (!self) return;
            const float left = 1.f - r;
            // Cubic ease-out: at r = 0.5 the offset is 200 * (1 - 0.125) = 175, most of the rise.
            self->GetTransform().SetLocalPosition(start + Engine::Vector3{0.f, RISE, 0.f} *
                                                              (1.f - left * left * left));
        },
        dispTime));
}

}  // namespace Assets::MainGame::InGame::Effects
