// Builds road pieces and the goal area by code from their shapes: parts, markers, point lists and signs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace Assets::MainGame::InGame::Stages {

class Goal;
class Road;
class Road_Bonus;
class Road_Fork;
class RoadParts;

class RoadPieceBuilder {
  public:
    // What is wrong with a shape: the field at fault and why.
    struct ShapeProblem {
        std::string field;
        std::string problem;
    };

    struct PartShape {
        enum class Kind { STRAIGHT, CURVE };
        Kind kind = Kind::STRAIGHT;
        float length = 0.f;
        // Curves: the turn, positive to the right, and the radius of the arc.
        float angle = 0.f;
        float radius = 0.f;
        std::optional<ShapeProblem> Check() const;
    };

    // Each branch's centre line lies spread to its side of the piece's; the fork and the merge each
    // take their length to move it there and back.
    struct ForkShape {
        float spread = 3.5f;
        float forkLength = 14.f;
        float mergeLength = 14.f;
        std::optional<ShapeProblem> Check() const;
    };

    // The ordinary branch runs on the piece's centre line, the bonus branch spread to its right.
    struct BonusShape {
        int level = 1;
        float spread = 6.f;
        float forkLength = 16.f;
        float mergeLength = 16.f;
        std::optional<ShapeProblem> Check() const;
    };

    // Distances along the goal area's straight road from its start.
    struct GoalShape {
        float length = 60.f;
        float goalLine = 4.f;
        float tower = 12.f;
        float giant = 40.f;
        // The goal ground's width: the fight's room to the sides.
        float width = 8.f;
        std::optional<ShapeProblem> Check() const;
    };

    // No length, radius or spread is longer: beyond it, distances along the road lose their precision.
    static constexpr float MAX_LENGTH = 5000.f;
    // A tighter curve would fold its inner edge over itself.
    static constexpr float MIN_CURVE_RADIUS = 2.f;
    // How far before the bonus fork the runner passes the bonus road's hit box.
    static constexpr float HIT_BOX_LEAD = 3.f;
    // The goal ground is at least as wide as the road that leads to it and at most this wide.
    static constexpr float MAX_GOAL_WIDTH = 24.f;
    // The goal line and the bonus hit box stand from the road surface up past the runner's foot, so that
    // the foot ray, starting inside them, passes through to the road.
    static constexpr float TRIGGER_HEIGHT = 3.f;
    static constexpr float TRIGGER_DEPTH = 1.f;

    static Road& Plain(Engine::Transform& parent, const std::string& name,
                       const std::vector<PartShape>& parts);
    static Road_Fork& Fork(Engine::Transform& parent, const std::string& name, const ForkShape& shape,
                           const std::vector<PartShape>& right, const std::vector<PartShape>& left);
    static Road_Bonus& Bonus(Engine::Transform& parent, const std::string& name, const BonusShape& shape,
                             const std::vector<PartShape>& enter, const std::vector<PartShape>& right,
                             const std::vector<PartShape>& left);
    static Goal& GoalArea(Engine::Transform& parent, const GoalShape& shape);

  private:
    static std::vector<RoadParts*> Parts(Engine::Transform& parent, const std::string& prefix,
                                         const std::vector<PartShape>& shapes);
    static void AddTrigger(Engine::GameObject& object, float width);
    static Engine::GameObject& Marker(Engine::Transform& parent, const char* name,
                                      const Engine::Vector3& position = Engine::VECTOR3_ZERO);
};

}  // namespace Assets::MainGame::InGame::Stages
