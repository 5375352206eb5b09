// Settings-asset singletons: made once by Create(), recursion caught, Release() allows a new one.
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "toolkit/utils/ClosedLoopException.h"
#include "toolkit/utils/SingletonAsset.h"
#include "toolkit/utils/UnsupportedOperationException.h"

using namespace Torvane::TVUL::Utils;
using Engine::LogCapture;

namespace {

// Follows a settings asset through creation, lookup, release and a second creation. The asset
// counts its OnCreate calls and can call Create again from inside OnEnable, which runs while the
// outer Create is still at work. The instance and both flags are static, so they outlast a test
// and TearDown has to reset them. Handlers pass through to the base, which writes the debug lines
// that the last test compares.
struct ProcessAsset : SingletonAsset<ProcessAsset> {
    static inline bool createInEnable = false;
    int created = 0;
    void OnEnable() override {
        SingletonAsset::OnEnable();
        if (createInEnable) Create();
    }
    void OnCreate() override {
        SingletonAsset::OnCreate();
        ++created;
    }
};

class SingletonAssetTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // Also runs when a test has already released the asset, so Release must accept having no
        // instance.
        ProcessAsset::Release();
        ProcessAsset::createInEnable = false;
        ProcessAsset::IsDebugLog = false;
    }
};

// Turns the expected failure into its text, so a missing failure shows up as a plain string
// mismatch.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const UnsupportedOperationException& failure) {
        return failure.what();
    }
    return "no failure";
}

}  // namespace

TEST_F(SingletonAssetTest, CreateOnceUntilReleased) {
    EXPECT_FALSE(ProcessAsset::HasInstance());
    // Looking up the instance does not create it; the message asks for Create() first.
    EXPECT_EQ(MessageOf([] { ProcessAsset::Instance(); }),
              "インスタンスが存在しません。Create()メソッドを先に呼び出す必要があります。");

    ProcessAsset::Create();
    ProcessAsset& first = ProcessAsset::Instance();
    EXPECT_EQ(first.created, 1);
    EXPECT_EQ(MessageOf([] { ProcessAsset::Create(); }), "既にインスタンスが存在します。");
    EXPECT_EQ(&ProcessAsset::Instance(), &first);

    // Release passes ownership to the caller. Keeping the pointer holds the first asset alive, so
    // the second cannot reuse its address and the final comparison means something.
    ProcessAsset::Pointer released = ProcessAsset::Release();
    EXPECT_EQ(released.get(), &first);
    EXPECT_FALSE(ProcessAsset::HasInstance());
    ProcessAsset::Create();
    EXPECT_NE(&ProcessAsset::Instance(), &first);
}

TEST_F(SingletonAssetTest, RecursiveCreateIsAClosedLoopAndDoesNotLockForGood) {
    ProcessAsset::createInEnable = true;
    EXPECT_THROW(ProcessAsset::Create(), ClosedLoopException);
    // The failed attempt must leave neither an instance nor a creation mark behind, or the Create
    // below would fail too.
    EXPECT_FALSE(ProcessAsset::HasInstance());

    ProcessAsset::createInEnable = false;
    ProcessAsset::Create();
    EXPECT_TRUE(ProcessAsset::HasInstance());
}

TEST_F(SingletonAssetTest, HandlersWriteDebugLinesOnlyWhenAsked) {
    LogCapture capture;
    ProcessAsset::Create();
    // Dropping the returned pointer destroys the asset here, so its disable and destroy handlers
    // run while the capture is listening.
    ProcessAsset::Release().reset();
    EXPECT_TRUE(capture.Lines().empty());

    ProcessAsset::IsDebugLog = true;
    ProcessAsset::Create();
    ProcessAsset::Release().reset();
    std::vector<std::string> lines;
    for (const auto& line : capture.Lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"ProcessAsset::OnEnable()", "ProcessAsset::OnCreate()",
                                               "ProcessAsset::OnDisable()", "ProcessAsset::OnDestroy()"}));
}
