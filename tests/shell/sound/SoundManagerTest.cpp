// The sound rules: channel reuse per kind, cooldowns, the newest explosion standing out, caches,
// music fades and the volumes from the application record.
#include "shell/sound/SoundManager.h"

#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "shell/common/HXCommon.h"
#include "shell/sound/AudioManager.h"
#include "support/AssetRootScope.h"
#include "support/RuntimeFixture.h"
#include "support/SoundFiles.h"
#include "support/TempDir.h"

namespace {

using HXUL::Manager::SoundManager;
using SEType = SoundManager::SEType;

// Plays effects and music through the sound manager and reads the outcome from its sources. The
// fixture writes small wave files into a temporary asset folder, preloads them by starting the
// manager's routines and steps two frames so that they are ready before a test begins. An effect
// gets a running identifier and a channel from the block of its kind; the identifier later serves
// to pause or stop it. Time moves by stepping frames, so cooldowns, fades and play positions
// follow from the number of steps. The last test adds the layer that plays effects by name on top
// of the same manager.
class SoundManagerTest : public RuntimeFixture {
  protected:
    SoundManagerTest() : _root(_assets.Path()) {
        for (const char* name :
             {"Sound/SE/a.wav", "Sound/SE/b.wav", "Sound/BGM/one.wav", "Sound/BGM/two.wav"}) {
            // The clips have to outlast the steps of each test, since several of them check a
            // channel that is still playing or a position seconds into the music.
            SoundFiles::WriteWav(_assets.Path() / name, 8000, 1, 8000 * 10);
        }
        Runtime().Scenes().CreateScene("Test");
        sound = &Engine::GameObject::Create("SoundManager").AddComponent<SoundManager>();
        // Effects are preloaded with false and music with true as the second argument; that
        // decides which clips survive UnloadSoundDataAll further down.
        for (const char* path : {"Sound/SE/a", "Sound/SE/b"})
            sound->StartRoutine(sound->PreloadSE(path, false, true));
        for (const char* path : {"Sound/BGM/one", "Sound/BGM/two"}) {
            sound->StartRoutine(sound->PreloadBGM(path, true, true));
        }
        Step(2);
    }

