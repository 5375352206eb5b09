// The analytics JSON-lines file: the line form, appending in order, and a file that cannot be written.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/services/JsonLinesAnalyticsSink.h"
#include "platform/services/LocalAnalyticsAgent.h"
#include "support/RuntimeFixture.h"
#include "support/TempDir.h"

using Engine::AnalyticsParameter;
using Engine::JsonLinesAnalyticsSink;

namespace {

// Checks that analytics events become one JSON object per line and reach the disk at once, and
// that the local agent builds on the same file. This helper reads a file back for the later tests:
// each line is parsed on its own, and a malformed line throws, failing the test that called it.
// The agent tests then cover the dependency check and the name of the file in the data directory.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

}  // namespace

TEST(JsonLinesAnalyticsSink, LineHoldsTimeNameAndTypedParameters) {
    // The explicit 64-bit type selects the integer form, so the score is written as 12345 without
    // a decimal point; the quote in the text must come out escaped.
    const AnalyticsParameter parameters[] = {
        {"score", std::int64_t{12345}}, {"Seconds", 1.5}, {"text", "a\"b"}};
    EXPECT_EQ(
        JsonLinesAnalyticsSink::FormatLine(1766656200123, "test", parameters),
        R"({"time_ms":1766656200123,"name":"test","params":{"score":12345,"Seconds":1.5,"text":"a\"b"}})");
    // An event without parameters still gets an empty object, so readers can rely on the field.
    EXPECT_EQ(JsonLinesAnalyticsSink::FormatLine(1, "bare", {}),
              R"({"time_ms":1,"name":"bare","params":{}})");
}

TEST(JsonLinesAnalyticsSink, EventsAreAppendedInOrderAndOnDiskAtOnce) {
    TestSupport::TempDir dir;
    const auto file = dir.Path() / "analytics.jsonl";
    // Stands in for a previous run; the sink must add to this line and not replace it.
    std::ofstream(file) << R"({"time_ms":1,"name":"earlier run","params":{}})" << '\n';
    JsonLinesAnalyticsSink sink(file);
    sink.Write("first", {});
    const AnalyticsParameter score[] = {{"score", std::int64_t{7}}};
    sink.Write("second", score);
    // Read while the sink is still open: nothing waits in a buffer.
    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]["name"], "first");
    EXPECT_EQ(lines[2]["params"]["score"], 7);
    // Equal times are allowed because both writes can fall in the same millisecond.
    EXPECT_GE(lines[2]["time_ms"].get<std::int64_t>(), lines[1]["time_ms"].get<std::int64_t>());
}

TEST(JsonLinesAnalyticsSink, UnwritableFileCostsOneErrorAndTheGameGoesOn) {
    Engine::LogCapture capture;
    // The parent directory does not exist, so the file cannot be opened; two further writes must
    // not add to the single error.
    JsonLinesAnalyticsSink sink("/nonexistent-dir/analytics.jsonl");
    sink.Write("a", {});
    sink.Write("b", {});
    EXPECT_FALSE(sink.Writable());
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1);
}

class LocalAnalyticsAgentTest : public RuntimeFixture {};

TEST_F(LocalAnalyticsAgentTest, DependencyCheckEndsOnTheMainThread) {
    TestSupport::TempDir dir;
    struct Case {
        std::filesystem::path dataDir;
        Engine::AnalyticsAgent::DependencyStatus expected;
    };
    const Case cases[] = {
        {dir.Path(), Engine::AnalyticsAgent::DependencyStatus::Available},
        {dir.Path() / "missing", Engine::AnalyticsAgent::DependencyStatus::UnavailablePermission}};
    // An existing directory counts as available, a missing one as a permission problem.
    for (const Case& c : cases) {
        Engine::LocalAnalyticsAgent agent(c.dataDir);
        const auto mainThread = std::this_thread::get_id();
        std::optional<Engine::AnalyticsAgent::DependencyStatus> status;
        agent.CheckDependencies([&](auto result) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            status = result;
        });
        // Pausing a millisecond per frame gives the check real time to finish. The limit of 1000
        // turns a lost answer into a failed comparison, as an empty status equals neither expected
        // value.
        for (int frame = 0; frame < 1000 && !status; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        EXPECT_EQ(status, c.expected) << c.dataDir;
    }
}

TEST_F(LocalAnalyticsAgentTest, EventsGoToTheDataDirectorysFile) {
    TestSupport::TempDir dir;
    Engine::LocalAnalyticsAgent agent(dir.Path());
    agent.LogEvent("app_launch_start_loading", {});
    // Read while the agent is still alive, so the event must already be on disk.
    const auto lines = ReadLines(dir.Path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "app_launch_start_loading");
}
