// The game's named sound effects.
#include "shell/sound/AudioManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "shell/sound/SoundManager.h"

using HXUL::Manager::SoundManager;

// Turns effect values into clip paths and passes playback on to SoundManager, remembering the
// latest play id of each effect and which unique effects were started. One instance registers
// itself in Awake and preloads the clips from Start; PlaySE stays silent until the finished loads
// match the started ones. NotDuplicatePlay takes another route and plays on four sources that
// belong to this component. The calls that start a sound do nothing while SoundManager has no
// instance.
const std::map<AudioManager::SE, std::string> AudioManager::SENameList{
    {SE::BGM, "bgm"},
    {SE::BtnPush, "se_button_push"},
    {SE::PutObj, "se_object_put"},
    {SE::RakeNormal, "se_rake_nomal"},
    {SE::RakeBold, "se_rake_bold"},
    {SE::RakeLeveling, "se_rake_narasi"},
    {SE::RakeStamp, "se_rake_stamp"},
    {SE::ResultGauge, "se_result_gage"},
    {SE::ResultShamisen, "se_result_shamisen"},
    {SE::Coin, "se_coin"},
};
// Being empty, it makes PlayBGM return for whatever value it gets and gives the second loop in
// Preload nothing to start.
const std::map<AudioManager::BGM, std::string> AudioManager::BGMNameList;

void AudioManager::Awake() {
    // A second instance removes itself and leaves the first registered; the early return also
    // keeps it from adding sources.
    if (_inst.Get() != nullptr && _inst.Get() != this) {
        Engine::Destroy(this);
        return;
    }
    _inst = this;
    for (auto& source : _DCAudioSource) source = &GetGameObject().AddComponent<Engine::AudioSource>();
}

void AudioManager::OnDestroy() {
    // A duplicate that goes away must not clear the live instance or its counters.
    if (_inst.Get() != this) return;
    _inst = nullptr;
    // The clips went with the sound manager's process; a later one preloads afresh.
    loadedNumer = 0;
    loadedDenom = 0;
}

void AudioManager::Start() {
    if (_inst.Get() == this) StartRoutine(Preload());
}

Engine::Routine AudioManager::Preload() {
    // This wait has to come first because PreloadOne uses the SoundManager instance without a null
    // check.
    co_await SoundManager::CheckInst();
    if (IsInitialized()) co_return;
    for (const auto& [se, name] : SENameList) {
        // With ten effects and no music this ends at 10, the figure loadedNumer has to reach.
        ++loadedDenom;
        StartRoutine(PreloadOne(std::string(SEPath) + name));
    }
    for (const auto& [bgm, name] : BGMNameList) {
        ++loadedDenom;
        StartRoutine(PreloadOne(std::string(BGMPath) + name));
    }
}

Engine::Routine AudioManager::PreloadOne(std::string path) {
    co_await SoundManager::Inst()->PreloadSE(std::move(path), true, true);
    // A load that finds no clip also counts, since PreloadSE just warns and returns, so one
    // missing file does not keep PlaySE silent for good.
    ++loadedNumer;
}

// A value without a table entry gives an empty path, which PlaySE and PlayUniqueSE take as nothing
// to play.
std::string AudioManager::ClipPath(SE se) {
    auto found = SENameList.find(se);
    return found != SENameList.end() ? std::string(SEPath) + found->second : std::string();
}

float AudioManager::VolumeOf(SE se) {
    auto found = SEVolumeList.find(se);
    return found != SEVolumeList.end() ? found->second : 1.f;
}

void AudioManager::PlaySE(SE se) {
    SoundManager* sound = SoundManager::Inst();
    const std::string path = ClipPath(se);
    if (!IsInitialized() || !IsActiveSE || path.empty() || sound == nullptr) return;
    // The new id replaces the previous one, so StopSE reaches just the latest play of an effect
    // that overlaps itself.
    SEIndexList[se] = sound->PlaySE(path, SoundManager::SEType::None, VolumeOf(se), 0.f);
}

void AudioManager::StopSE(SE se) {
    SoundManager* sound = SoundManager::Inst();
    if (auto found = SEIndexList.find(se); sound != nullptr && found != SEIndexList.end())
        sound->StopSE(found->second);
}

