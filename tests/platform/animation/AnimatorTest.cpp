// Animator playback: events per pass of the clip time, transitions by integer and trigger, poses.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/animation/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/RuntimeService.h"
#include "platform/core/Time.h"
#include "support/RuntimeFixture.h"

using namespace Engine;
using Is = AnimatorController::Test;

namespace {

// Writes each event it receives with the game time it came at.
class EventLog : public Cloneable<EventLog, Component> {
  public:
    // Both vectors are borrowed and must outlive the component. Without a times vector just the
    // names are recorded.
    EventLog(std::vector<std::string>* names, std::vector<float>* times = nullptr)
        : _names(names), _times(times) {}
    std::function<void(const std::string&)> onEvent;

  protected:
    void OnAnimationEvent(const std::string& name) override {
        _names->push_back(name);
        if (_times != nullptr) _times->push_back(Time::GameTime());
        // Runs after the entry is recorded, so the name is in the log even if the handler destroys
        // the animated object.
        if (onEvent) onEvent(name);
    }

  private:
    std::vector<std::string>* _names;
    std::vector<float>* _times;
};

// Stands for a window: every frame drawn with it ends on a screen.
class Screen : public RuntimeService {
  public:
    bool ShowsScene() const override { return true; }
};

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop) {
    return std::make_shared<AnimationClip>(name, length, loop);
}

}  // namespace

// Gives each test a fresh runtime with shared logs: Make builds an object whose EventLog writes
// into events and times, StepSeconds moves the game time on, and the test then compares the logs
// or the animator's state.
class AnimatorTest : public RuntimeFixture {
  protected:
    // Idle, Run and Attack chosen by "State" from any state, as the soldiers use them.
    std::shared_ptr<AnimatorController> SoldierController() {
        auto controller = std::make_shared<AnimatorController>();
        controller->AddInteger("State");
        auto attack = Clip("Attack", 1.f, true);
        // Attack is the one clip here with an event, so an entry in the log shows that the Attack
        // state was playing.
        attack->AddEvent(0.5f, "Attack");
        controller->AddState("Idle", Clip("Idle", 1.f, true));
        controller->AddState("Run", Clip("Run", 0.6f, true));
        controller->AddState("Attack", attack);
        // These conditions stay true while the value is unchanged, yet a state that is already
        // playing is not entered again; otherwise it would restart each frame and never reach an
        // event at 0.5 s.
        controller->AddAnyStateTransition("Idle").WhenInteger("State", Is::Equals, 0);
        controller->AddAnyStateTransition("Run").WhenInteger("State", Is::Equals, 1);
        controller->AddAnyStateTransition("Attack").WhenInteger("State", Is::Equals, 2);
        return controller;
    }

    Animator& Make(std::shared_ptr<const AnimatorController> controller) {
        GameObject& object = GameObject::Create("Animated");
        // The log has to sit on the same object as the animator, because events do not go down to
        // children.
        object.AddComponent<EventLog>(&events, &times);
        return object.AddComponent<Animator>(std::move(controller));
    }

    void StepSeconds(float seconds, float frame = FRAME) {
        // Rounds to the nearest whole frame, since a float quotient can land just below the number
        // meant: 11.9999 has to give 12 frames, and a plain cast would give 11.
        Runtime().StepFrames(static_cast<int>(std::lround(seconds / frame)), frame);
    }

    std::vector<std::string> events;
    // Runs parallel to events for logs made by Make; logs that a test creates with names alone add
    // nothing here.
    std::vector<float> times;
};

TEST_F(AnimatorTest, AnEventFiresOncePerLoopAtItsTime) {
    Animator& animator = Make(SoldierController());
    animator.SetInteger("State", 2);
    // In 3.2 s the one-second loop passes its event at 0.5, 1.5 and 2.5 s; the next would come at
    // 3.5 s.
    StepSeconds(3.2f);
    ASSERT_EQ(events, (std::vector<std::string>{"Attack", "Attack", "Attack"}));
    // Entered in the first frame; one frame of slack either way.
    const float expected[] = {0.5f, 1.5f, 2.5f};
    // The extra hundredth of a frame leaves room for float rounding in the summed game time.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(times[i], expected[i] + FRAME, FRAME * 1.01f);
}