    // The folder is declared before the scope that points at it, so it is created first and
    // removed last.
    TestSupport::TempDir _assets;
    AssetRootScope _root;
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, EffectsOfAKindTakeTheirBlockInTurn) {
    EXPECT_EQ(sound->PlaySE("Sound/SE/a", SEType::None), 0);
    EXPECT_EQ(sound->PlaySE("Sound/SE/b", SEType::None), 1);
    EXPECT_EQ(sound->SESource(0).Clip(), sound->GetAudioClip("Sound/SE/a"));
    EXPECT_EQ(sound->SESource(1).Clip(), sound->GetAudioClip("Sound/SE/b"));
    // Lets channel 0 move off zero, as otherwise the restart checked below could not be told from
    // a clip that had never moved.
    Step(30);
    ASSERT_GT(sound->SESource(0).Time(), 0.f);
    // The third wraps to channel 0 and restarts it.
    EXPECT_EQ(sound->PlaySE("Sound/SE/b", SEType::None), 2);
    EXPECT_EQ(sound->SESource(0).Clip(), sound->GetAudioClip("Sound/SE/b"));
    EXPECT_FLOAT_EQ(sound->SESource(0).Time(), 0.f);
    EXPECT_TRUE(sound->SESource(1).IsPlaying());
    // Three effects on a block of two channels leave the turn at channel 1. CurrentSE names the
    // channel the next effect will take, not the last one used.
    EXPECT_EQ(sound->CurrentSE(SEType::None), 1);

    // Identifiers run on across kinds, hence 3 here, although this kind begins at its own channel
    // 19.
    EXPECT_EQ(sound->PlaySE("Sound/SE/a", SEType::Voice3), 3);
    EXPECT_EQ(sound->SESource(19).Clip(), sound->GetAudioClip("Sound/SE/a"));
    EXPECT_EQ(sound->CurrentSE(SEType::Voice3), 20);
}

TEST_F(SoundManagerTest, ChannelInCooldownRefusesWithoutAdvancing) {
    // The last argument blocks channel 0 for half a second. The next effect goes to channel 1,
    // which brings the turn back to the blocked one.
    EXPECT_EQ(sound->PlaySE("Sound/SE/a", SEType::None, 1.f, 0.5f), 0);
    EXPECT_EQ(sound->PlaySE("Sound/SE/a", SEType::None), 1);
    Step(20);
    // Twenty frames of 1/60 s are about 0.33 s, short of the 0.5 s cooldown. The call gives -1 and
    // leaves the turn, the clip and the counter alone.
    EXPECT_EQ(sound->PlaySE("Sound/SE/b", SEType::None), -1);
    EXPECT_EQ(sound->CurrentSE(SEType::None), 0);
    EXPECT_EQ(sound->SESource(0).Clip(), sound->GetAudioClip("Sound/SE/a"));
    // Now 32 frames have passed, about 0.53 s, so the channel is free again.
    Step(12);
    // The identifier counter did not move either.
    EXPECT_EQ(sound->PlaySE("Sound/SE/b", SEType::None), 2);
}

TEST_F(SoundManagerTest, EachNewExplosionHalvesTheOthersStillPlaying) {
    // The first of the four is halved by the three that follow, 0.8 to 0.4 to 0.2 to 0.1; the
    // newest keeps its full 0.8.
    for (int i = 0; i < 4; ++i) sound->PlaySE("Sound/SE/a", SEType::BombExplode, 0.8f);
    EXPECT_FLOAT_EQ(sound->SESource(8).Volume(), 0.8f / 8.f);
    EXPECT_FLOAT_EQ(sound->SESource(9).Volume(), 0.8f / 4.f);
    EXPECT_FLOAT_EQ(sound->SESource(10).Volume(), 0.8f / 2.f);
    EXPECT_FLOAT_EQ(sound->SESource(11).Volume(), 0.8f);
    // Other kinds keep their volume.
    sound->PlaySE("Sound/SE/a", SEType::Skill);
    sound->PlaySE("Sound/SE/a", SEType::Skill);
    EXPECT_FLOAT_EQ(sound->SESource(13).Volume(), 1.f);
}

TEST_F(SoundManagerTest, VolumesComeFromTheApplicationRecord) {
    HXCommon& common = Engine::GameObject::Create("HXCommon").AddComponent<HXCommon>();
    common.AppData.SoundSEVolume = 50;
    common.AppData.SoundBGMVolume = 40;
    sound->PlaySE("Sound/SE/a", SEType::None, 0.8f);
    // The volume asked for is scaled by the record's percentage: 0.8 times 50/100 is 0.4.
    EXPECT_FLOAT_EQ(sound->SESource(0).Volume(), 0.4f);
    sound->PlayBGM("Sound/BGM/one");
    EXPECT_FLOAT_EQ(sound->BGMSource().Volume(), 0.4f);
    EXPECT_TRUE(sound->BGMSource().Loop());

    common.AppData.SoundSEVolume = 100;
    common.AppData.SoundBGMVolume = 0;
    // Sources that are already playing are set anew from the volume first asked for, so 0.8 at 100
    // percent gives 0.8 and not the 0.4 currently on the source.
    sound->UpdateVolume();
    EXPECT_FLOAT_EQ(sound->SESource(0).Volume(), 0.8f);
    EXPECT_FLOAT_EQ(sound->BGMSource().Volume(), 0.f);
}

TEST_F(SoundManagerTest, MusicFadesOutOverRealTimeThenTheNextStartsWhereItWasKept) {
    sound->PlayBGM("Sound/BGM/two");
    Step(60);
    sound->PlayBGM("Sound/BGM/one");
    // This is set after the switch to the other track, so the position used later is 3 s whatever
    // the switch itself may have kept.
    sound->KeepBGMTime("Sound/BGM/two", 3.f);
    Step(60);
    sound->PlayBGM("Sound/BGM/two", 2.f, true);
    Step(60);
    EXPECT_TRUE(sound->IsBGMFading());
    // One second into a fade of two seconds, half of the full 0.7 is left, and the old clip is
    // still the one on the source.
    EXPECT_NEAR(sound->BGMSource().Volume(), 0.7f * 0.5f, 0.02f);
    EXPECT_EQ(sound->BGMSource().Clip(), sound->GetAudioClip("Sound/BGM/one"));
    // Together with the 60 frames before, this passes the two seconds by one frame, so the next
    // track has just begun.
    Step(61);
    EXPECT_FALSE(sound->IsBGMFading());
    EXPECT_EQ(sound->BGMSource().Clip(), sound->GetAudioClip("Sound/BGM/two"));
    EXPECT_FLOAT_EQ(sound->BGMSource().Volume(), 0.7f);
    EXPECT_NEAR(sound->BGMSource().Time(), 3.f, 0.05f);
    // Where the first stopped was kept on the way out.
    EXPECT_NEAR(*sound->KeptBGMTime("Sound/BGM/one"), 3.f, 0.1f);

    sound->StopBGM(0.f);
    EXPECT_FALSE(sound->BGMSource().IsPlaying());
}

TEST_F(SoundManagerTest, SceneChangesDropCountedClipsButKeepPermanentOnes) {
    // The fixture has already loaded this clip, so a second preload raises its count to two, and
    // it takes two unloads to drop it.
    sound->StartRoutine(sound->PreloadSE("Sound/SE/a", false, true));
    sound->UnloadSoundData("Sound/SE/a");
    EXPECT_NE(sound->GetAudioClip("Sound/SE/a"), nullptr);
    sound->UnloadSoundData("Sound/SE/a");
    EXPECT_EQ(sound->GetAudioClip("Sound/SE/a"), nullptr);
    // Unloading a path that was never loaded must pass without harm.
    sound->UnloadSoundData("Sound/SE/never");

    sound->UnloadSoundDataAll();
    EXPECT_EQ(sound->GetAudioClip("Sound/SE/b"), nullptr);
    EXPECT_NE(sound->GetAudioClip("Sound/BGM/one"), nullptr);
}

TEST_F(SoundManagerTest, MissingClipIsLoggedOnceAndPlaysNothing) {
    Engine::LogCapture log;
    sound->StartRoutine(sound->PreloadSE("Sound/SE/missing", false, true));
    Step(2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Sound/SE/missing"));
    // The call still hands out an identifier although there is no clip, so a valid identifier does
    // not mean that something is heard.
    EXPECT_EQ(sound->PlaySE("Sound/SE/missing", SEType::None), 0);
    EXPECT_FALSE(sound->SESource(0).IsPlaying());
}

TEST_F(SoundManagerTest, EffectIdentifiersPauseAndStopTheirChannel) {
    const int id = sound->PlaySE("Sound/SE/a", SEType::PieceUnion);
    sound->PauseSE(id);
    EXPECT_TRUE(sound->SESource(5).IsPaused());
    sound->UnPauseSE(id);
    EXPECT_TRUE(sound->SESource(5).IsPlaying());
    // The invalid identifier must not match any channel, so the effect goes on playing.
    sound->StopSE(SoundManager::INVALID_SE_UNIQUE_ID);
    EXPECT_TRUE(sound->SESource(5).IsPlaying());
    sound->PauseSound();
    EXPECT_TRUE(sound->SESource(5).IsPaused());
    sound->UnPauseSound();
    sound->StopSE(id);
    EXPECT_FALSE(sound->SESource(5).IsPlaying());
}

class AudioManagerTest : public SoundManagerTest {};

TEST_F(AudioManagerTest, PreloadsEveryNamedEffectPermanentlyAndPlaysThemByName) {
    Engine::LogCapture log;
    // Points asset loading at the shipped folder for this test, in place of the fixture's
    // temporary one.
    AssetRootScope shipped(TR_SOURCE_DIR "/assets");
    sound->GetGameObject().AddComponent<AudioManager>();
    // The clips are not loaded yet, so this request is dropped. It takes no channel either, since
    // the same effect lands on channel 0 further down.
    AudioManager::PlaySE(AudioManager::SE::BtnPush);
    EXPECT_FALSE(sound->SESource(0).IsPlaying());
    Step(3);
    ASSERT_TRUE(AudioManager::IsInitialized());
    EXPECT_EQ(AudioManager::loadedDenom, static_cast<int>(AudioManager::SENameList.size()));
    // Every name has its clip in the assets.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    // Clips that were merely counted would go here; the named effects must still play afterwards.
    sound->UnloadSoundDataAll();

    AudioManager::PlaySE(AudioManager::SE::BtnPush);
    EXPECT_TRUE(sound->SESource(0).IsPlaying());
    EXPECT_FLOAT_EQ(sound->SESource(0).Volume(), 0.8f);
    // The switch is static and outlives the test, so it is turned back on at once. The muted
    // request takes no channel, which leaves channel 1 for the next one.
    AudioManager::IsActiveSE = false;
    AudioManager::PlaySE(AudioManager::SE::Coin);
    AudioManager::IsActiveSE = true;
    EXPECT_FALSE(sound->SESource(1).IsPlaying());
    AudioManager::PlaySE(AudioManager::SE::Coin);
    EXPECT_TRUE(sound->SESource(1).IsPlaying());
}

}  // namespace
