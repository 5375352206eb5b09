// The best and the worst a run can bring to a stage's goal.
#include "stage_construction/balance/RunEstimate.h"

#include <algorithm>
#include <set>

#include "stage_construction/field/FieldObjectMarker.h"
#include "stage_construction/road/RoadGeometry.h"
#include "stage_construction/road/RoadParts.h"
#include "stage_construction/road/Road_Bonus.h"
#include "stage_construction/stages/StageObject.h"

namespace Assets::MainGame::InGame::Stages {

using FieldObjects::FieldObjectMarker;
using Kind = FieldObjectMarker::Kind;

// Keeps the tower beside its score, so Walk can compare endings without scoring them again and
// still hand back the tower.
struct RunEstimate::Outcome {
    double score;
    TowerEstimate tower;
};

namespace {

// The branch of a part that a point lies nearest to.
int NearestBranch(const RoadParts& part, const Engine::Vector3& point) {
    // Only a strictly smaller distance replaces the choice, so a tie goes to the lower branch
    // number.
    int nearest = 0;
    for (int branch = 1; branch < part.BranchCount(); ++branch) {
        if (part.Path(branch).DistanceTo(point) < part.Path(nearest).DistanceTo(point)) nearest = branch;
    }
    return nearest;
}

// The events on one stretch of a route, in driving order; each pair once.
std::vector<RunEstimate::Event> EventsOn(const std::vector<RoadRoute::Segment>& segments, std::size_t from) {
    std::vector<RunEstimate::Event> events;
    // Shared by all the segments of the stretch, so a marker or pair met on one segment is not
    // counted again on a later one.
    std::set<const FieldObjectMarker*> seen;
    for (std::size_t s = from; s < segments.size(); ++s) {
        const RoadRoute::Segment& segment = segments[s];
        std::vector<std::pair<float, const FieldObjectMarker*>> onSegment;
        for (Engine::GameObject* child : segment.part->GetGameObject().Children()) {
            const auto* marker = child->GetComponent<FieldObjectMarker>();
            // Coins and enemies have no effect on the tower in Apply, so they make no events.
            if (marker == nullptr || marker->GetKind() == Kind::COIN || marker->GetKind() == Kind::ENEMY)
                continue;
            const Engine::Vector3 position = child->GetTransform().Position();
            // The children of a part may lie on any of its branches; only those nearest to the
            // branch this route takes belong to it.
            if (NearestBranch(*segment.part, position) != segment.branch) continue;
            onSegment.emplace_back(
                RoadGeometry::DistanceRatio(position, segment.path.Start(), segment.path.End()), marker);
        }
        // Children come in no driving order, so they are sorted by how far along the segment they
        // lie. Equal ratios keep the child order.
        std::stable_sort(onSegment.begin(), onSegment.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [ratio, marker] : onSegment) {
            if (seen.contains(marker)) continue;
            seen.insert(marker);
            // Marking the partner as well makes a pair one event; otherwise a run could take both
            // gates one after the other.
            if (marker->PairGate() != nullptr) seen.insert(marker->PairGate());
            events.push_back({marker, marker->PairGate()});
        }
    }
    return events;
}

// Changes the tower in place, so Walk hands it a copy wherever it needs the tower from before the
// gate.
void Apply(TowerEstimate& tower, const FieldObjectMarker& marker) {
    switch (marker.GetKind()) {
        case Kind::GATE:
            if (marker.GetGateType() == FieldObjectMarker::GateType::FLOOR) {
                tower.FloorGate(marker.BuffValue());
            } else {
                tower.LevelGate(marker.BuffValue());
            }
            break;
        case Kind::OBSTACLE:
            tower.LoseBottomFloors(RunEstimate::OBSTACLE_FLOORS);
            break;
        case Kind::BOMB:
            tower.LoseBottomFloors(RunEstimate::BOMB_FLOORS);
            break;
        default:
            break;
    }
}

}  // namespace

RunEstimate::RunEstimate(const StageObject& stage) {
    for (const auto& handle : stage.Roads()) {
        const std::vector<RoadRoute> routes = handle->Routes();
        Piece piece;
        if (const auto* bonus = dynamic_cast<const Road_Bonus*>(handle.Get())) {
            // The number of segments at the front of each route that lie before the split. With 2
            // entry segments out of 5, segments 0 and 1 fill events, and 2 to 4 the bonus or
            // ordinary list.
            const std::size_t entry = bonus->EnterParts().size();
            const auto& segments = routes[0].Segments();
            piece.events =
                EventsOn({segments.begin(), segments.begin() + static_cast<std::ptrdiff_t>(entry)}, 0);
            // Walk takes a level above 0 as the sign that this piece splits after its shared
            // events.
            piece.bonusLevel = bonus->Level();
            piece.bonus = EventsOn(routes[0].Segments(), entry);
            piece.ordinary = EventsOn(routes[1].Segments(), entry);
        } else {
            // The runner always asks a plain fork for branch 0: the right-hand way.
            piece.events = EventsOn(routes[0].Segments(), 0);
        }
        _pieces.push_back(std::move(piece));
    }
}

// Tries each choice at each gate event by recursion and keeps the better ending, or the worse one
// when good is false. The tower is passed by value, so the choices don't disturb each other. The
// work doubles with each gate event: ten of them mean up to 1024 endings. A null events means that
// the piece has not been entered yet.
RunEstimate::Outcome RunEstimate::Walk(std::size_t piece, const std::vector<Event>* events, std::size_t index,
                                       TowerEstimate tower, const Score& score, bool good) const {
    // A lost tower ends the run here and is scored as it stands; later gates cannot bring it back.
    if (tower.Lost()) return {score(tower), tower};
    // A loop, not a single step, because the next stretch or piece may have no events at all.
    while (events == nullptr || index >= events->size()) {
        // The address of the list tells which stretch has just ended. After the shared events of a
        // bonus road the piece stays the same and its second stretch follows; after that stretch
        // the address differs, so the walk moves on.
        if (events != nullptr && piece < _pieces.size() && events == &_pieces[piece].events &&
            _pieces[piece].bonusLevel > 0) {
            const Piece& bonus = _pieces[piece];
            // The level at this moment decides, after the entry gates have been applied: with a
            // bonusLevel of 5, level 5 takes the bonus way and level 4 the ordinary one.
            events = tower.Level() >= bonus.bonusLevel ? &bonus.bonus : &bonus.ordinary;
        } else {
            // On the first call events is null, and the piece must not advance or piece 0 would be
            // skipped.
            if (events != nullptr) ++piece;
            if (piece >= _pieces.size()) return {score(tower), tower};
            events = &_pieces[piece].events;
        }
        index = 0;
    }
    const Event& event = (*events)[index];
    if (event.marker->GetKind() != Kind::GATE) {
        // A good run avoids each obstacle and bomb; a careless one hits them all. There is no
        // choice to try, so the walk goes on with one tower.
        if (!good) Apply(tower, *event.marker);
        return Walk(piece, events, index + 1, tower, score, good);
    }
    // Either gate of a pair, or a lone gate taken or passed by.
    TowerEstimate first = tower;
    Apply(first, *event.marker);
    TowerEstimate second = tower;
    // Without a partner the second tower stays unchanged, which stands for passing the gate by.
    if (event.pair != nullptr) Apply(second, *event.pair);
    Outcome a = Walk(piece, events, index + 1, first, score, good);
    Outcome b = Walk(piece, events, index + 1, second, score, good);
    // On equal scores the first gate's ending is kept, so the result does not vary between calls
    // with the same scoring.
    return (good ? a.score >= b.score : a.score <= b.score) ? a : b;
}

TowerEstimate RunEstimate::Good(const Score& score) const {
    // The walk starts before piece 0 with a default tower, and score alone defines what better
    // means; Careless differs only in the last flag.
    return Walk(0, nullptr, 0, TowerEstimate(), score, true).tower;
}

TowerEstimate RunEstimate::Careless(const Score& score) const {
    return Walk(0, nullptr, 0, TowerEstimate(), score, false).tower;
}

}  // namespace Assets::MainGame::InGame::Stages