TEST_F(AnimatorTest, EventsFollowThePlaybackSpeed) {
    struct Case {
        float speed;
        int events;
    };
    // The event count follows clip time, not game time. Speed 2 covers 6.4 s of clip and passes
    // 0.5 to 5.5, six events; speed 0.5 covers 1.6 s and passes 0.5 and 1.5; speed 0 never moves.
    for (const Case& c : {Case{2.f, 6}, Case{0.5f, 2}, Case{0.f, 0}}) {
        events.clear();
        Animator& animator = Make(SoldierController());
        animator.SetSpeed(c.speed);
        animator.SetInteger("State", 2);
        StepSeconds(3.2f);
        EXPECT_EQ(static_cast<int>(events.size()), c.events) << "speed " << c.speed;
        // Removes this animator before the next case, or it would go on writing into the same log
        // and spoil that count.
        DestroyImmediate(&animator.GetGameObject());
    }
}

TEST_F(AnimatorTest, AFrameThatPassesSeveralLoopsFiresEachCrossing) {
    auto controller = std::make_shared<AnimatorController>();
    auto clip = Clip("Flutter", 0.1f, true);
    clip->AddEvent(0.05f, "Flap");
    controller->AddState("Flutter", clip);
    Make(controller);
    // One single step crosses the event at 0.05, 0.15 and 0.25 s of a 0.1 s loop and ends at 0.32.
    // Comparing just the wrapped start and end times would lose crossings.
    Runtime().Step(0.32f);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(AnimatorTest, EventsAtTheStartAndEndOfAClipFireOnceEach) {
    auto controller = std::make_shared<AnimatorController>();
    auto kick = Clip("Kick", 0.5f, false);
    // An event at time 0 has no earlier moment to be crossed from, so entering the state has to
    // fire it.
    kick->AddEvent(0.f, "Lift");
    // Lies exactly on the length, where a non-looping clip stops. It has to count as reached, and
    // must not fire again in the 1.5 s during which the clip rests there.
    kick->AddEvent(0.5f, "Land");
    controller->AddState("Kick", kick);
    Make(controller);
    StepSeconds(2.f);
    EXPECT_EQ(events, (std::vector<std::string>{"Lift", "Land"}));
}

TEST_F(AnimatorTest, ANonLoopingClipEndsAtNormalisedTimeOneAndStaysThere) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Open", Clip("Open", 0.5f, false));
    controller->AddState("Spin", Clip("Spin", 0.5f, true));
    Animator& animator = Make(controller);
    StepSeconds(0.25f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 0.05f);
    StepSeconds(1.f);
    // Compared exactly, because the time is held at the end rather than running on or stopping a
    // frame short.
    EXPECT_EQ(animator.NormalizedTime(), 1.f);
    // A looping clip counts its loops in the whole part.
    animator.Play("Spin");
    // 1.25 s of a 0.5 s loop gives 2.5: two full loops and half of the third.
    StepSeconds(1.25f);
    EXPECT_NEAR(animator.NormalizedTime(), 2.5f, 0.05f);
}

