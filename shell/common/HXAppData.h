// The application-wide record: install identifier, last launch time, sound volumes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/serialization/FieldTable.h"
#include "shell/common/HXAppDefine.h"
#include "toolkit/utils/Operator.h"

// Holds the saved values as plain members with defaults, plus a table that pairs each member with
// a text name. HXCommon keeps one instance, reads it through Prefs at start-up and writes it back
// on each save. CreateNew supplies the record when no readable one is stored.
class HXAppData : public HXUL::Utils::Operator {
  public:
    // Stays empty in a default-constructed record; CreateNew assigns the GUID.
    std::string UUID;
    std::int64_t LastLaunchTimeUnix = 0;
    std::int32_t SoundBGMVolume = HXAppDefine::BGM_VOLUME_DEFAULT;
    std::int32_t SoundSEVolume = HXAppDefine::SE_VOLUME_DEFAULT;
    std::int32_t SuperCash = 0;
    std::string GameMoneyStr = "0";
    float AdBoostTime = 0.f;
    HXAppDefine::LanguageEnum Language = HXAppDefine::LanguageEnum::English;

    // A record made for a first launch: a new install identifier and the default volumes.
    static HXAppData CreateNew(std::int64_t launchTimeUnix);

    // The pairs are listed by hand, so a new member needs its own entry here too; without one,
    // code that walks the table does not see it.
    static constexpr auto Fields() {
        return Engine::FieldTable("HXAppData", Engine::Field("UUID", &HXAppData::UUID),
                                  Engine::Field("LastLaunchTimeUnix", &HXAppData::LastLaunchTimeUnix),
                                  Engine::Field("SoundBGMVolume", &HXAppData::SoundBGMVolume),
                                  Engine::Field("SoundSEVolume", &HXAppData::SoundSEVolume),
                                  Engine::Field("SuperCash", &HXAppData::SuperCash),
                                  Engine::Field("GameMoneyStr", &HXAppData::GameMoneyStr),
                                  Engine::Field("AdBoostTime", &HXAppData::AdBoostTime),
                                  Engine::Field("Language", &HXAppData::Language));
    }
};
