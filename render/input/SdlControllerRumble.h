// Rumbles the first attached game controller: the desktop stand-in for a phone's vibrator.
#pragma once

#include <cstdint>
#include <memory>

struct _SDL_GameController;

namespace Engine {

class SdlControllerRumble {
  public:
    // Null (with the reason in the debug log) when SDL's controller support cannot start.
    static std::shared_ptr<SdlControllerRumble> Open();
    SdlControllerRumble(const SdlControllerRumble&) = delete;
    SdlControllerRumble& operator=(const SdlControllerRumble&) = delete;
    ~SdlControllerRumble();

    // Does nothing while no controller is attached; one plugged in later is found at its first rumble.
    void Rumble(std::int64_t milliseconds);

  private:
    SdlControllerRumble() = default;
    bool FindController();

    _SDL_GameController* _controller = nullptr;
};

}  // namespace Engine
