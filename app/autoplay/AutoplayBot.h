// A bot that plays like a person, through input only: it taps the start control and the result screens'
// buttons, steers with touch 0 and presses the launch buttons; in careless mode it steers without looking.
#pragma once

#include <optional>
#include <string>

#include "app/autoplay/RoadView.h"
#include "app/autoplay/RunReport.h"
#include "app/autoplay/SteeringPlanner.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Button.h"
#include "stage_construction/balance/GoalFightEstimate.h"
#include "stage_play/settings/GameParams.h"

namespace App {

class AutoplayBot final : public Engine::InputSource {
  public:
    enum class Mode { Good, Careless };

    // Reads the tuning records from the asset root to judge gates as a player who knows the game would.
    explicit AutoplayBot(Mode mode);

    void Poll(Engine::InputEventSink& sink) override;

  private:
    // Frames a tap's finger stays down; frames between two presses, and up to how many more at random;
    // the buttons are looked for on every so many frames.
    static constexpr int TAP_FRAMES = 1;
    static constexpr int PRESS_GAP_FRAMES = 6;
    static constexpr int PRESS_JITTER_FRAMES = 6;
    static constexpr int BUTTON_LOOK_FRAMES = 3;
    // The steering finger stays low on the screen, clear of the in-run controls.
    static constexpr float STEER_HEIGHT = 0.22f;
    // Careless steering picks a new place every so many seconds.
    static constexpr float CARELESS_HOLD = 1.3f;
    // Launch groups sent to the giant while earlier ones still fight.
    static constexpr int FIGHTING_GROUPS = 3;

    bool PressButtons(Engine::InputEventSink& sink);
    bool Tap(Engine::InputEventSink& sink, Engine::Vector2 point);
    // The launch button to press now, if any.
    static std::optional<Engine::Vector2> ChooseLaunch(const std::vector<Engine::Button::PressPoint>& shown);
    void Steer(Engine::InputEventSink& sink);
    float LookAhead();
    void Lift(Engine::InputEventSink& sink);
    // Logs what the tower brings to the goal and how the run ends, for the balance report.
    void ReportPhase();
    // The soldiers of each level the runner still holds.
    static RunReport::Counts SoldiersLeft();
    // The launched soldiers still standing on the goal ground.
    static RunReport::Counts SoldiersStanding();

    Mode _mode;
    std::optional<Assets::MainGame::InGame::Stages::GoalFightEstimate> _fight;
    std::optional<SteeringPlanner> _planner;
    bool _fingerDown = false;
    bool _steering = false;
    Engine::Vector2 _fingerAt{0.f};
    int _tapFramesLeft = 0;
    int _framesSincePress = PRESS_GAP_FRAMES;
    int _pressGap = PRESS_GAP_FRAMES;
    float _offset = 0.f;
    double _nextCarelessPick = 0.0;
    GameParams::Phase _lastPhase = GameParams::Phase::Title;
    std::optional<RunReport> _report;
    RunReport::Counts _atGoal{};
    RoadView _road;
    std::optional<Engine::Vector3> _floorExtents;
};

}  // namespace App
