// The dialog's answers, sizes and open/close states, through its owner on the built dialog.
#include <gtest/gtest.h>

#include "shell/screens/ScreenFixture.h"
#include "shell/screens/build/CommonDialogBuilder.h"
#include "shell/screens/dialog/CommonDialog.h"
#include "shell/screens/dialog/Dialog.h"

using Torvane::TVUL::Utils::CommonDialog;
using Torvane::TVUL::Utils::Dialog;
using UITemplate::Build::CommonDialogBuilder;

// Drives the built dialog through its owner: a test opens it, steps frames past the opening
// animation, presses buttons by name and reads back the answer, the frame size and whether the
// dialog object is active. The owner is built by its member initializer, and the constructor then
// steps one frame before the test body starts. Two states are kept apart throughout: IsOpening
// drops as soon as an answer or Close ends the dialog, while Shown stays true until the closing
// animation has played. Buttons react only after the opening, so a press has to follow WaitOpened.
class DialogScreen : public ScreenFixture {
  protected:
    DialogScreen() { Step(); }

    Dialog& TheDialog() const { return *owner.GetDialog(); }
    bool Shown() const { return TheDialog().GetGameObject().ActiveInHierarchy(); }
    // Paths are relative to the dialog's own transform. A wrong path throws with its name, which
    // tells more than a null dereference in the middle of a test.
    Engine::GameObject& Part(const char* path) const {
        Engine::Transform* found = TheDialog().GetTransform().Find(path);
        if (found == nullptr) throw std::logic_error(std::string("no ") + path);
        return found->GetGameObject();
    }
    Engine::Vector2 FrameSize() const {
        return Part("DialogFrame").GetComponent<Engine::RectTransform>()->SizeDelta();
    }
    std::string MainText() const {
        return Part("DialogFrame/MainArea").GetComponent<Engine::Text>()->GetText();
    }
    // The extra tenth of a second carries the clock past the end of the animation, so frame
    // rounding cannot leave the buttons still waiting.
    void WaitOpened() { StepSeconds(CommonDialogBuilder::OPEN_SECONDS + 0.1f); }

    CommonDialog& owner = CommonDialogBuilder::Build();
};

TEST_F(DialogScreen, HiddenUntilOpenedAndButtonsWaitForTheOpening) {
    EXPECT_FALSE(Shown());
    owner.Open(Dialog::TYPE::YES_NO, "Title", "Sure?");
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(TheDialog().IsOpening());
    Step();
    EXPECT_FALSE(Pressable("ButtonYes"));
    // A yes/no dialog switches the OK group off, which is why OkButton stays unpressable below
    // even after the opening.
    EXPECT_FALSE(Part("DialogFrame/Footer/ObjOnlyOk").ActiveSelf());
    WaitOpened();
    EXPECT_TRUE(Pressable("ButtonYes"));
    EXPECT_TRUE(Pressable("ButtonNo"));
    EXPECT_TRUE(Pressable("CloseButton"));
    EXPECT_FALSE(Pressable("OkButton"));
}

TEST_F(DialogScreen, YesNoAnswers) {
    struct Case {
        const char* button;
        Dialog::INPUT_TYPE answer;
    };
    // The close button of a yes/no dialog answers no.
    const Case cases[] = {{"ButtonYes", Dialog::INPUT_TYPE::YES},
                          {"ButtonNo", Dialog::INPUT_TYPE::NO},
                          {"CloseButton", Dialog::INPUT_TYPE::NO}};
    // The rounds share one dialog, so each must end hidden before the next opens. The NONE check
    // also proves that opening clears the answer left by the round before.
    for (const Case& c : cases) {
        int called = 0;
        owner.OpenYesNoWithCallback("Title", "Sure?", [&] { ++called; });
        EXPECT_EQ(owner.GetInputType(), Dialog::INPUT_TYPE::NONE);
        WaitOpened();
        ASSERT_TRUE(Press(c.button)) << c.button;
        EXPECT_EQ(owner.GetInputType(), c.answer) << c.button;
        // The callback runs once for no as well as for yes and takes no argument, so a caller has
        // to read GetInputType to tell them apart.
        EXPECT_EQ(called, 1) << c.button;
        EXPECT_FALSE(TheDialog().IsOpening());
        Step();
        EXPECT_TRUE(Shown()) << "hidden only once the closing animation has played";
        StepSeconds(CommonDialogBuilder::CLOSE_SECONDS + 0.2f);
        EXPECT_FALSE(Shown()) << c.button;
        // The answer stays until the next opening.
        EXPECT_EQ(owner.GetInputType(), c.answer);
    }
}

