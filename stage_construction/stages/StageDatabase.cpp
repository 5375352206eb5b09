// The stage catalogue.
#include "stage_construction/stages/StageDatabase.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "stage_construction/stages/StageObject.h"

namespace Assets::MainGame::InGame::Stages {

// Keeps the stage templates and finds the one to play. Add checks a template before storing
// anything and grows _stages, _templates and _prepared together, so one index fits all three.
// EntryIdFor folds a stage number into 1..count, and GetMainStage looks a value up by id, so the
// ids must cover 1..count for each folded number to find an entry.
void StageDatabase::Add(std::int32_t id, std::unique_ptr<Engine::GameObject> stageTemplate) {
    StageObject* stage = stageTemplate != nullptr ? stageTemplate->GetComponent<StageObject>() : nullptr;
    if (stage == nullptr)
        throw std::invalid_argument("a catalogue entry's template must carry a StageObject");
    _stages.emplace_back(id, *stage);
    _templates.push_back(std::move(stageTemplate));
    _prepared.push_back(false);
}

StageObject& StageDatabase::GetMainStage(std::int32_t id) const {
    for (std::size_t i = 0; i < _stages.size(); ++i) {
        if (_stages[i].Id() != id) continue;
        if (_prepare && !_prepared[i]) {
            // Marked before the call, so a lookup of the same entry from inside _prepare does not
            // start it again.
            _prepared[i] = true;
            _prepare(_stages[i].MainStage());
        }
        return _stages[i].MainStage();
    }
    throw std::out_of_range("the stage catalogue has no entry " + std::to_string(id));
}

std::int32_t StageDatabase::EntryIdFor(std::int32_t stageNumber) const {
    const std::int32_t count = StageCount();
    if (count == 0) throw std::logic_error("the stage catalogue is empty");
    if (stageNumber < 1) {
        // Only damaged saved data gives one; wrapping it keeps every run playable instead of failing each.
        Engine::Debug::LogWarning(
            fmt::format("stage number {} is below 1; playing it as a cycled index", stageNumber));
    }
    // The added count lifts C++'s negative remainders: with 5 entries, 7 gives 2, -1 gives 4, and
    // 5 gives 0, which stands for entry 5.
    const std::int32_t index = (stageNumber % count + count) % count;
    return index == 0 ? count : index;
}

}  // namespace Assets::MainGame::InGame::Stages
