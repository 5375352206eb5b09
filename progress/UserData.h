// The player's saved record: money, stage number, switches and carried values, all static.
#pragma once

#include <string>
#include <vector>

#include "platform/serialization/FieldTable.h"
#include "progress/User.h"
#include "progress/UserDataUtil.h"

class User::Data : public User::DataUtil<User::Data> {
  public:
    static float Coin;
    static float GachaCoin;
    static int StageID;
    static int PrevStageID;
    static int StartingLevel;
    static float MoneyExchangeRate;
    static bool IsSoundActive;
    static bool IsVibrationActive;
    static int HighScore;
    static std::vector<float> Lv;
    static int SaveStageID;
    static int StartLv;
    static int StartStaminaLv;
    static int StartCoinLv;
    // Local date and time of the last pause or quit, as Engine::DateTime text; nothing reads it back.
    static std::string LastQuitDateTime;

    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::FieldTable(
            "User+Data", Field("Coin", &Coin), Field("GachaCoin", &GachaCoin), Field("StageID", &StageID),
            Field("PrevStageID", &PrevStageID), Field("StartingLevel", &StartingLevel),
            Field("MoneyExchangeRate", &MoneyExchangeRate), Field("IsSoundActive", &IsSoundActive),
            Field("IsVibrationActive", &IsVibrationActive), Field("HighScore", &HighScore), Field("Lv", &Lv),
            Field("SaveStageID", &SaveStageID), Field("StartLv", &StartLv),
            Field("StartStaminaLv", &StartStaminaLv), Field("StartCoinLv", &StartCoinLv),
            Field("LastQuitDateTime", &LastQuitDateTime));
    }
};
