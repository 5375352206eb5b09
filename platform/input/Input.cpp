// The input facade.
#include "platform/input/Input.h"

#include <stdexcept>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/input/InputService.h"

namespace Engine {

// Forwards each query to the input service of the current runtime and keeps no state itself, so
// answers follow whichever runtime is current at the call.
InputService& Input::Service() {
    return Runtime::Current().Service<InputService>();
}

int Input::TouchCount() {
    return static_cast<int>(Service().Touches().size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = Service().Touches();
    // With two touches, indices 0 and 1 pass and 2 throws "touch 2 of 2"; a negative index throws
    // as well.
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        throw std::out_of_range("touch " + std::to_string(index) + " of " + std::to_string(touches.size()));
    }
    return touches[index];
}

bool Input::GetMouseButton(int button) {
    return Service().MouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
    return Service().MouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    return Service().MouseButtonUp(button);
}

Vector2 Input::MousePosition() {
    return Service().MousePosition();
}

float Input::MouseWheel() {
    return Service().MouseWheel();
}

}  // namespace Engine
