// A bonus road piece.
#include "stage_construction/road/Road_Bonus.h"

#include "platform/physics/Collider.h"
#include "stage_construction/field/ColliderInfo.h"
#include "stage_construction/road/IRoadRunner.h"
#include "stage_construction/road/RoadPartsBonus.h"

namespace Assets::MainGame::InGame::Stages {

namespace {
// The tag of the runner's body trigger.
constexpr const char* PLAYER_TAG = "Player";
}  // namespace

// Only stores handles, replacing earlier lists; AlignRoadParts does the placing. Each list has to
// be in driving order, because both the chaining and the routes walk it from front to back.
void Road_Bonus::SetParts(const std::vector<RoadParts*>& enter, RoadPartsBonus* fork,
                          const std::vector<RoadParts*>& right, const std::vector<RoadParts*>& left,
                          RoadPartsBonus* merge) {
    _enter.assign(enter.begin(), enter.end());
    _fork = fork;
    _roadPartsR.assign(right.begin(), right.end());
    _roadPartsL.assign(left.begin(), left.end());
    _merge = merge;
}

Engine::Vector3 Road_Bonus::GetEndPos() const {
    return EndPoint(_pointList).Position();
}

Engine::Quaternion Road_Bonus::GetEndRotation() const {
    return EndPoint(_pointList).Rotation();
}

void Road_Bonus::AlignRoadParts() {
    // Every check comes before the first move, so an incomplete piece stays as it was instead of
    // ending up half aligned.
    if (!_fork || !_merge || _enter.empty() || _roadPartsR.empty() || _roadPartsL.empty()) return;
    if (!AllPresent(_enter) || !AllPresent(_roadPartsR) || !AllPresent(_roadPartsL)) return;
    const Engine::Transform& origin = GetTransform();
    RoadParts* lastEnter = ChainParts(_enter, origin.Position(), origin.Rotation());
    // The fork's place is read from the last entry part, so the entry has to be chained first;
    // likewise the fork must stand before its two ends are used for the branches.
    const Engine::Transform& forkAt = lastEnter->End(0);
    _fork->GetTransform().SetPositionAndRotation(forkAt.Position(), forkAt.Rotation());
    const Engine::Transform& rightStart = _fork->End(0);
    ChainParts(_roadPartsR, rightStart.Position(), rightStart.Rotation());
    const Engine::Transform& leftStart = _fork->End(1);
    RoadParts* lastLeft = ChainParts(_roadPartsL, leftStart.Position(), leftStart.Rotation());
    // The merge hangs on the ordinary branch alone. The bonus branch's end is not consulted, so
    // its parts must be shaped to arrive at the merge by themselves.
    const Engine::Transform& mergeAt = lastLeft->End(0);
    _merge->GetTransform().SetPositionAndRotation(mergeAt.Position(), mergeAt.Rotation());
}

std::vector<RoadRoute> Road_Bonus::Routes() const {
    const RoadPartsBonus& fork = Require(_fork, "bonus fork part");
    const RoadPartsBonus& merge = Require(_merge, "bonus merge part");
    RoadRoute bonus;
    AddToRoute(bonus, _enter);
    // Here the fork and the merge number their branches alike: 0 is the bonus way, 1 the ordinary
    // one. Road_Fork crosses the numbers at its merge.
    bonus.Add(fork, 0);
    AddToRoute(bonus, _roadPartsR);
    bonus.Add(merge, 0);
    RoadRoute ordinary;
    AddToRoute(ordinary, _enter);
    ordinary.Add(fork, 1);
    AddToRoute(ordinary, _roadPartsL);
    ordinary.Add(merge, 1);
    return {bonus, ordinary};
}

void Road_Bonus::Start() {
    StartRoutine(WaitForRunner());
}

Engine::Routine Road_Bonus::WaitForRunner() {
    co_await Engine::WaitUntil([] { return IRoadRunner::Find() != nullptr; });
    // Set before the handler is attached, so HitBoxEnter never runs ahead of the lookup.
    _player = IRoadRunner::Find();
    if (!_hitBox) co_return;
    // The hit box keeps this callback, so it captures a handle and tests it rather than holding a
    // bare pointer to a road that may be gone.
    _hitBox->EventTriggerEnter = [road = Engine::Handle<Road_Bonus>(this)](Engine::Collider& other) {
        if (road) road->HitBoxEnter(other);
    };
}

void Road_Bonus::HitBoxEnter(Engine::Collider& other) {
    const auto* info = other.GetComponent<FieldObjects::ColliderInfo>();
    if (info == nullptr || info->Type != PLAYER_TAG) return;
    // The runner is held as a plain component, so its level is reached by casting back to the
    // interface; a null pointer simply casts to null. With _level 3, a runner at level 2 changes
    // nothing and one at 3 opens the fork.
    const auto* runner = dynamic_cast<const IRoadRunner*>(_player.Get());
    if (runner != nullptr && runner->NowLevel() >= _level && _fork) _fork->SetIgnoreEnter(false);
}

// Points the copied handles at the clone's own parts. A new handle to something inside the piece
// must be added here; _player is left out because WaitForRunner looks it up.
void Road_Bonus::RemapReferences(const Engine::CloneMap& map) {
    Remap(_enter, map);
    _fork.Remap(map);
    Remap(_roadPartsR, map);
    Remap(_roadPartsL, map);
    _merge.Remap(map);
    Remap(_pointList, map);
    _hitBox.Remap(map);
}

}  // namespace Assets::MainGame::InGame::Stages
