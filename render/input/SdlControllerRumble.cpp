// Game-controller rumble through SDL.
#include "render/input/SdlControllerRumble.h"

#include <algorithm>

#include <SDL.h>

#include "platform/core/Debug.h"

namespace Engine {

// Opens SDL's controller support and rumbles one controller, which is looked for at each request
// and not at start. Open starts the subsystem, and the destructor closes the controller before
// giving the subsystem back.
std::shared_ptr<SdlControllerRumble> SdlControllerRumble::Open() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Debug::Log(std::string("No controller rumble: ") + SDL_GetError());
        return nullptr;
    }
    return std::shared_ptr<SdlControllerRumble>(new SdlControllerRumble());
}

SdlControllerRumble::~SdlControllerRumble() {
    if (_controller != nullptr) SDL_GameControllerClose(_controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Keeps the current controller while it is attached; otherwise closes it and takes the first one
// that opens.
bool SdlControllerRumble::FindController() {
    if (_controller != nullptr && SDL_GameControllerGetAttached(_controller)) return true;
    if (_controller != nullptr) SDL_GameControllerClose(_controller);
    _controller = nullptr;
    SDL_GameControllerUpdate();
    for (int i = 0; i < SDL_NumJoysticks() && _controller == nullptr; ++i) {
        if (SDL_IsGameController(i)) _controller = SDL_GameControllerOpen(i);
    }
    return _controller != nullptr;
}

void SdlControllerRumble::Rumble(std::int64_t milliseconds) {
    if (milliseconds <= 0 || !FindController()) return;
    // The cap keeps the value within Uint32: 25,000 ms becomes 10,000.
    const auto duration = static_cast<Uint32>(std::min<std::int64_t>(milliseconds, 10'000));
    SDL_GameControllerRumble(_controller, 0xFFFF, 0xFFFF, duration);
}

}  // namespace Engine
