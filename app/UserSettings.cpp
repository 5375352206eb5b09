// Reads the person's settings file.
#include "app/UserSettings.h"

#include <cstdlib>
#include <regex>
#include <system_error>

#include "app/CommandLine.h"
#include "platform/util/DataError.h"
#include "platform/util/JsonReader.h"

namespace App {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset, so it cannot replace a key from the file
    // with nothing.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

// A key is text the reader may not quote: an ill-typed one is named, never shown.
std::string Key(const Engine::JsonReader& json, std::string_view name) {
    const Engine::JsonReader value = json.Field(name);
    try {
        return value.AsString();
    } catch (const Engine::DataError&) {
        // The caught error is dropped and a new one is raised from the field itself, with wording
        // that holds nothing of the value.
        value.Fail("expected a string");
    }
}

Engine::JsonReader LoadQuietly(const fs::path& file) {
    try {
        return Engine::JsonReader::LoadFile(file.string());
    } catch (const Engine::DataError& error) {
        // The parser quotes the text it stopped at, which may be part of a key.
        static const std::regex QUOTED("; last read: '.*?'");
        // Only the quoted passage is cut and the rest of the parser's message stays. The type is
        // still Engine::DataError, so callers catch one kind of error for a bad file.
        throw Engine::DataError(std::regex_replace(error.what(), QUOTED, ""));
    }
}

}  // namespace

fs::path UserSettings::DefaultPath() {
    // An empty XDG_CONFIG_HOME falls through to HOME like an unset one. With /tmp/c the result is
    // /tmp/c/tower-runner/settings.json.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg != '\0') {
        return fs::path(xdg) / "tower-runner" / "settings.json";
    }
    const char* home = std::getenv("HOME");
    // Without HOME the path is relative to the working directory.
    return fs::path(home != nullptr ? home : ".") / ".config" / "tower-runner" / "settings.json";
}

UserSettings UserSettings::Load(const fs::path& file) {
    UserSettings settings;
    std::error_code error;
    // The error_code overload returns false where the other would throw, so a missing file goes
    // straight on to the environment keys.
    if (fs::exists(file, error)) {
        const Engine::JsonReader json = LoadQuietly(file);
        if (json.Has("window_size")) {
            // An empty result means the text was refused, so the field doubles as the success flag
            // for the check below. An absent setting stays nullopt, which lets later code tell
            // "not set" from a chosen value.
            settings.windowSize = CommandLine::ParseSize(json.String("window_size"));
            if (!settings.windowSize) json.Field("window_size").Fail("expected WxH, e.g. 540x960");
        }
        if (json.Has("vsync")) settings.vsync = json.Bool("vsync");
        if (json.Has("time_endpoint")) {
            settings.timeEndpoint = json.String("time_endpoint");
            // The "no endpoint" word is let through before the endpoint rule is asked, since it is
            // a choice and not an address.
            if (*settings.timeEndpoint != CommandLine::NO_ENDPOINT &&
                !CommandLine::IsAllowedEndpoint(*settings.timeEndpoint))
                json.Field("time_endpoint").Fail(CommandLine::ENDPOINT_RULE);
        }
        if (json.Has("ads_mode")) {
            settings.adsMode = json.String("ads_mode");
            if (!CommandLine::IsAdsMode(*settings.adsMode))
                json.Field("ads_mode").Fail("expected fill, none or fail");
        }
        // Key values are never read back into an error message.
        if (json.Has("ads_app_key")) settings.adsAppKey = Key(json, "ads_app_key");
        if (json.Has("attribution_key")) settings.attributionKey = Key(json, "attribution_key");
        // This has to stay after the reads above: a new setting must be read before this point, or
        // its field would count as unread.
        json.RejectUnread();
    }
    // The environment comes after the file so that it overwrites the file's key. It applies even
    // when there is no file.
    if (auto key = Environment("TOWER_RUNNER_ADS_APP_KEY")) settings.adsAppKey = std::move(key);
    if (auto key = Environment("TOWER_RUNNER_ATTRIBUTION_KEY")) settings.attributionKey = std::move(key);
    return settings;
}

}  // namespace App
