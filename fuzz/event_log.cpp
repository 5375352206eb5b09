// Fuzzes the event logger's records as the store holds them: the list of sent events ("EL_SentLogs",
// JSON) and the first launch's date-time ("EL_AwakeTime", binary ticks as decimal text). Each either
// reads or is kept aside; a list that read writes back to the same list.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/Debug.h"
#include "platform/store/KeyValueStore.h"
#include "platform/util/DateTime.h"
#include "services/eventlog/EventLogPrefsKey.h"
#include "services/eventlog/PlayDayReader.h"
#include "services/eventlog/SentLogData.h"

using namespace HXUL::Scripts::Log::EventLog;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Debug::SetPrintLevel(Engine::LogLevel::Error);
    Engine::LogCapture quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Engine::KeyValueStore store;
    Engine::KeyValueStore::SetCurrent(&store);
    store.SetString(EventLogPrefsKey::SentLogData, text);
    const SentLogData loaded = SentLogData::Load();
    loaded.Save();
    if (SentLogData::Load().SentLogs() != loaded.SentLogs()) std::abort();

    store.SetString(EventLogPrefsKey::FirstAwakeTime, text);
    const Engine::DateTime now = Engine::DateTime::FromUnixSecondsUtc(1767225600);
    PlayDayReader reader([&] { return now; });
    Engine::KeyValueStore::SetCurrent(nullptr);
    return 0;
}