TEST_F(DialogScreen, WithoutCallbackYesOnlyRecordsTheAnswer) {
    owner.Open(Dialog::TYPE::YES_NO, "Title", "Sure?");
    WaitOpened();
    ASSERT_TRUE(Press("ButtonYes"));
    EXPECT_EQ(owner.GetInputType(), Dialog::INPUT_TYPE::YES);
    // Without a callback the press does not close the dialog; it stays open until its owner closes
    // it.
    EXPECT_TRUE(TheDialog().IsOpening());
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown());
}

TEST_F(DialogScreen, OkDialogClosesThenRunsItsCallback) {
    // Starts true so that the check below fails both when the callback never runs and when it runs
    // before the dialog has closed.
    bool openWhenCalled = true;
    owner.OpenOkWithCallback("", "Saved.", [&] { openWhenCalled = TheDialog().IsOpening(); });
    // An empty title hides the title object.
    EXPECT_FALSE(Part("DialogFrame/ObjTitle").ActiveSelf());
    EXPECT_FALSE(Part("DialogFrame/Footer/ObjYesNo").ActiveSelf());
    WaitOpened();
    ASSERT_TRUE(Press("OkButton"));
    EXPECT_FALSE(openWhenCalled);
    // OK is not recorded as an answer: the input type stays at NONE.
    EXPECT_EQ(owner.GetInputType(), Dialog::INPUT_TYPE::NONE);
}

TEST_F(DialogScreen, SizesFollowTheMainText) {
    owner.Open(Dialog::TYPE::OK, "Title", "OK?");
    // 700 by 400 is the smallest size worked out from the text. Each axis then grows on its own: a
    // long line widens the frame, many lines heighten it.
    EXPECT_EQ(FrameSize(), Engine::Vector2(700.f, 400.f));

    // An empty main text is replaced by the default one, so the size follows the default text.
    owner.Open(Dialog::TYPE::OK, "Title", "");
    EXPECT_EQ(MainText(), Dialog::defaultMain);
    // Its longest line is eighteen wide characters.
    EXPECT_GT(FrameSize().x, 700.f);
    EXPECT_EQ(FrameSize().y, 400.f);

    std::string tall;
    for (int i = 0; i < 12; ++i) tall += "line\n";
    owner.Open(Dialog::TYPE::OK, "Title", tall);
    EXPECT_EQ(FrameSize().x, 700.f);
    EXPECT_GT(FrameSize().y, 400.f);

    // A width and height given by the caller are taken as they are: 500 by 300 is not raised to
    // the 700 by 400 used for short texts.
    Dialog::DialogParams fixed;
    fixed.main = "Fixed";
    fixed.width = 500;
    fixed.height = 300;
    fixed.alignment = Dialog::DialogParams::TextAlignment::RIGHT;
    owner.Open(Dialog::TYPE::OK, fixed);
    EXPECT_EQ(FrameSize(), Engine::Vector2(500.f, 300.f));
    const auto* main = Part("DialogFrame/MainArea").GetComponent<Engine::Text>();
    EXPECT_EQ(main->GetHorizontalAlignment(), Engine::HorizontalAlignment::Right);
    EXPECT_EQ(main->GetVerticalAlignment(), Engine::VerticalAlignment::Top);
}

TEST_F(DialogScreen, OpeningAgainWhileClosingKeepsItShown) {
    owner.Open(Dialog::TYPE::OK, "Title", "One");
    WaitOpened();
    owner.Close();
    // Two frames leave the closing under way. Opening now has to cancel it, or its end would hide
    // the dialog that has just been opened again.
    Step(2);
    owner.Open(Dialog::TYPE::OK, "Title", "Two");
    StepSeconds(1.f);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Pressable("OkButton"));
}

TEST_F(DialogScreen, BackdropAndOverlayContent) {
    auto prefab = Engine::GameObject::CreateTemplate("Extra");
    prefab->AddComponent<Engine::RectTransform>();
    Dialog::DialogParams params;
    params.main = "With extra";
    params.enableTouchBlack = false;
    Engine::GameObject* extra = owner.OpenWithPrefab(Dialog::TYPE::OK, params, prefab.get());
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(&extra->GetTransform().Parent()->GetGameObject(), &Part("DialogFrame/OverlayContent"));
    WaitOpened();
    // Checked after the opening, when the other buttons have become pressable, so it is
    // enableTouchBlack that keeps the backdrop button off and not the wait.
    EXPECT_FALSE(TheDialog().GetGameObject().GetComponent<Engine::Button>()->Interactable());

    // The raw pointer must not be used once the object is destroyed. The handle can still be
    // asked, and turns false.
    Engine::Handle<Engine::GameObject> made(extra);
    owner.Close();
    Step();
    EXPECT_FALSE(made);
}
