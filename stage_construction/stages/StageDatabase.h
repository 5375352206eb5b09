// The stage catalogue: entries in authoring order, the templates they play, and the cycling of stage numbers.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "stage_construction/stages/StageElement.h"

namespace Assets::MainGame::InGame::Stages {

class StageDatabase {
  public:
    StageDatabase() = default;
    StageDatabase(StageDatabase&&) = default;
    StageDatabase& operator=(StageDatabase&&) = default;

    // Keeps the template, whose root must carry a StageObject, and lists it after the entries before.
    void Add(std::int32_t id, std::unique_ptr<Engine::GameObject> stageTemplate);

    int StageCount() const { return static_cast<int>(_stages.size()); }
    const std::vector<StageElement>& Stages() const { return _stages; }
    // The template of the first entry, in authoring order, with this id; std::out_of_range when none.
    StageObject& GetMainStage(std::int32_t id) const;
    // The entry played for a stage number: 1..n play entries 1..n, n + 1 plays entry 1 again.
    std::int32_t EntryIdFor(std::int32_t stageNumber) const;

  private:
    std::vector<StageElement> _stages;
    std::vector<std::unique_ptr<Engine::GameObject>> _templates;
};

}  // namespace Assets::MainGame::InGame::Stages
