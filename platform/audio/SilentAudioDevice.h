// The output of headless runs and tests: plays nothing, but keeps the voices it was last given.
#pragma once

#include "platform/audio/AudioDevice.h"

namespace Engine {

class SilentAudioDevice final : public AudioDevice {
  public:
    void Submit(const std::vector<Voice>& voices) override { _voices = voices; }
    const std::vector<Voice>& Voices() const { return _voices; }

  private:
    std::vector<Voice> _voices;
};

}  // namespace Engine
