// The SDL output opens without sound hardware (SDL's dummy driver) and plays decoded clips.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "render/audio/SdlAudioDevice.h"
#include "support/RuntimeFixture.h"
#include "support/SoundFiles.h"
#include "support/TempFolder.h"

using namespace Engine;

// Opens the SDL output, hands it to the audio engine, plays one good and one undecodable clip, and
// then pulls samples from the device directly to see what was mixed. SDL's dummy driver stands in
// for sound hardware, and must be chosen before the device is opened.
class SdlAudio : public RuntimeFixture {
  protected:
    // The final 0 keeps a driver already set in the environment.
    static void SetUpTestSuite() { ::setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

TEST_F(SdlAudio, PlaysClipsThroughTheEngine) {
    LogCapture capture;
    auto device = SdlAudioDevice::Open();
    ASSERT_NE(device, nullptr);
    // Only one device may be open at a time, so a second Open throws while the first is alive.
    EXPECT_THROW(SdlAudioDevice::Open(), std::logic_error);
    // Taken before the move, because device is null afterwards and Fill is still needed below.
    SdlAudioDevice& output = *device;
    AudioEngine::Current().SetDevice(std::move(device));

    TempFolder folder;
    SoundFiles::WriteWav(folder.Path() / "tone.wav", 22050, 1, 22050);
    SoundFiles::Save(folder.Path() / "broken.wav", {'R', 'I', 'F', 'F', 9, 0, 0, 0, 'W', 'A', 'V', 'E', 'x'});
    auto& source = GameObject::Create("speaker").AddComponent<AudioSource>();
    source.SetClip(AudioClip::LoadFile(folder.Path() / "tone.wav"));
    source.Play();
    // The clip is built directly with made-up figures and not through LoadFile, so the bad data is
    // met only at playback, where it must cause a warning and leave the tone playing.
    source.PlayOneShot(
        std::make_shared<AudioClip>("broken", folder.Path() / "broken.wav", AudioFileInfo{8000, 1, 8000}));
    Step();

    // The tone was decoded to stereo at the device rate and is in the mix.
    std::vector<float> out(2 * 512, 0.f);
    output.Fill(out.data(), 512);
    float loudest = 0.f;
    for (float sample : out) loudest = std::max(loudest, std::abs(sample));
    EXPECT_GT(loudest, 0.1f);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "cannot be decoded"));
    AudioEngine::Current().SetDevice(nullptr);
}
