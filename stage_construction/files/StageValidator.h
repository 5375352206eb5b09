// Checks every authored stage: the catalogue's ids, that each stage loads, that its road is continuous, that
// its goal area is sound and that its field objects stand on the road.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace Assets::MainGame::InGame::Stages {

class StageObject;

class StageValidator {
  public:
    // Pieces and parts meet within a millimetre, with facings within this many degrees.
    static constexpr float POSITION_TOLERANCE = 1e-3f;
    static constexpr float FACING_TOLERANCE = 0.1f;
    // A tower still growing from one gate takes nothing from the next, so gates stand this far apart.
    static constexpr float MIN_GATE_SPACING = 10.f;

    // What the tuning records ask of every stage.
    struct Rules {
        // The ids of the obstacle settings rows; every obstacle carries one of them. Unset when the
        // settings could not be read: their own error says so, and no stage is blamed for it.
        std::optional<std::set<std::int32_t>> obstacleIds;
        // The giant's kick point lies this far beyond the tower position; it must start further out.
        float kickDistance = 0.f;
        // The highest level a runner can reach; a bonus road asking for more never opens.
        std::int32_t levelLimit = std::numeric_limits<std::int32_t>::max();
    };

    StageValidator(std::filesystem::path stagesDirectory, Rules rules)
        : _directory(std::move(stagesDirectory)), _rules(std::move(rules)) {}

    // One line per problem, "file: field 'path': problem"; empty when every stage is sound.
    std::vector<std::string> Run();
    // The problems of one laid-out stage; file names it in the lines.
    static std::vector<std::string> Check(const StageObject& stage, const std::string& file,
                                          const Rules& rules);
    int StagesChecked() const { return _stagesChecked; }

  private:
    std::filesystem::path _directory;
    Rules _rules;
    int _stagesChecked = 0;
};

}  // namespace Assets::MainGame::InGame::Stages
