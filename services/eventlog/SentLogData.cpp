// The sent list: its JSON form in the store, and what happens to a damaged one.
#include "services/eventlog/SentLogData.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/store/KeyValueStore.h"
#include "services/eventlog/EventLogPrefsKey.h"

namespace HXUL::Scripts::Log::EventLog {
namespace {

// Keeps the list of sent names as a JSON object with one array, in memory between Load and Save.
// Load accepts the text only if the whole shape fits; otherwise it moves the text to a free key
// and returns an empty list. Add changes memory only, so a name survives a restart only once Save
// has run.
constexpr std::string_view MEMBER = "_sentLogs";

// A free key for the damaged text, so an earlier damaged copy is never overwritten.
std::string DamagedKey(const Engine::KeyValueStore& store) {
    std::string key(EventLogPrefsKey::DamagedSentLogData);
    // The first copy gets the plain key, later ones the suffix 2, 3 and so on, until a key is
    // free.
    for (int n = 2; store.HasKey(key); ++n)
        key = fmt::format("{}{}", EventLogPrefsKey::DamagedSentLogData, n);
    return key;
}

}  // namespace

SentLogData SentLogData::Load() {
    auto& store = Engine::KeyValueStore::Current();
    const std::string text = store.GetString(EventLogPrefsKey::SentLogData);
    SentLogData data;
    if (text.empty()) return data;
    // With exceptions switched off, broken JSON yields a discarded value, which fails is_object()
    // below.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    // The order matters: indexing a const object by a missing key is undefined, so contains() must
    // come before root[MEMBER].
    const bool shaped = root.is_object() && root.contains(MEMBER) && root[MEMBER].is_array() &&
                        std::all_of(root[MEMBER].begin(), root[MEMBER].end(),
                                    [](const nlohmann::json& name) { return name.is_string(); });
    if (!shaped) {
        const std::string aside = DamagedKey(store);
        // The copy is written before the original key is deleted, and one flush covers both.
        store.SetString(aside, text);
        store.DeleteKey(EventLogPrefsKey::SentLogData);
        store.Save();
        Engine::Debug::LogError(
            fmt::format("EventLogger: {} is not a sent list; kept under {}, starting empty",
                        EventLogPrefsKey::SentLogData, aside));
        return data;
    }
    // Going through Add drops duplicates in the stored array and keeps the first position.
    for (const nlohmann::json& name : root[MEMBER]) data.Add(name.get<std::string>());
    return data;
}

bool SentLogData::Contains(std::string_view name) const {
    return std::find(_sentLogs.begin(), _sentLogs.end(), name) != _sentLogs.end();
}

bool SentLogData::Add(std::string name) {
    if (Contains(name)) return false;
    _sentLogs.push_back(std::move(name));
    return true;
}

std::string SentLogData::ToJson() const {
    // The names "A" and "B" give {"_sentLogs":["A","B"]}. The replace handler swaps invalid UTF-8
    // for U+FFFD, where the default would throw.
    return nlohmann::json{{MEMBER, _sentLogs}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void SentLogData::Save() const {
    auto& store = Engine::KeyValueStore::Current();
    store.SetString(EventLogPrefsKey::SentLogData, ToJson());
    store.Save();
}

}  // namespace HXUL::Scripts::Log::EventLog
