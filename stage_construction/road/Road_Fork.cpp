// A fork road piece.
#include "stage_construction/road/Road_Fork.h"

#include "stage_construction/road/IRoadRunner.h"
#include "stage_construction/road/RoadPartsFork.h"

namespace Assets::MainGame::InGame::Stages {

// Stores handles without moving anything; call AlignRoadParts afterwards to place the parts. The
// right list belongs to the fork's end 0, the left to its end 1, each in driving order.
void Road_Fork::SetParts(RoadPartsFork* fork, const std::vector<RoadParts*>& right,
                         const std::vector<RoadParts*>& left, RoadPartsFork* merge) {
    _fork = fork;
    _roadPartsR.assign(right.begin(), right.end());
    _roadPartsL.assign(left.begin(), left.end());
    _merge = merge;
}

Engine::Vector3 Road_Fork::GetEndPos() const {
    return EndPoint(_pointList).Position();
}

Engine::Quaternion Road_Fork::GetEndRotation() const {
    return EndPoint(_pointList).Rotation();
}

void Road_Fork::AlignRoadParts() {
    // An incomplete piece is turned away before anything moves, so no part is left out of line
    // with the others.
    if (!_fork || !_merge || _roadPartsR.empty() || _roadPartsL.empty()) return;
    if (!AllPresent(_roadPartsR) || !AllPresent(_roadPartsL)) return;
    const Engine::Transform& origin = GetTransform();
    // The fork goes first, since both branches start from its ends.
    _fork->GetTransform().SetPositionAndRotation(origin.Position(), origin.Rotation());
    const Engine::Transform& rightStart = _fork->End(0);
    RoadParts* lastRight = ChainParts(_roadPartsR, rightStart.Position(), rightStart.Rotation());
    const Engine::Transform& leftStart = _fork->End(1);
    ChainParts(_roadPartsL, leftStart.Position(), leftStart.Rotation());
    // The right branch alone decides where the merge stands, whereas Road_Bonus uses the left one.
    // The left parts must therefore be shaped to reach the same merge.
    const Engine::Transform& mergeAt = lastRight->End(0);
    _merge->GetTransform().SetPositionAndRotation(mergeAt.Position(), mergeAt.Rotation());
}

std::vector<RoadRoute> Road_Fork::Routes() const {
    const RoadPartsFork& fork = Require(_fork, "fork part");
    const RoadPartsFork& merge = Require(_merge, "merge part");
    RoadRoute right;
    right.Add(fork, 0);
    AddToRoute(right, _roadPartsR);
    // The numbers cross over: the way that leaves by the fork's branch 0 passes the merge on its
    // branch 1, and the left way does the reverse. Using the same number twice would make a route
    // jump sides at the merge.
    right.Add(merge, 1);
    RoadRoute left;
    left.Add(fork, 1);
    AddToRoute(left, _roadPartsL);
    left.Add(merge, 0);
    return {right, left};
}

void Road_Fork::Start() {
    StartRoutine(WaitForRunner());
}

// Checks for a runner through the wait and stores it once found; until then Player() has none to
// give.
Engine::Routine Road_Fork::WaitForRunner() {
    co_await Engine::WaitUntil([] { return IRoadRunner::Find() != nullptr; });
    _player = IRoadRunner::Find();
}

// Every handle to an object within the piece has to be remapped, or a clone would go on steering
// the original's parts.
void Road_Fork::RemapReferences(const Engine::CloneMap& map) {
    _fork.Remap(map);
    Remap(_roadPartsR, map);
    Remap(_roadPartsL, map);
    _merge.Remap(map);
    Remap(_pointList, map);
}

}  // namespace Assets::MainGame::InGame::Stages
