// Reads a stage file and builds its stage as a template.
#include "stage_construction/files/StageFileReader.h"

#include <fmt/format.h>

#include "platform/util/JsonReader.h"
#include "stage_construction/files/FieldObjectReader.h"
#include "stage_construction/files/StageFileFault.h"
#include "stage_construction/road/Road.h"
#include "stage_construction/road/RoadParts.h"
#include "stage_construction/road/RoadPieceBuilder.h"
#include "stage_construction/road/Road_Bonus.h"
#include "stage_construction/road/Road_Fork.h"
#include "stage_construction/stages/Goal.h"
#include "stage_construction/stages/StageObject.h"

namespace Assets::MainGame::InGame::Stages {

using Builder = RoadPieceBuilder;
using PartShape = RoadPieceBuilder::PartShape;

namespace {

// Builds a stage template from its JSON description. Load and Read differ only in where the text
// comes from; both pass it to Build, which reads the road pieces, then the goal, has the stage
// construct itself and places the field objects last. Each shape is filled from the file, with
// omitted optional values left at the shape's own defaults, and checked before the builder gets
// it. One running part count is shared by all pieces. A fault throws, so the caller gets either a
// complete template or none.
template <class Shape>
void Check(const Engine::JsonReader& json, const Shape& shape) {
    if (auto problem = shape.Check()) StageFileFault::At(json, problem->field, problem->problem);
}

float FloatOr(const Engine::JsonReader& json, std::string_view key, float fallback) {
    return json.Has(key) ? json.Float(key) : fallback;
}

// Reads one list of road parts and adds its size to the running count that the whole stage shares.
std::vector<PartShape> ReadParts(const Engine::JsonReader& piece, std::string_view key, int& partsSoFar) {
    const std::vector<Engine::JsonReader> entries = piece.Array(key);
    if (entries.empty()) StageFileFault::At(piece, key, "needs at least one part");
    // Compared with what is left of the allowance: after 990 parts, a list of 10 passes and one of
    // 11 fails. The count never passes the maximum, so the subtraction cannot go negative before
    // the cast.
    if (entries.size() > static_cast<std::size_t>(StageFileReader::MAX_ROAD_PARTS - partsSoFar)) {
        StageFileFault::At(
            piece, key,
            fmt::format("the stage would hold more than {} road parts, the most a stage may hold",
                        StageFileReader::MAX_ROAD_PARTS));
    }
    partsSoFar += static_cast<int>(entries.size());
    std::vector<PartShape> parts;
    for (const Engine::JsonReader& entry : entries) {
        const std::string kind = entry.String("kind");
        // A straight part sets only its length and relies on the shape's default kind; a curve has
        // to set the kind itself.
        PartShape shape;
        if (kind == "straight") {
            shape.length = entry.Float("length");
        } else if (kind == "curve") {
            shape.kind = PartShape::Kind::CURVE;
            shape.angle = entry.Float("angle");
            shape.radius = entry.Float("radius");
        } else {
            StageFileFault::At(entry, "kind", "expected \"straight\" or \"curve\", found \"" + kind + "\"");
        }
        // Checked against the entry just read, so a fault names this part and not the whole list.
        Check(entry, shape);
        parts.push_back(shape);
    }
    return parts;
}

Builder::GoalShape ReadGoal(const Engine::JsonReader& goal) {
    Builder::GoalShape shape;
    // The shape's current value serves as the fallback, so the defaults live in GoalShape alone
    // and need no copy here.
    shape.length = FloatOr(goal, "length", shape.length);
    shape.goalLine = FloatOr(goal, "goalLine", shape.goalLine);
    shape.tower = FloatOr(goal, "tower", shape.tower);
    shape.giant = FloatOr(goal, "giant", shape.giant);
    shape.width = FloatOr(goal, "width", shape.width);
    Check(goal, shape);
    return shape;
}

}  // namespace

// Builds one piece under the stage's transform according to its kind. parts is passed by reference
// through every branch, so forks and bonus roads use up the same allowance as plain roads.
RoadBase& StageFileReader::ReadPiece(const Engine::JsonReader& piece, Engine::Transform& stage, int index,
                                     int& parts) {
    const std::string kind = piece.String("kind");
    const std::string name = "Piece" + std::to_string(index);
    if (kind == "road") return Builder::Plain(stage, name, ReadParts(piece, "parts", parts));
    if (kind == "fork") {
        Builder::ForkShape shape;
        shape.spread = FloatOr(piece, "spread", shape.spread);
        shape.forkLength = FloatOr(piece, "forkLength", shape.forkLength);
        shape.mergeLength = FloatOr(piece, "mergeLength", shape.mergeLength);
        Check(piece, shape);
        // C++ leaves open which of the two lists is read first. The total is the same either way,
        // but when both have faults, the one reported can differ.
        return Builder::Fork(stage, name, shape, ReadParts(piece, "right", parts),
                             ReadParts(piece, "left", parts));
    }
    if (kind == "bonus") {
        Builder::BonusShape shape;
        shape.level = piece.Int("level");
        shape.spread = FloatOr(piece, "spread", shape.spread);
        shape.forkLength = FloatOr(piece, "forkLength", shape.forkLength);
        shape.mergeLength = FloatOr(piece, "mergeLength", shape.mergeLength);
        Check(piece, shape);
        Road_Bonus& road = Builder::Bonus(stage, name, shape, ReadParts(piece, "enter", parts),
                                          ReadParts(piece, "right", parts), ReadParts(piece, "left", parts));
        // The entry's length is the sum of its parts' paths, which are taken from the finished
        // road, so this test has to follow the build.
        float entryLength = 0.f;
        for (const auto& part : road.EnterParts()) entryLength += part->Path(0).Length();
        if (entryLength < Builder::HIT_BOX_LEAD) {
            StageFileFault::At(piece, "enter", "must be long enough to hold the hit box before the fork");
        }
        return road;
    }
    StageFileFault::At(piece, "kind", "expected \"road\", \"fork\" or \"bonus\", found \"" + kind + "\"");
}

std::unique_ptr<Engine::GameObject> StageFileReader::Load(const std::string& path) {
    return Engine::JsonReader::ReadFile(path, Build);
}

std::unique_ptr<Engine::GameObject> StageFileReader::Read(std::string_view text, const std::string& source) {
    return Engine::JsonReader::ReadText(text, source, Build);
}

std::unique_ptr<Engine::GameObject> StageFileReader::Build(const Engine::JsonReader& file) {
    // A stage without a name takes the name of its source.
    auto root = Engine::GameObject::CreateTemplate(file.Has("name") ? file.String("name") : file.Source());
    StageObject& stage = root->AddComponent<StageObject>();
    std::vector<RoadBase*> roads;
    const std::vector<Engine::JsonReader> pieces = file.Array("pieces");
    if (pieces.empty()) StageFileFault::At(file, "pieces", "needs at least one road piece");
    // Starts at zero for each file and runs on across its pieces, so the limit applies to the
    // stage as a whole.
    int parts = 0;
    roads.reserve(pieces.size());
    for (const Engine::JsonReader& piece : pieces) {
        // The size before the push is the piece's index: 0 for the first, 1 for the next. Field
        // objects use the same index to name their piece.
        roads.push_back(&ReadPiece(piece, root->GetTransform(), static_cast<int>(roads.size()), parts));
    }
    stage.SetRoads(roads);
    stage.SetGoal(&Builder::GoalArea(root->GetTransform(), ReadGoal(file.Object("goal"))));
    // Has to come after the roads and the goal are set and before objects are placed, since
    // placing reads poses from pieces that are already laid out.
    stage.Construct();
    if (file.Has("objects")) FieldObjectReader::Place(file.Array("objects"), roads);
    // Until this point the local pointer owns the tree, so an exception on the way also destroys
    // the pieces built so far.
    return root;
}

}  // namespace Assets::MainGame::InGame::Stages