TEST_F(AnimatorTest, TheIntegerParameterChoosesTheStateWithoutRestartingIt) {
    Animator& animator = Make(SoldierController());
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    animator.SetInteger("State", 1);
    EXPECT_EQ(animator.GetInteger("State"), 1);
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "Run");
    // A state is also found under its name with the "Base Layer." prefix.
    EXPECT_TRUE(animator.IsInState("Base Layer.Run"));
    StepSeconds(0.5f);
    // Setting the same value again keeps the state running.
    animator.SetInteger("State", 1);
    Step();
    // About 0.5 s into a clip of 0.6 s is roughly 0.83 and rising. A restart caused by setting the
    // same value would put it back near 0.
    EXPECT_GT(animator.NormalizedTime(), 0.8f);
    animator.SetInteger("State", 0);
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ATriggerIsUsedUpByItsTransitionAndCanBeReset) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddTrigger("FadeIn");
    controller->AddTrigger("FadeOut");
    controller->AddState("Clear", Clip("Clear", 1.f, true));
    controller->AddState("In", Clip("In", 0.5f, false));
    controller->AddState("Out", Clip("Out", 0.5f, false));
    controller->AddTransition("Clear", "In").WhenTrigger("FadeIn");
    controller->AddTransition("In", "Out").WhenTrigger("FadeOut");
    // Exit time is counted in clip lengths, so 1 means the end of Out, 0.5 s after it was entered.
    controller->AddTransition("Out", "Clear").AfterExitTime(1.f);
    Animator& animator = Make(controller);
    // No transition takes FadeOut from Clear: it waits.
    animator.SetTrigger("FadeOut");
    Step(3);
    EXPECT_EQ(animator.CurrentStateName(), "Clear");
    EXPECT_TRUE(animator.IsTriggerSet("FadeOut"));
    // Must come before FadeIn: a FadeOut that was still waiting would carry the animator from In
    // straight on to Out, and the check on In below would fail.
    animator.ResetTrigger("FadeOut");
    animator.SetTrigger("FadeIn");
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "In");
    EXPECT_FALSE(animator.IsTriggerSet("FadeIn"));
    // Twice the length of In. Its one way out asks for FadeOut, so reaching the end of the clip is
    // not enough to leave.
    StepSeconds(1.f);
    EXPECT_EQ(animator.CurrentStateName(), "In");
    animator.SetTrigger("FadeOut");
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "Out");
    StepSeconds(0.6f);
    EXPECT_EQ(animator.CurrentStateName(), "Clear");
}

TEST_F(AnimatorTest, ABlendedTransitionTakesItsTimeAndMixesThePoses) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddInteger("State");
    auto low = Clip("Low", 1.f, true);
    // A curve with a single key holds its value at all times, so Low keeps the body at y 0 and
    // High at y 2, and any height in between comes from the blend.
    low->Curve("Body").Position().Add(0.f, {0.f, 0.f, 0.f});
    auto high = Clip("High", 1.f, true);
    high->Curve("Body").Position().Add(0.f, {0.f, 2.f, 0.f});
    controller->AddState("Low", low);
    controller->AddState("High", high);
    controller->AddAnyStateTransition("High").WhenInteger("State", Is::Equals, 1).Over(0.5f);
    Animator& animator = Make(controller);
    Transform& body = GameObject::Create("Body", animator.GetTransform()).GetTransform();
    // Lets Low play first, so that the transition has a pose to start from.
    Step();
    animator.SetInteger("State", 1);
    StepSeconds(0.25f);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(animator.NextStateName(), "High");
    // Half of the 0.5 s blend has passed, so y should be near 1; the wide bounds allow for a frame
    // more or less without accepting either pure pose.
    EXPECT_GT(body.LocalPosition().y, 0.5f);
    EXPECT_LT(body.LocalPosition().y, 1.5f);
    // Brings the total to 0.55 s, past the end of the blend, so High alone sets the pose.
    StepSeconds(0.3f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(animator.CurrentStateName(), "High");
    EXPECT_FLOAT_EQ(body.LocalPosition().y, 2.f);
}

TEST_F(AnimatorTest, ClipsPoseNamedChildrenByLinearInterpolation) {
    auto controller = std::make_shared<AnimatorController>();
    auto stomp = Clip("Stomp", 1.f, false);
    // The path is followed by object name from the animator's own transform, which is why the
    // objects Hips and Leg are created below under these names.
    TransformCurve& leg = stomp->Curve("Hips/Leg");
    leg.Position().Add(0.f, {0.f, 0.f, 0.f});
    leg.Position().Add(1.f, {0.f, 1.f, 2.f});
    leg.Rotation().Add(0.f, QUATERNION_IDENTITY);
    leg.Rotation().Add(1.f, glm::angleAxis(glm::radians(90.f), VECTOR3_RIGHT));
    // The single key gives the same scale before and after 0.5 s, so no second key is needed.
    leg.Scale().Add(0.5f, {2.f, 2.f, 2.f});
    controller->AddState("Stomp", stomp);
    Animator& animator = Make(controller);
    Transform& hips = GameObject::Create("Hips", animator.GetTransform()).GetTransform();
    Transform& legTransform = GameObject::Create("Leg", hips).GetTransform();
    // Five steps of 0.1 s reach the middle of the clip: half of (0, 1, 2) is y 0.5 and z 1, and
    // half of 90 degrees is 45.
    Runtime().StepFrames(5, 0.1f);
    EXPECT_NEAR(legTransform.LocalPosition().y, 0.5f, 1e-4f);
    EXPECT_NEAR(legTransform.LocalPosition().z, 1.f, 1e-4f);
    EXPECT_NEAR(glm::degrees(glm::angle(legTransform.LocalRotation())), 45.f, 0.01f);
    EXPECT_EQ(legTransform.LocalScale(), Vector3(2.f));
    // The curve poses the leg alone; an object that is merely part of the path keeps its own
    // position.
    EXPECT_EQ(hips.LocalPosition(), VECTOR3_ZERO);
}

