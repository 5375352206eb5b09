// The root of a stage: its road pieces in driving order and the goal area at their end.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "stage_construction/stages/Goal.h"

namespace Assets::MainGame::InGame::Stages {

class StageObject : public Engine::Cloneable<StageObject, Engine::Component> {
  public:
    void SetRoads(const std::vector<RoadBase*>& roads) { _roads.assign(roads.begin(), roads.end()); }
    void SetGoal(Goal* goal) { _goal = goal; }

    // Piece 0 at local (0, -0.5, 0), each later piece at the end of the one before, the goal area at
    // the end of the last; nothing when the stage has no pieces.
    void AlignRoads();
    // Lays out the parts of every piece and of the goal area, then the pieces themselves.
    void Construct();
    // Builds the goal area's navigation surface; once per run, when the scene is set up.
    void Init();

    const std::vector<Engine::Handle<RoadBase>>& Roads() const { return _roads; }
    Goal* GetGoal() const { return _goal.Get(); }

  protected:
    void RemapReferences(const Engine::CloneMap& map) override;

  private:
    std::vector<Engine::Handle<RoadBase>> _roads;
    Engine::Handle<Goal> _goal;
};

}  // namespace Assets::MainGame::InGame::Stages
