// The loading icon's animation.
#include "shell/loading/HXLoadingAnimationController.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Rotation.h"
#include "platform/ui/Image.h"

// Advances one clock and derives the ring's fill, the ring's angle and the icon's spin from it.
// With the values 1, 0.05 and 0.95, the fill runs from 0.95 down to 0.05, then back up.
void HXLoadingAnimationController::Update() {
    const float dt = Engine::Time::UnscaledDeltaTime();
    const float b = _boundTime;
    const float s = _startRatio;
    const float r = _remainRatio;
    _elapsedTime += dt;
    const float e = _elapsedTime;
    const float p = std::fmod(e, b) / b * (r - s);
    const float n = std::floor(e / b);
    Engine::GameObject* ring = ImageObj.Get();
    Engine::Image* image = ring != nullptr ? ring->GetComponent<Engine::Image>() : nullptr;
    if (std::fmod(e, 2.f * b) <= b) {
        // First half of a period: the ring shrinks.
        if (ring != nullptr)
            ring->GetTransform().SetLocalRotation(Engine::Rotation::Euler(0.f, 0.f, s * (n + 1.f) * 360.f));
        if (image != nullptr) image->SetFillAmount(r - p);
    } else {
        // Second half: the ring grows, at double speed.
        _elapsedTime += dt;
        if (image != nullptr) image->SetFillAmount(s + p);
        // The angles join where the halves meet: the first half holds 18 degrees, the second
        // starts at 18 and ends near -306, which equals the 54 held next.
        if (ring != nullptr)
            ring->GetTransform().SetLocalRotation(Engine::Rotation::Euler(0.f, 0.f, (n * s - p) * 360.f));
    }
    // After 20 bounds the held angle has advanced 20 * 18 = 360 degrees, so wrapping the clock
    // causes no visible jump and keeps it small.
    if (n >= 1.f / s) _elapsedTime = std::fmod(_elapsedTime, 2.f * b);
    GetTransform().SetLocalRotation(Engine::Rotation::Euler(0.f, 0.f, _elapsedTime * -180.f));
}
