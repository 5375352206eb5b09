// The stage catalogue: entries in authoring order, the templates they play, and the cycling of stage numbers.
#pragma once

#include <functional>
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
    // It is prepared first if it has not been yet.
    StageObject& GetMainStage(std::int32_t id) const;
    // Work done on each template once, when it is first asked for: a game plays a stage or two of the
    // catalogue in its first minutes, so the rest need not be ready at start-up.
    void PrepareOnFirstUse(std::function<void(StageObject&)> prepare) { _prepare = std::move(prepare); }
    // The entry played for a stage number: 1..n play entries 1..n, n + 1 plays entry 1 again.
    std::int32_t EntryIdFor(std::int32_t stageNumber) const;

  private:
    std::vector<StageElement> _stages;
    std::vector<std::unique_ptr<Engine::GameObject>> _templates;
    std::function<void(StageObject&)> _prepare;
    mutable std::vector<bool> _prepared;
};

}  // namespace Assets::MainGame::InGame::Stages