TEST_F(AnimatorTest, ACulledAnimatorKeepsTimeAndEventsButPosesOnlyFramesThatAreShown) {
    auto controller = std::make_shared<AnimatorController>();
    auto swing = Clip("Swing", 1.f, true);
    swing->AddEvent(0.5f, "Hit");
    TransformCurve& arm = swing->Curve("Arm");
    arm.Position().Add(0.f, {0.f, 0.f, 0.f});
    // The arm rises by 1 in one second, so its y equals the clip time whenever a pose is applied.
    arm.Position().Add(1.f, {0.f, 1.f, 0.f});
    controller->AddState("Swing", swing);
    Animator& animator = Make(controller);
    animator.SetCullingMode(Animator::CullingMode::CullUpdateTransforms);
    Transform& armTransform = GameObject::Create("Arm", animator.GetTransform()).GetTransform();

    // Nothing shows the scene: time and events go on, the arm stays where it is.
    Runtime().StepFrames(6, 0.1f);
    EXPECT_EQ(armTransform.LocalPosition(), VECTOR3_ZERO);
    EXPECT_EQ(events, std::vector<std::string>{"Hit"});
    EXPECT_NEAR(animator.NormalizedTime(), 0.6f, 1e-4f);

    // From here on the runtime has a service that shows the scene, so the second argument of Step
    // decides whether a frame counts as shown.
    Runtime().Service<Screen>();
    Runtime().Step(0.1f, false);
    EXPECT_EQ(armTransform.LocalPosition(), VECTOR3_ZERO) << "a step the window does not show";
    Runtime().Step(0.1f, true);
    // The first pose takes the current clip time: six, one and one steps of 0.1 s make 0.8. The
    // skipped poses are not made up one after another.
    EXPECT_NEAR(armTransform.LocalPosition().y, 0.8f, 1e-4f);

    animator.SetCullingMode(Animator::CullingMode::AlwaysAnimate);
    // The step is not shown, as before, but AlwaysAnimate applies the pose anyway.
    Runtime().Step(0.1f, false);
    EXPECT_NEAR(armTransform.LocalPosition().y, 0.9f, 1e-4f);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndUnknownNamesAreWarnedAbout) {
    LogCapture capture;
    Animator& animator = Make(SoldierController());
    // The integer would take it straight back to Idle otherwise.
    animator.SetInteger("State", 2);
    animator.Play("Attack", 0.4f);
    EXPECT_EQ(animator.CurrentStateName(), "Attack");
    // Play started the one-second clip at 0.4, so 0.2 s more crosses the event at 0.5 once.
    StepSeconds(0.2f);
    EXPECT_EQ(events.size(), 1u);
    animator.Play("Missing");
    animator.SetInteger("Missing", 3);
    // State exists but is an integer, so setting it as a trigger is refused with a warning just
    // like an unknown name.
    animator.SetTrigger("State");
    EXPECT_EQ(animator.GetInteger("Missing"), 0);
    // One warning each for Play, SetInteger, SetTrigger and GetInteger; the read of an unknown
    // integer warns too and returns 0.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 4);
    EXPECT_EQ(animator.CurrentStateName(), "Attack");
    EXPECT_THROW(animator.SetSpeed(-1.f), std::invalid_argument);
}