void AudioManager::StopAllSE() {
    if (SoundManager* sound = SoundManager::Inst()) sound->StopAllSE();
}

void AudioManager::PlayBGM(BGM bgm) {
    SoundManager* sound = SoundManager::Inst();
    auto found = BGMNameList.find(bgm);
    if (!IsActiveBGM || sound == nullptr || found == BGMNameList.end()) return;
    sound->PlayBGM(std::string(BGMPath) + found->second);
}

// Takes effect the next time the effect starts; a sound already playing keeps its volume.
void AudioManager::SeVolume(SE se, float volume) {
    SEVolumeList[se] = volume;
}

void AudioManager::PauseBGM() {
    if (SoundManager* sound = SoundManager::Inst()) sound->PauseBGM();
}

void AudioManager::ResumeBGM() {
    if (SoundManager* sound = SoundManager::Inst()) sound->UnPauseBGM();
}

void AudioManager::StopBGM(float stopTime) {
    if (SoundManager* sound = SoundManager::Inst()) sound->StopBGM(stopTime);
}

void AudioManager::StopAll(float stopTime) {
    StopBGM(stopTime);
    StopAllSE();
}

void AudioManager::PlayUniqueSE(SE se, bool isLoop) {
    SoundManager* sound = SoundManager::Inst();
    const std::string path = ClipPath(se);
    if (!IsActiveSE || sound == nullptr || path.empty()) return;
    sound->PlayUniqueSE(path, VolumeOf(se), isLoop);
    // An effect that ends by itself stays in the set until StopUniqueSE is called for it.
    _playingUniqueSE.insert(se);
}

void AudioManager::StopUniqueSE(SE se) {
    SoundManager* sound = SoundManager::Inst();
    // SoundManager's StopUniqueSE creates a channel for a path it does not know, so the membership
    // test avoids adding a source just to stop it.
    if (sound == nullptr || !_playingUniqueSE.contains(se)) return;
    sound->StopUniqueSE(ClipPath(se));
    _playingUniqueSE.erase(se);
}

// SEVolumeList is left alone, so the next PlayUniqueSE goes back to the table's volume.
void AudioManager::SetVolumeUniqueSE(SE se, float volume) {
    if (SoundManager* sound = SoundManager::Inst()) sound->SetVolumeUniqueSE(ClipPath(se), volume);
}

void AudioManager::PauseAllUniqueSE() {
    SoundManager* sound = SoundManager::Inst();
    if (sound == nullptr) return;
    for (SE se : _playingUniqueSE) sound->PauseUniqueSE(ClipPath(se));
}

void AudioManager::UnPauseUniqueSE(SE se) {
    if (SoundManager* sound = SoundManager::Inst()) sound->UnPauseUniqueSE(ClipPath(se));
}

void AudioManager::NotDuplicatePlay(SE se) {
    AudioManager* self = Inst();
    SoundManager* sound = SoundManager::Inst();
    if (self == nullptr || sound == nullptr || !IsActiveSE) return;
    auto clip = sound->GetAudioClip(ClipPath(se));
    if (!clip) return;
    for (const auto& source : self->_DCAudioSource) {
        // Clips come from SoundManager's cache as shared pointers, so equal pointers mean the same
        // effect.
        if (source->IsPlaying() && source->Clip() == clip) return;
    }
    Engine::AudioSource& source = *self->_DCAudioSource[self->_sePlayCounter];
    // The counter runs 0, 1, 2, 3, 0, so a fifth effect takes the channel assigned longest ago,
    // whether or not it is still playing.
    self->_sePlayCounter = (self->_sePlayCounter + 1) % _DCMaxSEPlayCount;
    source.SetClip(clip);
    // These sources are outside SoundManager's channels, so the global volume is multiplied in
    // here: 0.5 with RakeBold's 0.4 gives 0.2.
    source.SetVolume(SoundManager::SEVolume() * VolumeOf(se));
    source.Play();
}

void AudioManager::StopAllNotDuplicatePlay() {
    if (AudioManager* self = Inst()) {
        for (const auto& source : self->_DCAudioSource) source->Stop();
    }
}
