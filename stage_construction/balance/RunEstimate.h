// The best and the worst a run can bring to a stage's goal: a good run takes the better of each gate pair and
// misses every obstacle and bomb, a careless one takes the worse and meets them all.
#pragma once

#include <functional>
#include <vector>

#include "stage_construction/balance/TowerEstimate.h"

namespace Assets::MainGame::InGame::FieldObjects {
class FieldObjectMarker;
}

namespace Assets::MainGame::InGame::Stages {

class StageObject;

class RunEstimate {
  public:
    // Judges a tower at the goal; the search keeps the towers that score highest (good) or lowest (careless).
    using Score = std::function<double(const TowerEstimate&)>;

    // Floors an obstacle knocks out, and a bomb blows away.
    static constexpr int OBSTACLE_FLOORS = 1;
    static constexpr int BOMB_FLOORS = 2;

    explicit RunEstimate(const StageObject& stage);

    TowerEstimate Good(const Score& score) const;
    TowerEstimate Careless(const Score& score) const;

    // What the run meets, in order: gate pairs, single gates, obstacles and bombs.
    struct Event {
        const FieldObjects::FieldObjectMarker* marker;
        // The other gate of a pair, null for anything else.
        const FieldObjects::FieldObjectMarker* pair;
    };
    // A piece's events; a bonus road's entry events come before it picks its branch by the runner level.
    struct Piece {
        std::vector<Event> events;
        int bonusLevel = 0;
        std::vector<Event> bonus;
        std::vector<Event> ordinary;
    };

  private:
    struct Outcome;
    Outcome Walk(std::size_t piece, const std::vector<Event>* events, std::size_t index, TowerEstimate tower,
                 const Score& score, bool good) const;

    std::vector<Piece> _pieces;
};

}  // namespace Assets::MainGame::InGame::Stages
