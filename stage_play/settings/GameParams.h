// The game's fixed constants, small enumerations and static lists, and the process-wide phase holder.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

class GameParams {
  public:
    static constexpr int LEVEL_MAX = 9999;
    static constexpr int COIN_GET_DEFAULT = 200;
    static constexpr int MONEY_OBJECT_ADD = 100;
    static constexpr int INT_ADS_SHOW_STAGE = 2;
    static constexpr int INT_ADS_SHOW_RETRY_COUNT = 3;
    static constexpr float MAX_X_POS = 2.0f;
    static constexpr float MAX_RANK_LEVEL = 161.0f;

    // Play-time thresholds in seconds.
    static constexpr std::array<int, 6> SendLogTimeList{30, 60, 90, 300, 600, 900};
    // Indexed by EnhanceID; NEXT has no placement.
    static constexpr std::array<std::optional<std::string_view>, 5> EnhancePlacement{
        "AddPlayer", "AddArea", "Income", "Merge", std::nullopt};
    static constexpr std::array<std::string_view, 4> RewardPlacement{
        "Reward_SpeedUp", "Reward_SpecialMoney", "Reward_2TimesBoost", "Reward_1moreMoney"};

    enum class Phase : std::int32_t {
        Title = 0,
        START = 1,
        PLAY = 2,
        GOAL_READY = 3,
        GOAL_GAME_START = 4,
        GOAL_GAME_PLAY = 5,
        GOAL_GAME_END = 6,
        RESULT = 7,
    };

    // The phase of the run, held for the whole process in Inst.
    class State {
      public:
        constexpr explicit State(std::int32_t retryCount) : RetryCount(retryCount) {}

        // Made with retry count 0 before first use; replaced whole by Reset.
        static State Inst;
        // A fresh holder: the phase reads Title again.
        static void Reset(std::int32_t retryCount) { Inst = State(retryCount); }

        ::GameParams::Phase Phase = ::GameParams::Phase::Title;
        std::int32_t RetryCount = 0;
        float Score = 0.f;
        bool IsInBonusArea = false;
    };

    enum class BuffType : std::int32_t { FLOOR = 0, LEVEL = 1 };

    // The vocabulary of collider type tags.
    struct ObjType {
        static constexpr std::string_view Player = "Player";
        static constexpr std::string_view Soldier = "Soldier";
        static constexpr std::string_view Obstacle = "Obstacle";
        static constexpr std::string_view Enemy = "Enemy";
        static constexpr std::string_view Money = "Money";
        static constexpr std::string_view GoalBegin = "GoalBegin";
        static constexpr std::string_view ResultRunBegin = "ResultRunBegin";
        static constexpr std::string_view Goal = "Goal";
        static constexpr std::string_view GoalPart = "GoalPart";
        static constexpr std::string_view Gate = "Gate";
        static constexpr std::string_view BonusEnd = "BonusEnd";
    };

    enum class Layer : std::int32_t { CAN_INHALE = 10, CANNOT_INHALE = 11 };

    struct VibrateKey {
        static constexpr std::string_view Short = "Short";
        static constexpr std::string_view Long = "Long";
    };

    struct PullVibtare {
        static constexpr std::int64_t Milliseconds = 1;
        static constexpr std::int32_t iosSoundID = 1519;
        static constexpr float Interval = 0.02f;
    };

    enum class EnhanceID : std::int32_t { NUM = 0, ADDCOURT = 1, INCOME = 2, MERGE = 3, NEXT = 4 };
    enum class MoneyParam : std::int32_t { LevelMax = 6, MergeNum = 3 };
    enum class BoostParam : std::int32_t { SpeedBoostTime = 30, MoneyBoostTime = 60, IncomeBoostTime = 30 };
    enum class BoostID : std::int32_t { SPEED = 0, SPECIAL_MONEY = 1, INCOME = 2, ADDITIONAL_MONEY = 3 };

    // Cost of raising enhancement `id` from `level`; any id outside EnhanceID costs 9999.
    static float LvUpCost(int id, int level);
    static float LvUpCost(EnhanceID id, int level) { return LvUpCost(static_cast<int>(id), level); }
};
