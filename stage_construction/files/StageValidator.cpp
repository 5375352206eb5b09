// Checks every authored stage.
#include "stage_construction/files/StageValidator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "platform/math/Rotation.h"
#include "platform/util/DataError.h"
#include "stage_construction/field/FieldObjectMarker.h"
#include "stage_construction/files/StageCatalogueReader.h"
#include "stage_construction/files/StageFileReader.h"
#include "stage_construction/road/ForkSign.h"
#include "stage_construction/road/RoadParts.h"
#include "stage_construction/road/Road_Bonus.h"
#include "stage_construction/road/Road_Fork.h"
#include "stage_construction/stages/Goal.h"
#include "stage_construction/stages/StageObject.h"

namespace Assets::MainGame::InGame::Stages {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

// Collects faults in authored stages as text lines instead of stopping at the first one. Run reads
// the catalogue, checks its ids, then loads each listed stage and hands it to Check. Check walks
// the road pieces in driving order, comparing each start with the end before it, then looks at the
// goal area and last at the objects along the road. The helpers share one Report, which puts the
// file name in front of each line and gives its lines away at the end.
class Report {
  public:
    explicit Report(std::string file) : _file(std::move(file)) {}
    void Add(const std::string& field, const std::string& problem) {
        _lines.push_back(fmt::format("{}: field '{}': {}", _file, field, problem));
    }
    std::vector<std::string> Lines() && { return std::move(_lines); }

