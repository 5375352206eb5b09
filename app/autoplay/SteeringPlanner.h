// Where a good player holds the runner: on the gate that leaves the strongest tower, clear of hazards.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/autoplay/SeenObject.h"
#include "stage_construction/balance/TowerEstimate.h"

namespace App {

class SteeringPlanner {
  public:
    using Score = std::function<double(const Assets::MainGame::InGame::Stages::TowerEstimate&)>;

    // The steering range: the runner's model moves at most this far to each side of the centre line.
    static constexpr float MAX_OFFSET = 1.6f;
    // Objects this far ahead are looked at; nearer rows come first.
    static constexpr float LOOKAHEAD = 16.f;
    // Objects whose distances ahead differ by less than this stand in one row (a gate pair).
    static constexpr float ROW_DEPTH = 1.5f;
    // An object counts as passed once this far behind the runner's origin.
    static constexpr float PASSED = -1.2f;

    explicit SteeringPlanner(Score score) : _score(std::move(score)) {}

    // The offset to steer to now: the best one for the nearest row not yet passed, and among equally good
    // ones the best for the row after it, then the one nearest the current offset.
    float Choose(const Assets::MainGame::InGame::Stages::TowerEstimate& tower,
                 const std::vector<SeenObject>& seen, float current) const;

  private:
    static void Apply(Assets::MainGame::InGame::Stages::TowerEstimate& tower, const SeenObject& object);
    // The tower after a row passed at an offset.
    Assets::MainGame::InGame::Stages::TowerEstimate Pass(
        const Assets::MainGame::InGame::Stages::TowerEstimate& tower, const std::vector<SeenObject>& row,
        float offset) const;
    double Judge(const Assets::MainGame::InGame::Stages::TowerEstimate& tower) const;

    // The last choice and the rows it was made from: rows differ from frame to frame mostly in how far
    // ahead they stand, which does not change the choice.
    struct Decision {
        Assets::MainGame::InGame::Stages::TowerEstimate tower;
        std::vector<SeenObject> first;
        std::vector<SeenObject> second;
        float current = 0.f;
        float offset = 0.f;
    };
    bool MadeBefore(const Assets::MainGame::InGame::Stages::TowerEstimate& tower,
                    const std::vector<std::vector<SeenObject>>& rows, float current) const;

    Score _score;
    mutable std::optional<Decision> _last;
};

}  // namespace App
