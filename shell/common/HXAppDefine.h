// The application's fixed constants, and its account keys as given by the settings at start.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/serialization/EnumNames.h"

class HXAppDefine {
  public:
    static constexpr float AUTO_SAVE_INTERVAL_SECOND = 10.f;
    static constexpr std::string_view APP_DATA_KEY = "app_data_dev";
    static constexpr int BGM_VOLUME_DEFAULT = 70;
    static constexpr int SE_VOLUME_DEFAULT = 100;

    struct SceneName {
        static constexpr std::string_view AppLaunch = "AppLaunch";
        static constexpr std::string_view Common = "Common";
        static constexpr std::string_view Title = "Title";
        static constexpr std::string_view MainGame = "MainGame";
        static constexpr std::string_view MainMap = "MainMap";
        static constexpr std::string_view Expedition = "Expedition";
        static constexpr std::string_view Empty = "Empty";
        static constexpr std::string_view Test = "Test";
    };

    struct LocalNotification {
        static constexpr int LOCAL_NOTIFICATION_TIME_SECOND = 43200;
    };

    enum class LanguageEnum { English = 0 };
    friend constexpr auto EnumNames(LanguageEnum) {
        return Engine::MakeEnumNames<LanguageEnum>("LanguageEnum", {{LanguageEnum::English, "English"}});
    }

    // The keys are account secrets: they come from the settings file or the environment, are never
    // built in, and are never written to a log. Empty when not configured.
    static void SetAccountKeys(std::optional<std::string> adsAppKey,
                               std::optional<std::string> attributionKey);
    static const std::string& ADS_APP_KEY() { return _adsAppKey; }
    static const std::string& ATTRIBUTION_KEY() { return _attributionKey; }

  private:
    static inline std::string _adsAppKey;
    static inline std::string _attributionKey;
};
