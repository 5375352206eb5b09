// The desktop local-notification service: the schedule in memory and, with a data directory, on disk.
#include "platform/services/LocalNotificationAgent.h"

#include <cmath>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

// Keeps channels and scheduled notifications in vectors and mirrors them to a JSON file, which the
// constructor reads once. Each change to the vectors is followed by Save, which writes the whole
// state anew, so Load and Save must agree on every key. Problems with the file are logged and not
// thrown to the caller, and the service goes on from memory.
constexpr std::string_view IMPORTANCE_NAMES[] = {"None", "Low", "Default", "High"};

std::string_view ImportanceName(NotificationAgent::Importance importance) {
    // The enum value is the index, so the names must stand in the order of the enumerators.
    return IMPORTANCE_NAMES[static_cast<int>(importance)];
}

NotificationAgent::Importance ImportanceFrom(const std::string& name) {
    for (int i = 0; i < 4; ++i) {
        if (name == IMPORTANCE_NAMES[i]) return static_cast<NotificationAgent::Importance>(i);
    }
    // Caught in Load, where an unknown name makes the whole file count as damaged.
    throw std::invalid_argument("unknown importance '" + name + "'");
}

int ColorByte(float channel) {
    // Clamps first, so 1.2 gives 255 and not 306. Halves round up: 0.5 becomes 127.5 and then 128,
    // which Load reads back as about 0.502.
    return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f));
}

}  // namespace

LocalNotificationAgent::LocalNotificationAgent(const std::filesystem::path& dataDir)
    : _file(dataDir / FILE_NAME) {
    Load();
}

void LocalNotificationAgent::RegisterNotificationChannel(const Channel& channel) {
    // Registering a known id replaces that channel and moves it to the end of the list.
    std::erase_if(_channels, [&](const Channel& kept) { return kept.id == channel.id; });
    _channels.push_back(channel);
    Save();
}

void LocalNotificationAgent::CancelAllNotifications() {
    // _nextId is left alone, so ids handed out earlier are not used again.
    _scheduled.clear();
    Save();
}

int LocalNotificationAgent::SendNotification(const Notification& notification, std::string_view channelId) {
    const int id = _nextId++;
    _scheduled.push_back({id, std::string(channelId), notification});
    Save();
    return id;
}

void LocalNotificationAgent::Load() {
    std::ifstream in(*_file);
    // No file yet is the normal first start: both lists stay empty and ids begin at 1.
    if (!in) return;
    try {
        const Json root = Json::parse(in);
        // Filled locally first, so a bad entry in either list throws before the members are
        // touched. at() throws on a missing key.
        std::vector<Channel> channels;
        for (const Json& channel : root.at("channels")) {
            channels.push_back({channel.at("id"), channel.at("name"), channel.at("description"),
                                ImportanceFrom(channel.at("importance"))});
        }
        std::vector<Scheduled> scheduled;
        for (const Json& entry : root.at("scheduled")) {
            const auto fireTime = DateTime::Parse(entry.at("fireTime").get<std::string>());
            if (!fireTime) throw std::invalid_argument("bad fireTime");
            const Json& color = entry.at("color");
            scheduled.push_back(
                {entry.at("id"),
                 entry.at("channel"),
                 {entry.at("title"), entry.at("text"), entry.at("smallIcon"), entry.at("largeIcon"),
                  entry.at("number"), *fireTime,
                  Color{color.at(0).get<float>() / 255.f, color.at(1).get<float>() / 255.f,
                        color.at(2).get<float>() / 255.f, color.at(3).get<float>() / 255.f}}});
        }
        _channels = std::move(channels);
        _scheduled = std::move(scheduled);
        _nextId = root.at("nextId");
    } catch (const std::exception& error) {
        // Closed before the rename, which Windows can refuse while the file is open.
        in.close();
        std::filesystem::path aside = *_file;
        // Moved out of the way because the next Save would overwrite it. The name becomes
        // notifications.json.damaged.
        aside += ".damaged";
        std::error_code ignored;
        std::filesystem::rename(*_file, aside, ignored);
        Debug::LogError(
            fmt::format("notifications: {} is damaged ({}); kept as {}, the schedule starts empty",
                        _file->string(), error.what(), aside.string()));
    }
}

void LocalNotificationAgent::Save() const {
    // Without a data directory the state lives in memory only.
    if (!_file) return;
    Json channels = Json::array();
    for (const Channel& channel : _channels) {
        channels.push_back({{"id", channel.id},
                            {"name", channel.name},
                            {"description", channel.description},
                            {"importance", ImportanceName(channel.importance)}});
    }
    Json scheduled = Json::array();
    for (const Scheduled& entry : _scheduled) {
        const Notification& n = entry.notification;
        // The JSON library turns a braced list of pairs that begin with strings into an object,
        // while the four plain numbers under "color" become an array, which Load reads by index.
        scheduled.push_back(
            {{"id", entry.id},
             {"channel", entry.channelId},
             {"title", n.title},
             {"text", n.text},
             {"smallIcon", n.smallIcon},
             {"largeIcon", n.largeIcon},
             {"number", n.number},
             {"fireTime", n.fireTime.ToString()},
             {"color",
              {ColorByte(n.color.r), ColorByte(n.color.g), ColorByte(n.color.b), ColorByte(n.color.a)}}});
    }
    const Json root{{"nextId", _nextId}, {"channels", channels}, {"scheduled", scheduled}};
    // Written beside the real file and then renamed over it, so an interrupted write leaves the
    // previous schedule readable.
    std::filesystem::path temporary = *_file;
    temporary += ".tmp";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(temporary, std::ios::trunc);
        out << root.dump(2) << '\n';
        // Flushing brings out errors that buffering would hide. On failure the old file stays in
        // place.
        if (!out.flush()) {
            Debug::LogError(fmt::format("notifications: cannot write {}", temporary.string()));
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, *_file, error);
    if (error)
        Debug::LogError(
            fmt::format("notifications: cannot replace {}: {}", _file->string(), error.message()));
}

}  // namespace Engine
