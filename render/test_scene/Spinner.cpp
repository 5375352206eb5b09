// Steady turning.
#include "render/test_scene/Spinner.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Rotation.h"

namespace Render {

// Adds rate times frame time each update, so 60 degrees per second over 0.02 s turns 1.2 degrees,
// whatever the frame rate.
void Spinner::Update() {
    Engine::Transform& transform = GetTransform();
    transform.SetRotation(Engine::Rotation::Euler(0.f, _degreesPerSecond * Engine::Time::DeltaTime(), 0.f) *
                          transform.Rotation());
}

}  // namespace Render
