// Brings a stage template's field object markers to life: gates, obstacles, bombs and coins with their
// models, trigger volumes and tags, and the goal area's giant.
#pragma once

#include <string>

#include "platform/core/GameObject.h"

namespace Assets::MainGame::Scene {

class FieldObjectDresser {
  public:
    static constexpr Engine::Vector3 GATE_SIZE{1.8f, 2.5f, 0.4f};
    static constexpr Engine::Vector3 BOMB_SIZE{1.f, 1.f, 1.f};
    static constexpr float GATE_LABEL_HEIGHT = 1.6f;
    // The widest a gate's label may be, by the estimated advance of its text: inside its own panel, so
    // that the labels of a pair keep a gap between them.
    static constexpr float GATE_LABEL_WIDTH = 1.46f;

    // The size of a gate label of that text: the preferred one, or smaller where its widest line would
    // be wider than GATE_LABEL_WIDTH.
    static float GateLabelSize(const std::string& text, float preferred);

    // gateEffect is the template copied when a gate is taken; it must outlive every copy of the stage.
    static void Dress(Engine::GameObject& stage, const Engine::GameObject* gateEffect);

    // What an obstacle of that id knocks out: its size and centre above the road.
    struct ObstacleShape {
        Engine::Vector3 size;
        Engine::Vector3 center;
    };
    static ObstacleShape ShapeOf(int id);
};

}  // namespace Assets::MainGame::Scene