  private:
    std::string _file;
    std::vector<std::string> _lines;
};

std::string Text(const Vector3& v) {
    return fmt::format("({:.3f}, {:.3f}, {:.3f})", v.x, v.y, v.z);
}

// Whether one placement continues another: same point, same facing.
bool Meets(const Vector3& position, const Quaternion& rotation, const Vector3& expectedPosition,
           const Quaternion& expectedRotation) {
    // Both limits are inclusive. A NaN distance or angle compares false, so such a placement
    // counts as not meeting.
    return glm::length(position - expectedPosition) <= StageValidator::POSITION_TOLERANCE &&
           Engine::Rotation::Angle(rotation, expectedRotation) <= StageValidator::FACING_TOLERANCE;
}

// Follows each way through the piece and tests its joints: the first path against the piece's
// origin, each path against the one before it, and the last against the piece's end. Check passes
// the goal area through here too.
void CheckPiece(Report& report, const RoadBase& piece, const std::string& field) {
    const Engine::Transform& origin = piece.GetTransform();
    const char* names[] = {"right", "left"};
    const std::vector<RoadRoute> routes = piece.Routes();
    for (std::size_t r = 0; r < routes.size(); ++r) {
        const std::string way = routes.size() > 1 ? fmt::format("the {} way", names[r]) : "the road";
        const auto& segments = routes[r].Segments();
        // An empty route has no front or back segment to read below, so it is reported and
        // skipped.
        if (segments.empty()) {
            report.Add(field, way + " has no parts");
            continue;
        }
        if (!Meets(segments.front().path.Start(), segments.front().path.StartRotation(), origin.Position(),
                   origin.Rotation())) {
            report.Add(field, fmt::format("{} starts at {}, away from the piece's origin {}", way,
                                          Text(segments.front().path.Start()), Text(origin.Position())));
        }
        for (std::size_t i = 1; i < segments.size(); ++i) {
            const RoadPath& before = segments[i - 1].path;
            const RoadPath& after = segments[i].path;
            if (!Meets(after.Start(), after.StartRotation(), before.End(), before.EndRotation())) {
                report.Add(field, fmt::format("on {}, part '{}' starts at {} but the part before ends at {}",
                                              way, segments[i].part->GetGameObject().Name(),
                                              Text(after.Start()), Text(before.End())));
            }
        }
        // Each way is held to the piece's single end, so the two ways through a fork must come
        // together again.
        const RoadPath& last = segments.back().path;
        if (!Meets(last.End(), last.EndRotation(), piece.GetEndPos(), piece.GetEndRotation())) {
            report.Add(field, fmt::format("{} ends at {}, away from the piece's end {}", way,
                                          Text(last.End()), Text(piece.GetEndPos())));
        }
    }
}

// Faults are added independently, so one goal can yield several lines; only a missing giant ends
// the checks early, because the last one needs its position.
void CheckGoal(Report& report, const Goal& goal, const StageValidator::Rules& rules) {
    const Vector3 tower = goal.TowerPos().Position();
    // This is a world position, so a road whose turns do not cancel out is reported here even when
    // all its joints meet.
    if (std::abs(tower.x) > StageValidator::POSITION_TOLERANCE) {
        report.Add("goal.tower",
                   fmt::format("the tower position {} is not on x = 0; the road must bring the goal "
                               "back to the world's centre line",
                               Text(tower)));
    }
    const Vector3 line = goal.GoalLine().Position();
    // The negated comparison also catches equal positions and NaN: a tower and a goal line both at
    // z 120 are reported.
    if (!(tower.z - line.z > 0.f)) {
        report.Add("goal.tower",
                   fmt::format("the tower position {} is not ahead of the goal line {} along +z", Text(tower),
                               Text(line)));
    }
    const Engine::GameObject* enemy = goal.Enemy();
    if (enemy == nullptr) {
        report.Add("goal.giant", "the goal area has no giant");
        return;
    }
    // Measures how far out the giant stands along the goal's own forward axis, so a sideways
    // offset adds nothing. With a kick distance of 8, a giant 8 out is reported and one 8.5 out
    // passes.
    const float walk = glm::dot(enemy->GetTransform().Position() - tower, goal.GetTransform().Forward());
    if (!(walk > rules.kickDistance)) {
        report.Add("goal.giant",
                   fmt::format("the giant starts {:.2f} beyond the tower position, not beyond its "
                               "kick point {} out",
                               walk, rules.kickDistance));
    }
}

void CheckObstacleIds(Report& report, const StageObject& stage, const StageValidator::Rules& rules) {
    // An unset collection skips the check, whereas one that is present but empty makes every
    // obstacle a fault.
    if (!rules.obstacleIds) return;
    for (const auto* marker :
         stage.GetGameObject().GetComponentsInChildren<FieldObjects::FieldObjectMarker>(true)) {
        if (marker->GetKind() != FieldObjects::FieldObjectMarker::Kind::OBSTACLE) continue;
        if (rules.obstacleIds->contains(marker->ObstacleId())) continue;
        report.Add("objects",
                   fmt::format("the obstacle at {} has id {}, which no obstacle settings row carries",
                               Text(marker->GetTransform().Position()), marker->ObstacleId()));
    }
}

// Returns the distance to the nearest branch path and writes half the width of the part that owns
// it to halfWidth. On a tie the first part found wins. With no parts it returns the largest float
// and leaves halfWidth untouched.
float DistanceToRoad(const Vector3& point, const std::vector<const RoadParts*>& parts, float& halfWidth) {
    float nearest = std::numeric_limits<float>::max();
    for (const RoadParts* part : parts) {
        for (int branch = 0; branch < part->BranchCount(); ++branch) {
            const float distance = part->Path(branch).DistanceTo(point);
            if (distance < nearest) {
                nearest = distance;
                halfWidth = part->Width() / 2.f;
            }
        }
    }
    return nearest;
}

void CheckObjectsOnRoad(Report& report, const StageObject& stage) {
    const Engine::GameObject& root = stage.GetGameObject();
    std::vector<const RoadParts*> parts;
    for (const RoadParts* part : root.GetComponentsInChildren<RoadParts>(true)) parts.push_back(part);
    std::vector<const Engine::GameObject*> objects;
    for (const auto* marker : root.GetComponentsInChildren<FieldObjects::FieldObjectMarker>(true)) {
        objects.push_back(&marker->GetGameObject());
    }
    for (const auto* sign : root.GetComponentsInChildren<ForkSign>(true))
        objects.push_back(&sign->GetGameObject());
    for (const Engine::GameObject* object : objects) {
        const Vector3 position = object->GetTransform().Position();
        float halfWidth = 0.f;
        const float distance = DistanceToRoad(position, parts, halfWidth);
        // Only the object's position counts, not its extent. On a road 6 wide, an object 2.9 from
        // the centre line passes and one 3.2 away is reported. A stage without parts leaves
        // halfWidth at 0, so each object is reported.
        if (distance > halfWidth + StageValidator::POSITION_TOLERANCE) {
            report.Add("objects",
                       fmt::format("{} at {} stands {:.3f} from the nearest centre line, beyond the "
                                   "road's half width {}",
                                   object->Name(), Text(position), distance, halfWidth));
        }
    }
}

using FieldObjects::FieldObjectMarker;

std::vector<const FieldObjectMarker*> Markers(const StageObject& stage) {
    std::vector<const FieldObjectMarker*> markers;
    for (const auto* marker : stage.GetGameObject().GetComponentsInChildren<FieldObjectMarker>(true))
        markers.push_back(marker);
    return markers;
}

// Gives null both for an index outside the road list and for an empty road entry; the caller's
// dynamic_cast passes that null on, so such markers are skipped.
const RoadBase* PieceOf(const StageObject& stage, const FieldObjectMarker& marker) {
    const auto& roads = stage.Roads();
    const int piece = marker.GetPlacement().piece;
    return piece >= 0 && piece < static_cast<int>(roads.size()) ? roads[piece].Get() : nullptr;
}

void CheckBonusLevels(Report& report, const StageObject& stage, const StageValidator::Rules& rules) {
    for (std::size_t i = 0; i < stage.Roads().size(); ++i) {
        const auto* bonus = dynamic_cast<const Road_Bonus*>(stage.Roads()[i].Get());
        // Missing pieces and other piece types both cast to null and are skipped. The limit itself
        // is allowed: with a limit of 40, level 40 passes and 41 is reported.
        if (bonus == nullptr || bonus->Level() <= rules.levelLimit) continue;
        report.Add(fmt::format("pieces[{}].level", i),
                   fmt::format("{} is above the highest level a runner can reach, {}; the bonus road never "
                               "opens",
                               bonus->Level(), rules.levelLimit));
    }
}

// The runner always takes the right branch of a plain fork: what stands on the left is never reached.
void CheckUnreachableBranch(Report& report, const StageObject& stage) {
    for (const FieldObjectMarker* marker : Markers(stage)) {
        const auto kind = marker->GetKind();
        if (kind != FieldObjectMarker::Kind::GATE && kind != FieldObjectMarker::Kind::COIN) continue;
        // Route 1 is the left way, because Routes lists the right-hand one first.
        if (marker->GetPlacement().route != 1) continue;
        if (dynamic_cast<const Road_Fork*>(PieceOf(stage, *marker)) == nullptr) continue;
        report.Add("objects",
                   fmt::format("the {} at {} stands on the left branch of fork pieces[{}], which the runner "
                               "never takes",
                               marker->GetGameObject().Name(), Text(marker->GetTransform().Position()),
                               marker->GetPlacement().piece));
    }
}

// One place where gates are met: along is the driving distance used for sorting, position serves
// the straight-line test, and piece and route tell whether two stops lie on different ways through
// one piece.
struct GateStop {
    float along;
    Vector3 position;
    int piece;
    int route;
};

// Gates and pairs in driving order; a pair is one stop at the middle of its two gates.
std::vector<GateStop> GateStops(const StageObject& stage) {
    // Holds the driving distance at which each piece begins: pieces 40, 60 and 30 long give 0, 40
    // and 100.
    std::vector<float> pieceStart;
    float start = 0.f;
    for (const auto& road : stage.Roads()) {
        pieceStart.push_back(start);
        // A piece with several ways counts with its shortest, so the running total is the least
        // that could have been driven.
        float shortest = std::numeric_limits<float>::max();
        if (road)
            for (const RoadRoute& route : road->Routes()) shortest = std::min(shortest, route.Length());
        // A missing piece adds no length but keeps its entry, so the indices stay in step with
        // placement.piece.
        start += road ? shortest : 0.f;
    }
    std::vector<GateStop> stops;
    std::set<const FieldObjectMarker*> counted;
    for (const FieldObjectMarker* marker : Markers(stage)) {
        // The set holds partners of gates already handled, so the second gate of a pair makes no
        // stop of its own.
        if (marker->GetKind() != FieldObjectMarker::Kind::GATE || counted.contains(marker)) continue;
        const FieldObjectMarker* pair = marker->PairGate();
        if (pair != nullptr) counted.insert(pair);
        const auto& placement = marker->GetPlacement();
        if (placement.piece < 0 || placement.piece >= static_cast<int>(pieceStart.size())) continue;
        Vector3 position = marker->GetTransform().Position();
        if (pair != nullptr) position = (position + pair->GetTransform().Position()) / 2.f;
        stops.push_back(
            {pieceStart[placement.piece] + placement.distance, position, placement.piece, placement.route});
    }
    std::sort(stops.begin(), stops.end(),
              [](const GateStop& a, const GateStop& b) { return a.along < b.along; });
    return stops;
}

// Compares each stop with those after it. For stops at 12, 18 and 25, the pairs 12 to 18 and 18 to
// 25 are examined, while 12 to 25 is 13 apart and ends the inner loop.
void CheckGateSpacing(Report& report, const StageObject& stage) {
    const std::vector<GateStop> stops = GateStops(stage);
    for (std::size_t i = 0; i < stops.size(); ++i) {
        for (std::size_t j = i + 1; j < stops.size(); ++j) {
            const GateStop& a = stops[i];
            const GateStop& b = stops[j];
            // Leaving the loop relies on the sorting in GateStops: later stops are at least as far
            // along.
            if (b.along - a.along >= StageValidator::MIN_GATE_SPACING) break;
            // The two ways through one fork are never both driven.
            if (a.piece == b.piece && a.route != b.route) continue;
            // Driving distance only narrows the candidates; the straight line decides, and exactly
            // 10 apart is accepted.
            const float apart = glm::length(b.position - a.position);
            if (apart >= StageValidator::MIN_GATE_SPACING) continue;
            report.Add("objects", fmt::format("the gates at {} and {} stand {:.2f} apart, closer than {}",
                                              Text(a.position), Text(b.position), apart,
                                              StageValidator::MIN_GATE_SPACING));
        }
    }
}

}  // namespace