TEST_F(AnimatorTest, EventsReachEveryComponentBesideTheAnimatorOnly) {
    std::vector<std::string> beside;
    std::vector<std::string> below;
    Animator& animator = Make(SoldierController());
    // A second log on the animator's own object must receive the event as well, while the one on
    // the child below must stay empty.
    animator.GetGameObject().AddComponent<EventLog>(&beside);
    GameObject::Create("Child", animator.GetTransform()).AddComponent<EventLog>(&below);
    animator.SetInteger("State", 2);
    StepSeconds(0.6f);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(beside.size(), 1u);
    EXPECT_TRUE(below.empty());
}

TEST_F(AnimatorTest, AHandlerMayDestroyTheAnimatedObject) {
    auto controller = std::make_shared<AnimatorController>();
    auto clip = Clip("Burst", 0.1f, true);
    clip->AddEvent(0.05f, "Pop");
    controller->AddState("Burst", clip);
    Animator& animator = Make(controller);
    auto* log = animator.GetGameObject().GetComponent<EventLog>();
    log->onEvent = [&](const std::string&) { DestroyImmediate(&animator.GetGameObject()); };
    // This step would cross the event three times, at 0.05, 0.15 and 0.25 s. The first handler
    // destroys the object, so the two remaining crossings must not be delivered.
    Runtime().Step(0.3f);
    EXPECT_EQ(events.size(), 1u);
    // Further frames check that the runtime no longer updates the destroyed animator; the animator
    // and log references must not be used any more.
    Step(3);
}

TEST_F(AnimatorTest, AnInactiveAnimatorHoldsStillAndStartsOverWhenActiveAgain) {
    Animator& animator = Make(SoldierController());
    animator.SetInteger("State", 2);
    Step();
    animator.GetGameObject().SetActive(false);
    StepSeconds(2.f);
    EXPECT_TRUE(events.empty());
    animator.GetGameObject().SetActive(true);
    // Checked without a step in between: activating the object already puts back the first state
    // and the default parameters.
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_EQ(animator.GetInteger("State"), 0);
    // With this set, both the state and the parameter survive being switched off, so Run is still
    // current right after activation.
    animator.SetKeepStateOnDisable(true);
    animator.SetInteger("State", 1);
    Step();
    animator.GetGameObject().SetActive(false);
    animator.GetGameObject().SetActive(true);
    EXPECT_EQ(animator.CurrentStateName(), "Run");
}

TEST_F(AnimatorTest, AClonedAnimatorSharesTheControllerButNotItsState) {
    auto templateObject = GameObject::CreateTemplate("Soldier");
    Animator& original = templateObject->AddComponent<Animator>(SoldierController());
    templateObject->AddComponent<EventLog>(&events);
    GameObject& clone = GameObject::Instantiate(*templateObject);
    Animator& copy = *clone.GetComponent<Animator>();
    // Compares pointers: the controller is one shared description, while parameters and playback
    // belong to each animator.
    EXPECT_EQ(copy.Controller(), original.Controller());
    copy.SetInteger("State", 2);
    StepSeconds(0.6f);
    // The cloned EventLog writes into the same vector as the template's, so this count covers both
    // objects.
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(original.GetInteger("State"), 0);
}

TEST_F(AnimatorTest, BadControllerDescriptionsAreRefusedAsTheyAreWritten) {
    // Each mistake has to throw in the very call that makes it, so a bad description never gets as
    // far as an Animator.
    AnimatorController controller;
    controller.AddInteger("State");
    controller.AddState("Idle", Clip("Idle", 1.f, true));
    EXPECT_THROW(controller.AddState("Idle", Clip("Idle", 1.f, true)), std::invalid_argument);
    EXPECT_THROW(controller.AddState("Empty", nullptr), std::invalid_argument);
    EXPECT_THROW(controller.AddTransition("Idle", "Missing"), std::invalid_argument);
    EXPECT_THROW(controller.AddAnyStateTransition("Idle").WhenTrigger("State"), std::invalid_argument);
    EXPECT_THROW(controller.AddInteger("State"), std::invalid_argument);
    EXPECT_THROW(AnimationClip("Zero", 0.f, false), std::invalid_argument);
    // The event lies past the clip's length of 1 s. One exactly at the end is allowed, as the Kick
    // clip above uses.
    EXPECT_THROW(Clip("Short", 1.f, false)->AddEvent(1.5f, "Late"), std::invalid_argument);
}
