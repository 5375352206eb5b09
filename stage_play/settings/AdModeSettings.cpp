// Advertisement-mode flags: reading.
#include "stage_play/settings/AdModeSettings.h"

// Fills a settings object from the two flags of a JSON record; LoadAsset hands FromJson to
// ReadAsset as the converter.
AdModeSettings AdModeSettings::FromJson(const Engine::JsonReader& record) {
    AdModeSettings settings;
    settings.ON = record.Bool("ON");
    settings.ShowReward = record.Bool("ShowReward");
    return settings;
}

AdModeSettings AdModeSettings::LoadAsset(std::string_view relativePath) {
    return Engine::JsonReader::ReadAsset(relativePath, FromJson);
}