// Needs a stage whose parts are already placed, since it compares world positions and moves
// nothing. A missing piece or goal is reported and the remaining checks still run.
std::vector<std::string> StageValidator::Check(const StageObject& stage, const std::string& file,
                                               const Rules& rules) {
    Report report(file);
    const RoadBase* previous = nullptr;
    for (std::size_t i = 0; i < stage.Roads().size(); ++i) {
        const std::string field = fmt::format("pieces[{}]", i);
        const RoadBase* piece = stage.Roads()[i].Get();
        if (piece == nullptr) {
            report.Add(field, "the piece is missing");
            // The previous piece is kept across the gap: if piece 1 is missing, piece 2 is
            // compared with the end of piece 0.
            continue;
        }
        const Engine::Transform& start = piece->GetTransform();
        if (previous != nullptr &&
            !Meets(start.Position(), start.Rotation(), previous->GetEndPos(), previous->GetEndRotation())) {
            report.Add(field, fmt::format("starts at {}, not where the piece before ends, {}",
                                          Text(start.Position()), Text(previous->GetEndPos())));
        }
        CheckPiece(report, *piece, field);
        previous = piece;
    }
    const Goal* goal = stage.GetGoal();
    if (goal == nullptr) {
        report.Add("goal", "the stage has no goal area");
    } else {
        if (previous != nullptr && !Meets(goal->GetTransform().Position(), goal->GetTransform().Rotation(),
                                          previous->GetEndPos(), previous->GetEndRotation())) {
            report.Add("goal",
                       fmt::format("the goal area starts at {}, not where the last piece ends, {}",
                                   Text(goal->GetTransform().Position()), Text(previous->GetEndPos())));
        }
        CheckPiece(report, *goal, "goal");
        CheckGoal(report, *goal, rules);
    }
    CheckObjectsOnRoad(report, stage);
    CheckObstacleIds(report, stage, rules);
    CheckBonusLevels(report, stage, rules);
    CheckUnreachableBranch(report, stage);
    CheckGateSpacing(report, stage);
    return std::move(report).Lines();
}

