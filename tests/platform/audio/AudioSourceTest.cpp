// Audio sources on the silent device: the clock, pitch, ends and loops, pause, one-shots, the voices.
#include <gtest/gtest.h>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/RuntimeFixture.h"

using namespace Engine;

// Each test gives one source a made-up clip, steps whole frames of 1/60 s, then reads the source's
// position and state. ClipOf sets the length, which fixes the frame at which a clip ends or wraps.
// The last test also reads the voice list handed to the silent device, which shows the mixed
// volumes that the source itself does not report. That list is read after a Step, because the
// frame passes the voices on.
class AudioSources : public RuntimeFixture {
  protected:
    // The clip has 1000 samples a second, so 0.25 s becomes 250; a fraction of a sample is cut off
    // by the cast.
    static std::shared_ptr<AudioClip> ClipOf(float seconds) {
        return std::make_shared<AudioClip>("clip", "clip.wav",
                                           AudioFileInfo{1000, 1, std::int64_t(seconds * 1000)});
    }
    // The cast is unchecked, so the fixture's engine must be running on a SilentAudioDevice.
    const std::vector<AudioDevice::Voice>& Voices() {
        return static_cast<SilentAudioDevice&>(AudioEngine::Current().Device()).Voices();
    }

    GameObject& object = GameObject::Create("speaker");
    AudioSource& source = object.AddComponent<AudioSource>();
};

TEST_F(AudioSources, PositionAdvancesByRealTimeTimesPitch) {
    source.SetClip(ClipOf(10.f));
    source.Play();
    Step(30);
    EXPECT_NEAR(source.Time(), 0.5f, 1e-4f);
    source.SetPitch(2.f);
    // Thirty frames are 0.5 s; at pitch 2 they add 1.0 to the 0.5 already played.
    Step(30);
    EXPECT_NEAR(source.Time(), 1.5f, 1e-4f);
    // Audio does not slow down with the game.
    Time::SetTimeScale(0.f);
    source.SetPitch(1.f);
    Step(30);
    EXPECT_NEAR(source.Time(), 2.f, 1e-4f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSources, ClipStopsAtItsEndUnlessItLoops) {
    source.SetClip(ClipOf(1.f));
    source.Play();
    Step(59);
    EXPECT_TRUE(source.IsPlaying());
    // Sixty frames would land right on the end, where rounding decides, so the checks sit at 59
    // and 61.
    Step(2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.f);

    source.SetLoop(true);
    source.Play();
    // 90 frames are 1.5 s, which wraps once in a 1 s clip and leaves 0.5.
    Step(90);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.5f, 1e-4f);
}

TEST_F(AudioSources, PauseHoldsThePositionAndPlayRestarts) {
    source.SetClip(ClipOf(5.f));
    source.SetTime(2.f);
    source.Play();
    Step(30);
    EXPECT_NEAR(source.Time(), 2.5f, 1e-4f);
    source.Pause();
    Step(30);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 2.5f, 1e-4f);
    source.UnPause();
    Step(30);
    EXPECT_NEAR(source.Time(), 3.f, 1e-4f);
    // Play on a sounding source starts over from zero, while the first Play kept the position set
    // on the stopped source.
    source.Play();
    EXPECT_FLOAT_EQ(source.Time(), 0.f);
    source.SetTime(99.f);
    EXPECT_FLOAT_EQ(source.Time(), 5.f);
    source.Stop();
    EXPECT_FLOAT_EQ(source.Time(), 0.f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSources, NothingPlaysWithoutAClipOrWhileInactive) {
    LogCapture capture;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.SetClip(ClipOf(1.f));
    source.Play();
    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "cannot play while inactive"));
    object.SetActive(true);
    source.Play();
    source.SetClip(ClipOf(2.f));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSources, DeviceGetsEveryVoiceAtListenerVolume) {
    AudioSource& other = GameObject::Create("other").AddComponent<AudioSource>();
    other.SetClip(ClipOf(1.f));
    source.SetClip(ClipOf(3.f));
    source.SetVolume(0.5f);
    source.SetLoop(true);
    AudioEngine::Current().SetListenerVolume(0.8f);
    source.Play();
    // The one-shot's own 0.5 is multiplied by the source's 0.5 and the listener's 0.8, giving 0.2.
    source.PlayOneShot(ClipOf(0.25f), 0.5f);
    Step();
    ASSERT_EQ(Voices().size(), 2u);
    EXPECT_FLOAT_EQ(Voices()[0].volume, 0.4f);
    EXPECT_TRUE(Voices()[0].loop);
    EXPECT_NEAR(Voices()[0].position, 1.f / 60.f, 1e-6);
    EXPECT_FLOAT_EQ(Voices()[1].volume, 0.2f);
    const std::uint32_t cue = Voices()[0].cue;
    const int id = Voices()[0].id;
    source.SetTime(1.f);
    source.Pause();
    Step();
    // A jump in position changes the cue but keeps the id, so the voice is the same one moved
    // elsewhere.
    EXPECT_NE(Voices()[0].cue, cue);
    EXPECT_EQ(Voices()[0].id, id);
    EXPECT_TRUE(Voices()[0].paused);
    source.UnPause();
    // The one-shot ends on its own and IsPlaying never counted it.
    Step(20);
    // Twenty frames outlast the 15 that a 0.25 s one-shot needs; the looping voice remains.
    ASSERT_EQ(Voices().size(), 1u);
    source.Stop();
    Step();
    EXPECT_TRUE(Voices().empty());
}
