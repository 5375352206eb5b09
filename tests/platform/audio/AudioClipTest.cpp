// Clips: lengths read from WAV and Ogg Vorbis headers, extension lookup, unusable files.
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/core/Debug.h"
#include "platform/resources/AssetLoader.h"
#include "support/AssetRootScope.h"
#include "support/SoundFiles.h"
#include "support/TempFolder.h"

using namespace Engine;

// Each test gets a new folder and a new log capture, so warning counts start from zero and no file
// is left over from another test.
class AudioClips : public ::testing::Test {
  protected:
    TempFolder folder;
    LogCapture log;
};

TEST_F(AudioClips, LengthComesFromTheFileHeaders) {
    const struct {
        const char* name;
        int rate;
        int channels;
        int frames;
        bool streamed;
    } wavs[] = {{"mono.wav", 22050, 1, 11025, false},
                {"stereo.wav", 44100, 2, 66150, false},
                {"streamed.wav", 8000, 1, 2000, true}};
    for (const auto& w : wavs) {
        SoundFiles::WriteWav(folder.Path() / w.name, w.rate, w.channels, w.frames, w.streamed);
        const auto clip = AudioClip::LoadFile(folder.Path() / w.name);
        ASSERT_NE(clip, nullptr) << w.name;
        EXPECT_FLOAT_EQ(clip->Length(), float(w.frames) / w.rate) << w.name;
        EXPECT_EQ(clip->Channels(), w.channels) << w.name;
        EXPECT_EQ(clip->Frequency(), w.rate) << w.name;
    }
    SoundFiles::WriteOggVorbis(folder.Path() / "music.ogg", 44100, 2, 88200);
    const auto music = AudioClip::LoadFile(folder.Path() / "music.ogg");
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->Length(), 2.f);
    EXPECT_EQ(music->Channels(), 2);
    // The name is the file name without its extension.
    EXPECT_EQ(music->Name(), "music");
}

TEST_F(AudioClips, ResourcePathsFindWavThenOggUnderTheAssetRoot) {
    const AssetRootScope root(folder.Path());
    SoundFiles::WriteOggVorbis(folder.Path() / "sound/SE/se_coin.ogg", 48000, 1, 24000);
    auto clip = AudioClip::Load("sound/SE/se_coin");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->File().extension(), ".ogg");
    // The WAV lasts 4800 / 48000 = 0.1 s and the Ogg file 0.5 s, so the length also shows which
    // one was loaded. The second load has to look at the folder again instead of returning the
    // clip found before.
    SoundFiles::WriteWav(folder.Path() / "sound/SE/se_coin.wav", 48000, 1, 4800);
    clip = AudioClip::Load("sound/SE/se_coin");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->File().extension(), ".wav");
    EXPECT_FLOAT_EQ(clip->Length(), 0.1f);
    EXPECT_EQ(clip->Name(), "se_coin");
    EXPECT_NE(AudioClip::Load("sound/SE/se_coin.ogg"), nullptr);
    EXPECT_EQ(AudioClip::Load("sound/SE/missing"), nullptr);
    // A resource path that leads to no file gives null quietly, whereas LoadFile on a missing file
    // warns.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    // The asset loader hands out clips, also for a path naming the file in full.
    EXPECT_NE(AssetLoader::Load<AudioClip>("sound/SE/se_coin"), nullptr);
    EXPECT_NE(AssetLoader::Load<AudioClip>("sound/SE/se_coin.wav"), nullptr);
}

TEST_F(AudioClips, MissingOrUnusableFilesGiveNoClipAndAWarning) {
    EXPECT_EQ(AudioClip::LoadFile(folder.Path() / "nothing.wav"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no sound file"));
    // Twelve bytes are as long as a RIFF header, so the content has to be refused, not just the
    // size.
    SoundFiles::Save(folder.Path() / "text.wav",
                     {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'});
    EXPECT_EQ(AudioClip::LoadFile(folder.Path() / "text.wav"), nullptr);
    // Starts as a proper WAVE file but breaks off inside the name of its first chunk, so the
    // search for the data chunk must stop at the end of the file.
    SoundFiles::Save(folder.Path() / "cut.wav",
                     {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm'});
    EXPECT_EQ(AudioClip::LoadFile(folder.Path() / "cut.wav"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no data chunk"));
    // One warning for each of the three files, with none reported twice.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST(AudioClip, EmptyClipHasNoLength) {
    // Has a name but no file behind it; the length must be a plain 0 even though no sample rate
    // was ever read.
    const AudioClip empty("placeholder");
    EXPECT_FLOAT_EQ(empty.Length(), 0.f);
    EXPECT_TRUE(empty.File().empty());
}