// An unreadable catalogue gives a single line, as there are then no entries to go through.
// Otherwise id faults come first, then each stage's faults in catalogue order.
std::vector<std::string> StageValidator::Run() {
    _stagesChecked = 0;
    const std::string catalogueFile = (_directory / StageCatalogueReader::CATALOGUE_FILE).string();
    std::vector<StageCatalogueReader::Entry> entries;
    try {
        entries = StageCatalogueReader::ReadEntries(_directory);
    } catch (const Engine::DataError& error) {
        return {error.what()};
    }
    std::vector<std::string> problems;
    // Four entries with ids 1, 2, 2 and 5 show all the id faults: 5 lies outside 1 to 4, 2 appears
    // twice, and 3 and 4 have no entry.
    std::map<std::int32_t, int> uses;
    for (const auto& entry : entries) ++uses[entry.id];
    const int count = static_cast<int>(entries.size());
    for (const auto& [id, times] : uses) {
        if (id < 1 || id > count) {
            problems.push_back(
                fmt::format("{}: field 'stages': id {} lies outside 1 to {}", catalogueFile, id, count));
        }
        if (times > 1) {
            problems.push_back(
                fmt::format("{}: field 'stages': id {} appears {} times; only the first is played",
                            catalogueFile, id, times));
        }
    }
    for (int id = 1; id <= count; ++id) {
        if (!uses.contains(id)) {
            problems.push_back(fmt::format("{}: field 'stages': no entry has id {}", catalogueFile, id));
        }
    }
    for (const auto& entry : entries) {
        // The try block sits inside the loop, so a DataError from one stage becomes a line and the
        // next stage is still checked.
        try {
            const auto stageTemplate = StageFileReader::Load(entry.file.string());
            const auto found =
                Check(*stageTemplate->GetComponent<StageObject>(), entry.file.string(), _rules);
            problems.insert(problems.end(), found.begin(), found.end());
            // Counts stages that went through Check, with or without problems; one that raised a
            // DataError is not counted.
            ++_stagesChecked;
        } catch (const Engine::DataError& error) {
            problems.push_back(error.what());
        }
    }
    return problems;
}

}  // namespace Assets::MainGame::InGame::Stages
