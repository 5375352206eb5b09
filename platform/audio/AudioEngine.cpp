// The runtime service behind audio sources.
#include "platform/audio/AudioEngine.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace Engine {

// Keeps the list of enabled sources and drives them through a frame: ReadInput moves their clocks,
// then Draw gathers their voices and submits them to the device. Sources add and remove themselves
// as they are enabled and disabled; the list holds plain pointers and owns none of them.
AudioEngine::AudioEngine() : _device(std::make_unique<SilentAudioDevice>()) {}

AudioEngine& AudioEngine::Current() {
    return Runtime::Current().Service<AudioEngine>();
}

void AudioEngine::SetDevice(std::unique_ptr<AudioDevice> device) {
    // Null is swapped for a silent device, so Draw and Device can dereference _device unchecked.
    _device = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
}

void AudioEngine::SetListenerVolume(float volume) {
    _listenerVolume = std::clamp(volume, 0.f, 1.f);
}

void AudioEngine::ReadInput() {
    const double seconds = Time::UnscaledDeltaTime();
    for (AudioSource* source : _sources) source->Advance(seconds);
}

void AudioEngine::Draw() {
    _voices.clear();
    for (const AudioSource* source : _sources) source->CollectVoices(_voices, _listenerVolume);
    _device->Submit(_voices);
}

void AudioEngine::Register(AudioSource& source) {
    _sources.push_back(&source);
}

void AudioEngine::Unregister(AudioSource& source) {
    std::erase(_sources, &source);
}

}  // namespace Engine
