// The process's audio outputs.
#include "shell/sound/SoundManager.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/resources/AssetLoader.h"
#include "shell/common/HXCommon.h"

namespace HXUL::Manager {

// Plays music on one source, effects on a fixed set of channels divided into ranges by kind, and
// unique effects on one extra source per path. Clips should be preloaded first, since playback
// looks them up by file name in three caches and gets null for an unknown name. The position of
// outgoing music is stored under its name so that it can resume there later. Update counts down
// fades and effect cooldowns, and at the end of a fade it stops the music and starts a queued
// track.
float SoundManager::BGMVolume() {
    const HXCommon* common = HXCommon::Inst();
    return static_cast<float>(common != nullptr ? common->AppData.SoundBGMVolume
                                                : HXAppDefine::BGM_VOLUME_DEFAULT) /
           100.f;
}

// The setting is a percentage, so 70 becomes 0.7; the default stands in while HXCommon has no
// instance.
float SoundManager::SEVolume() {
    const HXCommon* common = HXCommon::Inst();
    return static_cast<float>(common != nullptr ? common->AppData.SoundSEVolume
                                                : HXAppDefine::SE_VOLUME_DEFAULT) /
           100.f;
}

void SoundManager::Awake() {
    if (!CheckInstance()) return;
    _bgmSource = &GetGameObject().AddComponent<Engine::AudioSource>();
    for (auto& source : _seSource) source = &GetGameObject().AddComponent<Engine::AudioSource>();
    // Starting at 1 lets UpdateVolume give channels that have not played yet the plain effect
    // volume.
    _seVolume.fill(1.f);
    _seUniqueIDs.fill(INVALID_SE_UNIQUE_ID);
}

std::shared_ptr<Engine::AudioClip> SoundManager::GetAudioClip(const std::string& fileName) const {
    // The order decides when a name is in several caches: the permanent clip wins, then the
    // counted one, then the voice.
    for (const auto* cache : {&_audioClipListParmanent, &_audioClipList, &_audioClipVoiceList}) {
        if (auto found = cache->find(fileName); found != cache->end()) return found->second;
    }
    return nullptr;
}

Engine::Routine SoundManager::PreloadSE(std::string filename, bool parmanent, bool isLocal) {
    std::optional<std::string> bundle;
    // The name is copied before filename is moved away below. Its mere presence selects the bundle
    // branch in PreloadSoundData.
    if (!isLocal) bundle = filename;
    co_await PreloadSoundData(std::move(filename), parmanent, std::move(bundle));
}

Engine::Routine SoundManager::PreloadBGM(std::string filename, bool parmanent, bool isLocal) {
    co_await PreloadSE(std::move(filename), parmanent, isLocal);
}

Engine::Routine SoundManager::PreloadSoundData(std::string fileName, bool parmanent,
                                               std::optional<std::string> assetBundleName) {
    // Counted even when the clip is already cached, so each such preload needs its own
    // UnloadSoundData: two preloads and one unload leave the clip in place. Permanent clips are
    // not counted.
    if (!parmanent) ++_refCountList[fileName];
    if (_audioClipList.contains(fileName) || _audioClipListParmanent.contains(fileName)) co_return;
    auto& cache = parmanent ? _audioClipListParmanent : _audioClipList;
    if (assetBundleName) {
        // Bundles are not loaded: a clip without sound holds the place.
        cache.emplace(fileName, std::make_shared<Engine::AudioClip>(fileName));
        co_return;
    }
    const Engine::AssetRequest request = Engine::AssetLoader::LoadAsync<Engine::AudioClip>(fileName);
    // The manager may be destroyed while the load is pending. The handle lives in the routine's
    // frame and is tested after each wait, before a member is touched again.
    const Engine::Handle<SoundManager> self(this);
    while (!request.IsDone()) {
        co_await Engine::NextFrame();
        if (!self) co_return;
    }
    // When two loads of one name overlap, the emplace below keeps the clip that arrived first.
    auto clip = std::dynamic_pointer_cast<Engine::AudioClip>(request.GetAsset());
    if (!clip) {
        Engine::Debug::LogWarning("SoundManager: no sound clip at \"" + fileName + "\"");
        co_return;
    }
    (parmanent ? _audioClipListParmanent : _audioClipList).emplace(fileName, std::move(clip));
}

Engine::Routine SoundManager::PreloadVoiceData(std::string fileName, bool) {
    // Voices have a count and a cache of their own, so UnloadSoundDataAll does not touch them.
    ++_refCountVoiceList[fileName];
    if (_audioClipVoiceList.contains(fileName)) co_return;
    const Engine::AssetRequest request = Engine::AssetLoader::LoadAsync<Engine::AudioClip>(fileName);
    const Engine::Handle<SoundManager> self(this);
    while (!request.IsDone()) {
        co_await Engine::NextFrame();
        if (!self) co_return;
    }
    if (auto clip = std::dynamic_pointer_cast<Engine::AudioClip>(request.GetAsset())) {
        _audioClipVoiceList.emplace(fileName, std::move(clip));
    } else {
        Engine::Debug::LogWarning("SoundManager: no voice clip at \"" + fileName + "\"");
    }
}

void SoundManager::UnloadVoiceData(const std::string& fileName) {
    auto count = _refCountVoiceList.find(fileName);
    if (count == _refCountVoiceList.end()) return;
    if (--count->second > 0) return;
    _refCountVoiceList.erase(count);
    _audioClipVoiceList.erase(fileName);
}

void SoundManager::UnloadSoundData(const std::string& fileName) {
    auto count = _refCountList.find(fileName);
    if (count == _refCountList.end()) return;
    // After three preloads the count goes 2, 1, 0, and just the third unload drops the clip from
    // the cache.
    if (--count->second > 0) return;
    _refCountList.erase(count);
    _audioClipList.erase(fileName);
}

// Drops the counted clips whatever their counts; permanent clips stay.
void SoundManager::UnloadSoundDataAll() {
    _audioClipList.clear();
    _refCountList.clear();
}

void SoundManager::StoreBGMTime() {
    // The position is filed under _bgmName, so this has to run before StartBGM replaces the name
    // and the clip.
    if (_bgmSource && _bgmSource->Clip()) KeepBGMTime(_bgmName, _bgmSource->Time());
}

// Prepares a track without playing it. Callers first store the old position and stop the source,
// then call Play themselves where they need it.
void SoundManager::StartBGM(const std::string& fileName, bool loop, bool fromTimeKept) {
    Engine::AudioSource& music = *_bgmSource;
    music.SetClip(GetAudioClip(fileName));
    _bgmName = fileName;
    music.SetLoop(loop);
    music.SetVolume(BGMVolume());
    const std::optional<float> kept = KeptBGMTime(fileName);
    // A track with no stored position starts at 0 even when resuming was asked for.
    music.SetTime(fromTimeKept && kept ? *kept : 0.f);
}

void SoundManager::PlayBGM(const std::string& fileName, float fadeTime, bool fromTimeKept) {
    // A fade just records the request: Update lowers the current track over fadeTime and then
    // starts this one at full volume. A second faded call before the end replaces the queued name.
    if (fadeTime > 0.f) {
        _bgmStopTime = fadeTime;
        _bgmStopTimeMax = fadeTime;
        _nextBgmName = fileName;
        _playFromKeptTime = fromTimeKept;
        return;
    }
    StoreBGMTime();
    _bgmSource->Stop();
    StartBGM(fileName, true, fromTimeKept);
    _bgmSource->Play();
    _nextBgmName.clear();
    _playFromKeptTime = false;
}

void SoundManager::PlayBGMLoopWithInterval(const std::string& fileName, float intervalSeconds,
                                           bool fromTimeKept) {
    // Stopping with 0 also ends an earlier interval routine, so two of them cannot restart the
    // same source.
    StopBGM(0.f);
    StartBGM(fileName, false, fromTimeKept);
    _nextBgmName.clear();
    _playFromKeptTime = false;
    _intervalLoop = StartRoutine(IntervalLoop(intervalSeconds));
}

Engine::Routine SoundManager::IntervalLoop(float intervalSeconds) {
    _bgmSource->Play();
    while (true) {
        co_await Engine::WaitPhysicsStep();
        // Both tests must hold for a restart, so music that is halted further into the track is
        // not taken for finished.
        if (_bgmSource->Time() < 0.01f && !_bgmSource->IsPlaying()) {
            co_await Engine::WaitSeconds(intervalSeconds);
            _bgmSource->Play();
        }
    }
}

void SoundManager::StopBGM(float stopTime) {
    // A positive time leaves the stop to Update. Zero or less stops at once and also cancels a
    // fade in progress, because Update acts on positive values.
    _bgmStopTime = stopTime;
    _bgmStopTimeMax = stopTime;
    if (stopTime > 0.f) return;
    StoreBGMTime();
    _bgmSource->Stop();
    StopRoutine(_intervalLoop);
}

void SoundManager::PauseBGM() {
    _bgmSource->Pause();
}

void SoundManager::UnPauseBGM() {
    _bgmSource->UnPause();
}

void SoundManager::ChangePitchBGM(float pitch) {
    _bgmSource->SetPitch(pitch);
}

void SoundManager::KeepBGMTime(const std::string& fileName, float time) {
    if (fileName.empty()) return;
    _bgmKeepTimeList[fileName] = time;
}

std::optional<float> SoundManager::KeptBGMTime(const std::string& fileName) const {
    if (auto found = _bgmKeepTimeList.find(fileName); found != _bgmKeepTimeList.end()) return found->second;
    return std::nullopt;
}

int SoundManager::PlaySE(const std::string& fileName, SEType type, float volume, float cooldown) {
    const int kind = static_cast<int>(type);
    const int channel = _currentSE.at(kind);
    // The cooldown belongs to the channel next in turn, not to the effect. A refused call returns
    // -1 and does not advance the turn.
    if (_seCooldown[channel] > 0.f) return -1;
    if (cooldown > 0.f) _seCooldown[channel] = cooldown;
    Engine::AudioSource& source = *_seSource[channel];
    source.Stop();
    source.SetClip(GetAudioClip(fileName));
    _seVolume[channel] = volume;
    source.SetVolume(SEVolume() * volume);
    source.Play();
    // A new play overwrites the channel's id, so someone holding the old id can no longer pause or
    // stop the sound that took the channel over.
    const int id = _seUniqueID++;
    _seUniqueIDs[channel] = id;
    const int start = IDX_SE_START[kind];
    const int count = IDX_SE_END[kind] - start;
    // Wraps inside the kind's own range: with start 4 and count 3, channel 6 is followed by 4 + (6
    // - 4 + 1) % 3 = 4.
    _currentSE[kind] = start + (channel - start + 1) % count;
    // The newest voice or explosion stands out: the others of its kind still playing drop by half.
    if ((type == SEType::Voice2 || type == SEType::BombExplode) && count > 1) {
        // Walks the ring backwards from the new channel; adding count keeps the remainder from
        // going negative. With start 4, count 3 and channel 5 it visits 4, then 6.
        for (int step = 1; step < count; ++step) {
            Engine::AudioSource& other = *_seSource[start + (channel - start - step + count) % count];
            // Halves the current volume, so a sound overtaken twice is down to a quarter.
            if (other.IsPlaying()) other.SetVolume(other.Volume() * 0.5f);
        }
    }
    return id;
}

// An id that no channel holds any more gives null, and the three calls below then do nothing.
Engine::AudioSource* SoundManager::ChannelOf(int id) const {
    for (int i = 0; i < SE_MAX; ++i) {
        if (_seUniqueIDs[i] == id) return _seSource[i].Get();
    }
    return nullptr;
}

void SoundManager::PauseSE(int id) {
    if (Engine::AudioSource* source = ChannelOf(id)) source->Pause();
}

void SoundManager::UnPauseSE(int id) {
    if (Engine::AudioSource* source = ChannelOf(id)) source->UnPause();
}

void SoundManager::StopSE(int id) {
    if (Engine::AudioSource* source = ChannelOf(id)) source->Stop();
}

void SoundManager::StopAllSE() {
    for (const auto& source : _seSource) {
        if (source->IsPlaying()) source->Stop();
    }
}

void SoundManager::PauseAllPlayingSE() {
    for (const auto& source : _seSource) {
        if (source->IsPlaying()) source->Pause();
    }
}

void SoundManager::UnPauseAllPlayingSE() {
    // There is no IsPlaying test here, as the paused channels are the ones to reach.
    for (const auto& source : _seSource) source->UnPause();
}

void SoundManager::PauseSound() {
    PauseBGM();
    PauseAllPlayingSE();
}

void SoundManager::UnPauseSound() {
    UnPauseBGM();
    UnPauseAllPlayingSE();
}

// Volumes are fixed when a sound starts, so a changed setting needs this call to be heard at once.
// A channel's own 0.4 under a setting of 50 becomes 0.2. During a music fade, Update sets the
// music volume again on its next run.
void SoundManager::UpdateVolume() {
    _bgmSource->SetVolume(BGMVolume());
    for (int i = 0; i < SE_MAX; ++i) _seSource[i]->SetVolume(SEVolume() * _seVolume[i]);
}

// Here seID is a channel index from 0 to SE_MAX - 1, not the id that PlaySE returns.
void SoundManager::UpdateSEVolume(int seID, float volume) {
    if (seID < 0 || seID >= SE_MAX) return;
    _seVolume[seID] = volume;
    _seSource[seID]->SetVolume(SEVolume() * volume);
}

// The source is made on the first use of a path and reused afterwards. The clip is looked up again
// on each call, so one loaded since the last call is picked up.
Engine::AudioSource& SoundManager::UniqueChannel(const std::string& filePath) {
    auto& channel = _uniqueSEList[filePath];
    if (!channel) channel = &GetGameObject().AddComponent<Engine::AudioSource>();
    channel->SetClip(GetAudioClip(filePath));
    return *channel;
}

void SoundManager::PlayUniqueSE(const std::string& filePath, float volume, bool isLoop) {
    Engine::AudioSource& channel = UniqueChannel(filePath);
    channel.SetLoop(isLoop);
    channel.SetVolume(SEVolume() * volume);
    channel.Play();
}

void SoundManager::StopUniqueSE(const std::string& filePath) {
    UniqueChannel(filePath).Stop();
}

void SoundManager::SetVolumeUniqueSE(const std::string& filePath, float volume) {
    // Searching instead of calling UniqueChannel keeps a volume change for an unknown path from
    // adding a source; pausing and resuming below do the same.
    if (auto found = _uniqueSEList.find(filePath); found != _uniqueSEList.end() && found->second) {
        found->second->SetVolume(SEVolume() * volume);
    }
}

void SoundManager::PauseUniqueSE(const std::string& filePath) {
    if (auto found = _uniqueSEList.find(filePath); found != _uniqueSEList.end() && found->second) {
        found->second->Pause();
    }
}

void SoundManager::UnPauseUniqueSE(const std::string& filePath) {
    if (auto found = _uniqueSEList.find(filePath); found != _uniqueSEList.end() && found->second) {
        found->second->UnPause();
    }
}

void SoundManager::Update() {
    if (_bgmStopTime > 0.f) {
        // The fade is linear: with 0.5 of 2 seconds left, the music is at a quarter of its set
        // volume. Both times are set together, so the divisor is positive here.
        _bgmSource->SetVolume(_bgmStopTime / _bgmStopTimeMax * BGMVolume());
        // Unscaled time lets a fade continue while game time is slowed or halted; the cooldowns
        // below follow game time.
        _bgmStopTime -= Engine::Time::UnscaledDeltaTime();
        if (_bgmStopTime <= 0.f) {
            // Stored before the stop and before StartBGM changes the name, so the position goes to
            // the outgoing track.
            StoreBGMTime();
            _bgmSource->Stop();
            if (!_nextBgmName.empty()) {
                // This also sets the volume back to the full setting after the fade has lowered
                // it.
                StartBGM(_nextBgmName, true, _playFromKeptTime);
                _bgmSource->Play();
            }
            _nextBgmName.clear();
        }
    }
    for (float& cooldown : _seCooldown) {
        // The value may end slightly below zero, which PlaySE treats as ready.
        if (cooldown > 0.f) cooldown -= Engine::Time::DeltaTime();
    }
}

}  // namespace HXUL::Manager
