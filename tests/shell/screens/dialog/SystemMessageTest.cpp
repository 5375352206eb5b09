// The toast's timing and fade, and the message manager's self-removing messages.
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "services/ads/AdsManager.h"
#include "shell/screens/ScreenFixture.h"
#include "shell/screens/build/CommonOverlays.h"
#include "shell/screens/build/SystemMessageBuilder.h"
#include "shell/screens/dialog/CommonDialog.h"
#include "shell/screens/dialog/HXSystemMessageManager.h"
#include "shell/screens/dialog/SystemMessage.h"

using HXUL::Utils::SystemMessage;
using UITemplate::Build::SystemMessageBuilder;

// Follows one toast through its life: Start sets the text, holds it at full strength, fades it and
// finally switches the Root object off. Build has to come first, because Start returns null while
// no toast exists. The alphas are read from the colours of the image and the text under Root,
// since the fade shows there. Messages of the manager work differently: each is an object of its
// own that is destroyed when its animation ends.
class Toast : public ScreenFixture {
  protected:
    void Build() {
        toast = &SystemMessageBuilder::Build();
        Step();
    }
    Engine::GameObject& Root() const { return toast->GetTransform().Find("Root")->GetGameObject(); }
    float BgAlpha() const { return Root().GetComponent<Engine::Image>()->GetColor().a; }
    float TextAlpha() const { return Root().GetComponentInChildren<Engine::Text>()->GetColor().a; }

    SystemMessage* toast = nullptr;
};

TEST_F(Toast, WithoutAToastNothingShows) {
    EXPECT_EQ(SystemMessage::Start("No Ads Available", 1.f, 1.f, 0.5f), nullptr);
    // The display time can be read although no toast exists, as it does not depend on an instance.
    EXPECT_FLOAT_EQ(SystemMessage::DispTime(), 1.f);
}

TEST_F(Toast, HoldsThenFadesOutThenHides) {
    Build();
    EXPECT_FALSE(Root().ActiveSelf());
    Engine::Text* label = SystemMessage::Start("No Ads Available", 1.f, 1.f, 0.5f);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "No Ads Available");
    EXPECT_TRUE(Root().ActiveSelf());
    EXPECT_FLOAT_EQ(BgAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(TextAlpha(), 1.f);

    // Still inside the hold of one second, so nothing has faded yet.
    StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(TextAlpha(), 1.f);
    // Half way through the fade: 1 - CubicOut(0.5) = 0.125.
    StepSeconds(0.6f);
    EXPECT_NEAR(TextAlpha(), 0.125f, 0.03f);
    // The background fades from its own starting alpha: 0.5 * 0.125 = 0.0625. Its tolerance is
    // half the text's for the same reason.
    EXPECT_NEAR(BgAlpha(), 0.0625f, 0.015f);
    // 2.1 seconds in total, just past one second of hold plus one of fade.
    StepSeconds(0.6f);
    EXPECT_FALSE(Root().ActiveSelf());
}

TEST_F(Toast, ASecondMessageReplacesTheFirstWithItsFullTime) {
    Build();
    SystemMessage::Start("first", 1.f, 1.f, 1.f);
    // The first message is now half way through its fade, with half a second left. If its timer
    // survived the second Start, Root would be off before the check 0.9 seconds later.
    StepSeconds(1.5f);
    SystemMessage::Start("second", 1.f, 1.f, 1.f);
    EXPECT_EQ(Root().GetComponentInChildren<Engine::Text>()->GetText(), "second");
    EXPECT_FLOAT_EQ(TextAlpha(), 1.f);
    StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(TextAlpha(), 1.f);
    EXPECT_TRUE(Root().ActiveSelf());
}

TEST_F(Toast, TimingRunsOnUnscaledTime) {
    Build();
    // The time scale is global, so it is set back to 1 before the test ends. At scale 0 a toast on
    // scaled time would never get past its hold.
    Engine::Time::SetTimeScale(0.f);
    SystemMessage::Start("paused", 0.5f, 0.5f, 1.f);
    StepSeconds(1.2f);
    Engine::Time::SetTimeScale(1.f);
    EXPECT_FALSE(Root().ActiveSelf());
}

TEST_F(Toast, ManagerMessagesRemoveThemselvesAtTheirAnimationsEnd) {
    // The manager exists only once the builder has run; asking earlier throws instead of returning
    // null.
    EXPECT_THROW(HXSystemMessageManager::Inst(), std::logic_error);
    Build();
    HXSystemMessageManager& manager = HXSystemMessageManager::Inst();
    EXPECT_TRUE(manager.Initialized());
    Engine::Text* label = manager.Show("Saved");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "Saved");
    // The label sits below the message object, so the handle watches the label's parent, which is
    // what gets destroyed.
    Engine::Handle<Engine::GameObject> message(
        &label->GetGameObject().GetTransform().Parent()->GetGameObject());
    // The two waits bracket the end of the animation: 0.2 seconds before it the message is alive,
    // 0.2 seconds after it the message is gone.
    StepSeconds(SystemMessageBuilder::MESSAGE_SECONDS - 0.2f);
    EXPECT_TRUE(message);
    StepSeconds(0.4f);
    EXPECT_FALSE(message);
}

TEST_F(Toast, AdvertisementManagerShowsNoAdsOnTheProcessToast) {
    UITemplate::Build::CommonOverlays::Build();
    Engine::GameObject::Create("AdsManager").AddComponent<HXUL::Manager::AdsManager>();
    Step(2);
    // Starts true, so false can only have come from the callback.
    bool rewarded = true;
    Engine::StartRoutine(
        HXUL::Manager::AdsManager::Inst()->ShowRewardedVideo([&](bool done) { rewarded = done; }));
    Step();
    EXPECT_FALSE(rewarded);
    // The toast here is the one built with the common overlays. The fixture's own pointer stays
    // null, because Build is not called.
    SystemMessage* shown = SystemMessage::Inst();
    ASSERT_NE(shown, nullptr);
    const Engine::GameObject& root = shown->GetTransform().Find("Root")->GetGameObject();
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(root.GetComponentInChildren<Engine::Text>()->GetText(), "No Ads Available");
    EXPECT_FLOAT_EQ(root.GetComponent<Engine::Image>()->GetColor().a, 0.5f);
    EXPECT_NE(Engine::GameObject::FindObjectOfType<Torvane::TVUL::Utils::CommonDialog>(true), nullptr);
}
