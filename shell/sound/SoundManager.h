// The process's audio outputs: one music channel, 22 effect channels in blocks by kind, unique looping
// channels, reference-counted clip caches, music fades and the player's volumes.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "toolkit/behaviour/SingletonComponent.h"

namespace HXUL::Manager {

class SoundManager : public Behaviour::SingletonComponent<SoundManager> {
  public:
    enum class SEType { None = 0, BombTouch, PieceUnion, BombExplode, Skill, Voice1, Voice2, Voice3 };

    static constexpr int SE_MAX = 22;
    static constexpr int INVALID_SE_UNIQUE_ID = -2;
    static constexpr double MUSIC_SCALE_BASE = 1.0594630241394043;
    static constexpr int SE_TYPE_NONE_NUM = 2;
    static constexpr int SE_TYPE_BOMB_TOUCH_NUM = 3;
    static constexpr int SE_TYPE_PIECE_UNION_NUM = 3;
    static constexpr int SE_TYPE_BOMB_EXPLODE_NUM = 5;
    static constexpr int SE_TYPE_SKILL_NUM = 2;
    static constexpr int SE_TYPE_VOICE1_NUM = 1;
    static constexpr int SE_TYPE_VOICE2_NUM = 3;
    static constexpr int SE_TYPE_VOICE3_NUM = 3;
    static constexpr int SE_TYPE_COUNT = 8;
    // Per kind, its first channel and one past its last.
    static constexpr std::array<int, SE_TYPE_COUNT> IDX_SE_START{0, 2, 5, 8, 13, 15, 16, 19};
    static constexpr std::array<int, SE_TYPE_COUNT> IDX_SE_END{2, 5, 8, 13, 15, 16, 19, 22};

    // Clips of the permanent cache, else the normal one, else the voice one; null in none.
    std::shared_ptr<Engine::AudioClip> GetAudioClip(const std::string& fileName) const;
    // isLocal loads the resource at the path; otherwise an empty clip stands for a bundle's.
    Engine::Routine PreloadSE(std::string filename, bool parmanent, bool isLocal);
    Engine::Routine PreloadBGM(std::string filename, bool parmanent, bool isLocal);
    Engine::Routine PreloadSoundData(std::string fileName, bool parmanent,
                                     std::optional<std::string> assetBundleName);
    Engine::Routine PreloadVoiceData(std::string fileName, bool parmanent);
    void UnloadVoiceData(const std::string& fileName);
    void UnloadSoundData(const std::string& fileName);
    // Permanent clips stay.
    void UnloadSoundDataAll();

    // With a fade time the current music fades out first and the new one starts afterwards.
    void PlayBGM(const std::string& fileName, float fadeTime = 0.f, bool fromTimeKept = false);
    void PlayBGMLoopWithInterval(const std::string& fileName, float intervalSeconds,
                                 bool fromTimeKept = false);
    void StopBGM(float stopTime = 0.f);
    void PauseBGM();
    void UnPauseBGM();
    void ChangePitchBGM(float pitch);
    void KeepBGMTime(const std::string& fileName, float time);

    // The effect's identifier, or -1 when the kind's next channel is cooling down.
    int PlaySE(const std::string& fileName, SEType type, float volume = 1.f, float cooldown = 0.f);
    void PauseSE(int id);
    void UnPauseSE(int id);
    void StopSE(int id);
    void StopAllSE();
    void PauseAllPlayingSE();
    void UnPauseAllPlayingSE();
    void PauseSound();
    void UnPauseSound();
    void UpdateVolume();
    void UpdateSEVolume(int seID, float volume);

    void PlayUniqueSE(const std::string& filePath, float volume, bool isLoop);
    void StopUniqueSE(const std::string& filePath);
    void SetVolumeUniqueSE(const std::string& filePath, float volume);
    void PauseUniqueSE(const std::string& filePath);
    void UnPauseUniqueSE(const std::string& filePath);

    // The player's volumes from the application record (defaults without one), 0 to 1.
    static float BGMVolume();
    static float SEVolume();

    Engine::AudioSource& BGMSource() const { return *_bgmSource; }
    Engine::AudioSource& SESource(int channel) const { return *_seSource.at(channel); }
    int CurrentSE(SEType type) const { return _currentSE.at(static_cast<int>(type)); }
    std::optional<float> KeptBGMTime(const std::string& fileName) const;
    bool IsBGMFading() const { return _bgmStopTime > 0.f; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    Engine::AudioSource* ChannelOf(int id) const;
    Engine::AudioSource& UniqueChannel(const std::string& filePath);
    void StoreBGMTime();
    void StartBGM(const std::string& fileName, bool loop, bool fromTimeKept);
    Engine::Routine IntervalLoop(float intervalSeconds);

    std::map<std::string, std::shared_ptr<Engine::AudioClip>> _audioClipList;
    std::map<std::string, std::shared_ptr<Engine::AudioClip>> _audioClipListParmanent;
    std::map<std::string, std::shared_ptr<Engine::AudioClip>> _audioClipVoiceList;
    std::map<std::string, int> _refCountList;
    std::map<std::string, int> _refCountVoiceList;
    Engine::Handle<Engine::AudioSource> _bgmSource;
    std::string _bgmName;
    std::array<Engine::Handle<Engine::AudioSource>, SE_MAX> _seSource;
    std::array<float, SE_MAX> _seVolume{};
    std::array<int, SE_TYPE_COUNT> _currentSE = IDX_SE_START;
    std::array<int, SE_MAX> _seUniqueIDs{};
    int _seUniqueID = 0;
    std::array<float, SE_MAX> _seCooldown{};
    float _bgmStopTime = 0.f;
    float _bgmStopTimeMax = 0.f;
    std::string _nextBgmName;
    std::map<std::string, float> _bgmKeepTimeList;
    bool _playFromKeptTime = false;
    Engine::RoutineHandle _intervalLoop;
    std::map<std::string, Engine::Handle<Engine::AudioSource>> _uniqueSEList;
};

}  // namespace HXUL::Manager
