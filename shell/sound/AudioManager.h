// The game's table of named sound effects: preloads them all at start and plays them by name.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "toolkit/behaviour/ComponentBase.h"

// Offers static calls that play effects by enum value, while one component instance does the
// preloading and owns the extra channels. The switches, volumes, play ids and set of unique
// effects are static and outlive that instance; its OnDestroy resets just the handle and the two
// load counters.
class AudioManager : public HXUL::Behaviour::ComponentBase {
  public:
    // A value needs an entry in SENameList to be preloaded and heard; a volume entry is optional.
    enum class SE {
        BGM = 0,
        BtnPush,
        PutObj,
        RakeNormal,
        RakeBold,
        RakeLeveling,
        RakeStamp,
        ResultGauge,
        ResultShamisen,
        Coin
    };
    // No music is registered in this game.
    enum class BGM {};

    // Joined to the table names without a separator, so the trailing slash matters: with se_coin
    // it gives Sound/SE/se_coin.
    static constexpr std::string_view SEPath = "Sound/SE/";
    static constexpr std::string_view BGMPath = "Sound/BGM/";
    static const std::map<SE, std::string> SENameList;
    static const std::map<BGM, std::string> BGMNameList;

    static AudioManager* Inst() { return _inst.Get(); }
    // The nonzero test keeps 0 of 0, the state before preloading, from counting as complete.
    static bool IsInitialized() { return loadedDenom != 0 && loadedNumer == loadedDenom; }

    static void PlaySE(SE se);
    static void StopSE(SE se);
    static void StopAllSE();
    static void PlayBGM(BGM bgm);
    static void SeVolume(SE se, float volume);
    static void PauseBGM();
    static void ResumeBGM();
    static void StopBGM(float stopTime);
    static void StopAll(float stopTime);
    static void PlayUniqueSE(SE se, bool isLoop);
    static void StopUniqueSE(SE se);
    static void SetVolumeUniqueSE(SE se, float volume);
    static void PauseAllUniqueSE();
    static void UnPauseUniqueSE(SE se);
    // Plays on a small pool of extra channels unless that effect already plays there.
    static void NotDuplicatePlay(SE se);
    static void StopAllNotDuplicatePlay();

    // Read when a sound is about to start; clearing it does not stop one already playing.
    static inline bool IsActiveSE = true;
    static inline bool IsActiveBGM = true;
    static inline int loadedNumer = 0;
    static inline int loadedDenom = 0;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // Both the array size and the modulus of _sePlayCounter, which therefore stays within 0 to 3.
    static constexpr int _DCMaxSEPlayCount = 4;
    static std::string ClipPath(SE se);
    static float VolumeOf(SE se);
    Engine::Routine Preload();
    Engine::Routine PreloadOne(std::string path);

    static inline Engine::Handle<AudioManager> _inst;
    // Multipliers on the global effect volume; VolumeOf gives 1 to an effect not listed here.
    static inline std::map<SE, float> SEVolumeList{{SE::BtnPush, 0.8f},
                                                   {SE::PutObj, 1.f},
                                                   {SE::RakeNormal, 0.4f},
                                                   {SE::RakeBold, 0.4f},
                                                   {SE::RakeLeveling, 1.f}};
    static inline std::map<SE, int> SEIndexList;
    static inline std::set<SE> _playingUniqueSE;
    std::array<Engine::Handle<Engine::AudioSource>, _DCMaxSEPlayCount> _DCAudioSource;
    int _sePlayCounter = 0;
};
