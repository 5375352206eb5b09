// The window build's sound output.
#include "render/audio/SdlAudioDevice.h"

#include <cstring>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "platform/core/Debug.h"

namespace Engine {
namespace {

// Plays the engine's voices through SDL_mixer's music hook. On the caller's side, Submit decodes
// each voice's clip and hands the list to the mixer; on the audio thread, SDL_mixer calls
// FillStream, which forwards to Fill. The two sides meet only in the mixer, guarded by one mutex.
// Eight bytes make one stereo float frame, so a request for 8192 bytes asks for 1024 frames.
void SDLCALL FillStream(void* device, Uint8* stream, int bytes) {
    static_cast<SdlAudioDevice*>(device)->Fill(reinterpret_cast<float*>(stream),
                                               bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (_open) throw std::logic_error("an SDL audio device is already open");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogError(fmt::format("no audio: {}", SDL_GetError()));
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    // No format changes allowed: SDL converts, so decoded clips and the mixer share one format.
    if (Mix_OpenAudioDevice(FREQUENCY, AUDIO_F32SYS, 2, 1024, nullptr, 0) != 0) {
        Debug::LogError(fmt::format("no audio: {}", Mix_GetError()));
        // No object exists yet, so no destructor will undo the earlier steps; they are undone
        // here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    _open = true;
    Mix_HookMusic(FillStream, device.get());
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Unhooked first, so the audio thread stops using this object before the device and the mixer
    // go away.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _open = false;
}

void SdlAudioDevice::Submit(const std::vector<Voice>& voices) {
    _voices.clear();
    for (const Voice& voice : voices) {
        if (!voice.clip || voice.clip->File().empty()) continue;
        _voices.push_back({voice.id, Decode(*voice.clip), voice.position, voice.volume, voice.pitch,
                           voice.loop, voice.paused, voice.cue});
    }
    // Taken only after decoding, so a slow file load does not hold up the audio thread.
    const std::lock_guard lock(_mutex);
    _mixer.Update(_voices);
}

void SdlAudioDevice::Fill(float* out, int frames) {
    const std::lock_guard lock(_mutex);
    _mixer.Mix(out, frames);
}

std::shared_ptr<const SoftwareMixer::Sound> SdlAudioDevice::Decode(const AudioClip& clip) {
    const std::string file = clip.File().string();
    // A stored null counts as found too, which keeps a failed file from being tried again.
    if (auto found = _sounds.find(file); found != _sounds.end()) return found->second;
    std::shared_ptr<const SoftwareMixer::Sound> decoded;
    if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
        auto sound = std::make_shared<SoftwareMixer::Sound>();
        // The length is in bytes: 8000 bytes become 2000 samples, or 1000 stereo frames.
        sound->samples.resize(chunk->alen / sizeof(float));
        std::memcpy(sound->samples.data(), chunk->abuf, sound->samples.size() * sizeof(float));
        Mix_FreeChunk(chunk);
        decoded = std::move(sound);
    } else {
        Debug::LogWarning(fmt::format("sound file {} cannot be decoded: {}", file, Mix_GetError()));
    }
    _sounds.emplace(file, decoded);
    return decoded;
}

}  // namespace Engine
