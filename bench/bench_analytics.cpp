// Logging one event through the game's path to the flushed analytics file: the analytics bridge alone, the
// event logger with an in-memory store, and the event logger with the file-backed store it flushes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/LocalAnalyticsAgent.h"
#include "platform/store/KeyValueStore.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/eventlog/EventLogger.h"
#include "services/eventlog/events/LogINTStart.h"

namespace {

// A data directory with the desktop analytics service in a fresh runtime.
class AnalyticsBench {
  public:
    AnalyticsBench() {
        // mkdtemp overwrites the six X characters in place, so the string itself becomes the name
        // of the new directory.
        _dir = (std::filesystem::temp_directory_path() / "tr-bench-XXXXXX").string();
        if (mkdtemp(_dir.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        Engine::Debug::SetPrintLevel(Engine::LogLevel::Warning);
        Engine::DeviceServices::Get().SetAnalytics(std::make_unique<Engine::LocalAnalyticsAgent>(_dir));
    }
    // Detaches the current store before deleting the directory. The in-memory benchmark below
    // relies on this, as it does not detach its store itself.
    ~AnalyticsBench() {
        Engine::KeyValueStore::SetCurrent(nullptr);
        std::filesystem::remove_all(_dir);
    }
    std::filesystem::path Dir() const { return _dir; }

  private:
    // Declared before the path, so the runtime exists before the constructor's body runs and is
    // still there during the destructor's body.
    Engine::Runtime _runtime;
    std::string _dir;
};

void BM_AnalyticsEventToFlushedSink(benchmark::State& state) {
    AnalyticsBench bench;
    // Built once outside the loop, so the timing covers sending and not making the parameter.
    const HXUL::Manager::AnalyticsManager::Parameter score("score", std::int64_t{12345});
    for (auto _ : state) HXUL::Manager::AnalyticsManager::SendLogEvent("test", score);
}
BENCHMARK(BM_AnalyticsEventToFlushedSink)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void BM_EventLoggerToFlushedSinkInMemoryStore(benchmark::State& state) {
    AnalyticsBench bench;
    Engine::KeyValueStore store;
    Engine::KeyValueStore::SetCurrent(&store);
    HXUL::Scripts::Log::EventLog::EventLogger logger("", "_");
    const Assets::MainGame::LogEvents::LogINTStart event;
    // SendTiming is asked on each pass and so is part of the measured cost, while the event and
    // logger are built beforehand.
    for (auto _ : state) logger.SendLog(event.SendTiming(), event);
}
BENCHMARK(BM_EventLoggerToFlushedSinkInMemoryStore)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void BM_EventLoggerToFlushedSinkAndFileStore(benchmark::State& state) {
    AnalyticsBench bench;
    // Keeps its data in the bench's own directory, so it is cleaned up with it. Being declared
    // after the bench, the store is destroyed first, before the directory is removed.
    Engine::KeyValueStore store{bench.Dir()};
    Engine::KeyValueStore::SetCurrent(&store);
    HXUL::Scripts::Log::EventLog::EventLogger logger("", "_");
    const Assets::MainGame::LogEvents::LogINTStart event;
    for (auto _ : state) logger.SendLog(event.SendTiming(), event);
    // The store dies at the end of this function, so it is detached while it still exists.
    Engine::KeyValueStore::SetCurrent(nullptr);
}
BENCHMARK(BM_EventLoggerToFlushedSinkAndFileStore)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
