// The mixer: playheads kept across frames, restarts on a new cue, pitch, loops, ends and pause.
#include <gtest/gtest.h>

#include <vector>

#include "render/audio/SoftwareMixer.h"

using namespace Engine;

namespace {

// A ramp 0, 1, 2, ... on the left channel and its negative on the right.
std::shared_ptr<const SoftwareMixer::Sound> Ramp(int frames) {
    // Samples are interleaved, so frame i sits at 2i and 2i + 1. As each left sample equals its
    // frame number, the mixed output shows directly where the playhead is.
    auto sound = std::make_shared<SoftwareMixer::Sound>();
    for (int i = 0; i < frames; ++i) {
        sound->samples.push_back(float(i));
        sound->samples.push_back(-float(i));
    }
    return sound;
}

std::vector<float> Left(SoftwareMixer& mixer, int frames) {
    std::vector<float> out(frames * 2, 0.f);
    // Mixing moves the playheads on, so successive calls hear successive stretches of the sound.
    mixer.Mix(out.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) left.push_back(out[i * 2]);
    return left;
}

}  // namespace

TEST(SoftwareMixer, PlayheadCarriesOverUntilTheCueChanges) {
    // At 10 frames a second one frame lasts 0.1 s, so the voice's position of 0.2 s starts it at
    // frame 2.
    SoftwareMixer mixer(10);
    SoftwareMixer::Voice voice{1, Ramp(8), 0.2, 1.f, 1.f, false, false, 1};
    mixer.Update({voice});
    EXPECT_EQ(Left(mixer, 3), (std::vector<float>{2, 3, 4}));
    // The cue is unchanged, so the new position is ignored and playback goes on from frame 5.
    voice.position = 0.0;
    mixer.Update({voice});
    EXPECT_EQ(Left(mixer, 2), (std::vector<float>{5, 6}));
    voice.cue = 2;
    mixer.Update({voice});
    EXPECT_EQ(Left(mixer, 2), (std::vector<float>{0, 1}));
}

TEST(SoftwareMixer, PitchLoopsEndsPauseAndVolume) {
    SoftwareMixer mixer(10);
    const auto ramp = Ramp(4);
    // Pitch 0.5 advances half a frame per output frame, giving values between the stored samples.
    mixer.Update({{1, ramp, 0.0, 1.f, 0.5f, false, false, 0}});
    EXPECT_EQ(Left(mixer, 4), (std::vector<float>{0, 0.5f, 1, 1.5f}));

    // Here the 0.5 is volume: frames 2 and 3 come out as 1 and 1.5, then the loop wraps to frame
    // 0.
    mixer.Update({{2, ramp, 0.2, 0.5f, 1.f, true, false, 0}});
    EXPECT_EQ(Left(mixer, 5), (std::vector<float>{1, 1.5f, 0, 0.5f, 1}));

    mixer.Update({{3, ramp, 0.2, 1.f, 1.f, false, false, 0}});
    EXPECT_EQ(Left(mixer, 4), (std::vector<float>{2, 3, 0, 0}));
    // A finished voice stays silent and does not start again, though it is still in the list.
    EXPECT_EQ(Left(mixer, 2), (std::vector<float>{0, 0}));

    mixer.Update({{4, ramp, 0.1, 1.f, 1.f, false, true, 0}});
    EXPECT_EQ(Left(mixer, 2), (std::vector<float>{0, 0}));
    // Voice 4 resumes at frame 1 and gives 1, 2; voice 5 gives 0, 1; the mixer adds them up to 1,
    // 3.
    mixer.Update({{4, ramp, 0.1, 1.f, 1.f, false, false, 0}, {5, ramp, 0.0, 1.f, 1.f, false, false, 0}});
    EXPECT_EQ(Left(mixer, 2), (std::vector<float>{1, 3}));
    // A voice left out of the update falls silent.
    mixer.Update({});
    EXPECT_EQ(Left(mixer, 2), (std::vector<float>{0, 0}));
}
