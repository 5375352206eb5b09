// Saving the player's record whole: fifteen entries and a flush to a file-backed store (WAL, synchronous
// FULL); and opening the store at start, with its full integrity check.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/core/Debug.h"
#include "platform/store/KeyValueStore.h"
#include "progress/UserData.h"

namespace {

void BM_SaveUserData(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "tr-bench-XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    // The record's debug lines would otherwise time the terminal.
    Engine::Debug::SetPrintLevel(Engine::LogLevel::Warning);
    {
        Engine::KeyValueStore store{std::filesystem::path(dir)};
        Engine::KeyValueStore::SetCurrent(&store);
        User::Data::StaticSave();
        for (auto _ : state) {
            User::Data::Coin += 200;
            User::Data::StaticSave();
        }
        Engine::KeyValueStore::SetCurrent(nullptr);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveUserData)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The store as the game leaves it after a while: the player's record, the application record and the
// analytics bookkeeping, a few hundred entries.
void BM_OpenStore(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "tr-bench-XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    Engine::Debug::SetPrintLevel(Engine::LogLevel::Warning);
    {
        Engine::KeyValueStore store{std::filesystem::path(dir)};
        Engine::KeyValueStore::SetCurrent(&store);
        User::Data::StaticSave();
        for (int i = 0; i < static_cast<int>(state.range(0)); ++i)
            store.SetString("EL_SentLogs_" + std::to_string(i), std::string(48, 'x'));
        store.Save();
        Engine::KeyValueStore::SetCurrent(nullptr);
    }
    for (auto _ : state) {
        Engine::KeyValueStore store{std::filesystem::path(dir)};
        benchmark::DoNotOptimize(store.GetInt("User+Data_StageID"));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OpenStore)
    ->Arg(300)
    ->Arg(3000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
