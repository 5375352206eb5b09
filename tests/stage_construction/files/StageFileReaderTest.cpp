// Stage files: pieces and goal laid out from intentions, field objects placed by piece, way, distance,
// offset.
#include <gtest/gtest.h>

#include "platform/math/Rotation.h"
#include "platform/util/DataError.h"
#include "stage_construction/field/FieldObjectMarker.h"
#include "stage_construction/files/StageFileReader.h"
#include "stage_construction/road/ForkSign.h"
#include "stage_construction/road/RoadParts.h"
#include "stage_construction/road/Road_Bonus.h"
#include "stage_construction/road/Road_Fork.h"
#include "stage_construction/stages/Goal.h"
#include "stage_construction/stages/StageObject.h"
#include "support/VectorMatchers.h"

using namespace Assets::MainGame::InGame::Stages;
using Assets::MainGame::InGame::FieldObjects::FieldObjectMarker;
using Engine::Vector3;

namespace {

// A straight, a right and a left quarter turn, a fork and a bonus road: the goal comes back onto x = 0.
const char* const STAGE = R"({
  "name": "Sample",
  "pieces": [
    {"kind": "road", "parts": [{"kind": "straight", "length": 30},
                               {"kind": "curve", "angle": 90, "radius": 20},
                               {"kind": "curve", "angle": -90, "radius": 20}]},
    {"kind": "fork", "spread": 3, "forkLength": 12, "mergeLength": 12,
     "right": [{"kind": "straight", "length": 20}], "left": [{"kind": "straight", "length": 20}]},
    {"kind": "bonus", "level": 6, "enter": [{"kind": "straight", "length": 10}],
     "right": [{"kind": "straight", "length": 24}], "left": [{"kind": "straight", "length": 24}]}
  ],
  "objects": [
    {"kind": "gates", "piece": 0, "distance": 10, "left": {"type": "FLOOR", "value": 2},
     "right": {"type": "LEVEL", "value": -3}},
    {"kind": "obstacle", "piece": 0, "distance": 30, "offset": 1.2, "id": 2},
    {"kind": "coin", "piece": 0, "distance": 50, "count": 3, "spacing": 2.5},
    {"kind": "bomb", "piece": 1, "route": "left", "distance": 20, "offset": -0.5},
    {"kind": "gate", "piece": 2, "route": "right", "distance": 30, "type": "FLOOR", "value": 5}
  ],
  "goal": {"length": 50, "goalLine": 3, "tower": 10, "giant": 35}
})";

// Collects the markers of one kind in the order the component search visits them. The gate test
// depends on that order: index 0 is the left gate of the pair, 1 the right one, and 2 the single
// gate on the bonus road.
std::vector<const FieldObjectMarker*> Markers(const Engine::GameObject& root, FieldObjectMarker::Kind kind) {
    std::vector<const FieldObjectMarker*> found;
    for (const auto* marker : root.GetComponentsInChildren<FieldObjectMarker>(true)) {
        if (marker->GetKind() == kind) found.push_back(marker);
    }
    return found;
}

}  // namespace

TEST(StageFileReader, LaysOutPiecesAndTheGoalFromTheirIntentions) {
    const auto root = StageFileReader::Read(STAGE, "sample.json");
    const StageObject& stage = *root->GetComponent<StageObject>();
    EXPECT_EQ(root->Name(), "Sample");
    // Stops the test here if a piece is missing, because the lines below index the list up to 2.
    ASSERT_EQ(stage.Roads().size(), 3u);
    // 30 straight, then right and left quarter turns of radius 20: 40 along z and 40 to the right.
    ExpectNear(stage.Roads()[0]->GetEndPos(), {40, -0.5f, 70}, 1e-3f);
    ExpectNear(stage.Roads()[1]->GetTransform().Position(), {40, -0.5f, 70}, 1e-3f);
    // The fork adds its 12 of forking, the 20 of its branches and 12 of merging: 70 + 44 = 114. It
    // comes back to x = 40, since both branches merge on the line they left.
    ExpectNear(stage.Roads()[1]->GetEndPos(), {40, -0.5f, 114}, 1e-3f);
    // The file gives no fork or merge length for the bonus road, so defaults apply. Of the 66 from
    // 114 to 180, the entry takes 10 and the branches 24, which leaves 32 for the two defaults
    // together.
    ExpectNear(stage.Roads()[2]->GetEndPos(), {40, -0.5f, 180}, 1e-3f);
    const Goal& goal = *stage.GetGoal();
    ExpectNear(goal.GetTransform().Position(), {40, -0.5f, 180}, 1e-3f);
    ExpectNear(goal.TowerPos().Position(), {40, -0.5f, 190}, 1e-3f);
    ExpectNear(goal.GoalLine().Position(), {40, -0.5f, 183}, 1e-3f);
    ExpectNear(goal.GetEndPos(), {40, -0.5f, 230}, 1e-3f);
    // The cast to a reference throws std::bad_cast if the third piece was built as another type,
    // so it checks the kind of road as well as the level.
    EXPECT_EQ(dynamic_cast<const Road_Bonus&>(*stage.Roads()[2]).Level(), 6);
    // The objects list names no enemy, so this marker comes from the goal's giant.
    EXPECT_EQ(Markers(*root, FieldObjectMarker::Kind::ENEMY).size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<ForkSign>(true).size(), 2u);
}

TEST(StageFileReader, PlacesFieldObjectsByDistanceAndOffset) {
    const auto root = StageFileReader::Read(STAGE, "sample.json");
    const auto gates = Markers(*root, FieldObjectMarker::Kind::GATE);
    ASSERT_EQ(gates.size(), 3u);
    const FieldObjectMarker& left = *gates[0];
    const FieldObjectMarker& right = *gates[1];
    // A pair shares one distance, and its gates stand 1 to either side of the centre line. The
    // height of -0.5 is that of the road surface the pieces are laid on.
    ExpectNear(left.GetTransform().Position(), {-1, -0.5f, 10});
    ExpectNear(right.GetTransform().Position(), {1, -0.5f, 10});
    // The link must run both ways, so that from either gate the other one can be found; a single
    // gate has a null partner, as checked below.
    EXPECT_EQ(left.PairGate(), &right);
    EXPECT_EQ(right.PairGate(), &left);
    EXPECT_EQ(left.GetGateType(), FieldObjectMarker::GateType::FLOOR);
    EXPECT_FLOAT_EQ(left.BuffValue(), 2.f);
    EXPECT_EQ(right.GetGateType(), FieldObjectMarker::GateType::LEVEL);
    EXPECT_FLOAT_EQ(right.BuffValue(), -3.f);
    // The single gate on the bonus branch, 30 along it: past the entry and the fork's arc, on its right.
    EXPECT_EQ(gates[2]->PairGate(), nullptr);
    // The bonus road starts at x = 40, so the gate stands 6 to the right of the line the piece
    // entered on. The distance is counted from the start of the piece through its entry, not from
    // the start of the branch.
    EXPECT_NEAR(gates[2]->GetTransform().Position().x, 46.f, 1e-3f);

    // At the start of the right turn, 1.2 to the right: the offset follows the runner's right axis.
    const auto obstacles = Markers(*root, FieldObjectMarker::Kind::OBSTACLE);
    ASSERT_EQ(obstacles.size(), 1u);
    ExpectNear(obstacles[0]->GetTransform().Position(), {1.2f, -0.5f, 30}, 1e-3f);
    EXPECT_EQ(obstacles[0]->ObstacleId(), 2);
    // Distance 30 is both the end of the straight and the start of the curve. An object on such a
    // seam belongs to the later part, here the curve, as parts are numbered from 0.
    EXPECT_EQ(obstacles[0]->GetGameObject().GetTransform().Parent()->GetGameObject().Name(), "Part1");

    // 20 along the curve of radius 20 turning right: 1 radian round its centre at (20, -0.5, 30).
    const auto coins = Markers(*root, FieldObjectMarker::Kind::COIN);
    ASSERT_EQ(coins.size(), 3u);
    const Vector3 centre{20, -0.5f, 30};
    for (int i = 0; i < 3; ++i) {
        // Arc length divided by radius gives the angle in radians. The coins lie 20, 22.5 and 25
        // into the curve, so they turn by 1, 1.125 and 1.25, short of the quarter turn's 1.571,
        // which keeps all three on this one part.
        const float turn = (20.f + 2.5f * static_cast<float>(i)) / 20.f;
        // At a turn of 0 this is (0, -0.5, 30), where the curve begins. For the first coin, a turn
        // of 1, it gives about (9.19, -0.5, 46.83).
        const Vector3 expected = centre + Vector3(-20.f * std::cos(turn), 0, 20.f * std::sin(turn));
        ExpectNear(coins[i]->GetTransform().Position(), expected, 1e-2f);
    }

    // The bomb on the fork's left branch, 20 along it: past the fork's arc, 3 to the left, 0.5 more.
    const auto bombs = Markers(*root, FieldObjectMarker::Kind::BOMB);
    ASSERT_EQ(bombs.size(), 1u);
    // A negative offset leads to the left on a left branch too; it is not mirrored with the
    // branch. So the spread of 3 and the offset of -0.5 add up to 3.5.
    EXPECT_NEAR(bombs[0]->GetTransform().Position().x, 40.f - 3.5f, 1e-3f);
}

TEST(StageFileReader, MalformedFilesNameTheFieldAndTheProblem) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // This piece and the goal below are valid by themselves, so a case built on them fails for the
    // one fault it adds. The length of 40 is what the distance cases are measured against: 41 lies
    // past the end.
    const std::string road = R"({"kind": "road", "parts": [{"kind": "straight", "length": 40}]})";
    const std::string goal = R"("goal": {"length": 50, "goalLine": 3, "tower": 10, "giant": 35})";
    // Wraps pieces and objects into a whole stage with the valid goal. Cases about the goal
    // itself, or about missing pieces, write out their own JSON instead.
    const auto stage = [&](const std::string& pieces, const std::string& objects = "[]") {
        return R"({"pieces": [)" + pieces + R"(], "objects": )" + objects + ", " + goal + "}";
    };
    const std::string fork =
        R"({"kind": "fork", "right": [{"kind": "straight", "length": 20}], "left": [{"kind": "straight", "length": 20}]})";
    std::string manyParts;
    // The loop runs up to and including the limit, so it writes one part more than allowed. Each
    // part has a valid length of 1, which leaves the count as the only thing to refuse.
    for (int i = 0; i <= StageFileReader::MAX_ROAD_PARTS; ++i)
        manyParts += std::string(i > 0 ? ", " : "") + R"({"kind": "straight", "length": 1})";
    // Each row pairs a file's text with a piece of the expected message. Where limits could
    // overlap, the numbers single one out: 4001 coins spaced 1e-5 cover only 0.04, so they stay on
    // the road and hit the object limit. 1e309 does not fit a double and fails in the JSON parser,
    // while 1e30 parses and is caught by the field's range. One coin at 39 would fit on the road
    // of 40, so with a count of 2 the blame falls on the count, not the distance.
    const std::string cases[][2] = {
        {R"({"pieces": [)", "malformed JSON"},
        {stage(R"({"kind": "road", "parts": [{"kind": "curve", "angle": 90, "radius": 1e309}]})"),
         "malformed JSON, number overflow parsing '1e309'"},
        {stage(R"({"kind": "road", "parts": [{"kind": "curve", "angle": 90, "radius": 1e30}]})"),
         "field 'pieces[0].parts[0].radius': must be at most 5000"},
        {stage(R"({"kind": "road", "parts": [{"kind": "curve", "angle": 90, "radius": 1e-30}]})"),
         "field 'pieces[0].parts[0].radius': must be at least 2"},
        {stage(R"({"kind": "road", "parts": [{"kind": "straight", "length": 1e30}]})"),
         "field 'pieces[0].parts[0].length': must be at most 5000"},
        {stage(R"({"kind": "fork", "spread": 3, "forkLength": 1e30, "right": [], "left": []})"),
         "field 'pieces[0].forkLength': must be at most 5000"},
        {stage(R"({"kind": "road", "parts": [)" + manyParts + "]}"),
         "field 'pieces[0].parts': the stage would hold more than 1000 road parts"},
        {stage(road, R"([{"kind": "coin", "piece": 0, "distance": 1, "count": 4001, "spacing": 1e-5}])"),
         "field 'objects[0]': the stage would hold more than 4000 field objects"},
        {R"({"pieces": [], )" + goal + "}", "field 'pieces': needs at least one road piece"},
        {R"({"pieces": [)" + road + "]}", "field 'goal': missing, expected an object"},
        {stage(R"({"kind": "ramp"})"), "field 'pieces[0].kind': expected \"road\", \"fork\" or \"bonus\""},
        {stage(R"({"kind": "road", "parts": []})"), "field 'pieces[0].parts': needs at least one part"},
        {stage(R"({"kind": "road", "parts": [{"kind": "curve", "angle": 200, "radius": 10}]})"),
         "field 'pieces[0].parts[0].angle'"},
        {stage(R"({"kind": "road", "parts": [{"kind": "straight", "length": "long"}]})"),
         "field 'pieces[0].parts[0].length': expected a number"},
        {stage(R"({"kind": "fork", "spread": 1.5, "right": [], "left": []})"), "field 'pieces[0].spread'"},
        {stage(R"({"kind": "bonus", "level": 0, "enter": [], "right": [], "left": []})"),
         "field 'pieces[0].level'"},
        {stage(R"({"kind": "bonus", "level": 3, "enter": [{"kind": "straight", "length": 1}],
                   "right": [{"kind": "straight", "length": 9}], "left": [{"kind": "straight", "length": 9}]})"),
         "field 'pieces[0].enter': must be long enough"},
        {stage(road, R"([{"kind": "coin", "piece": 1, "distance": 3}])"), "field 'objects[0].piece'"},
        {stage(road, R"([{"kind": "coin", "piece": 0, "distance": 41}])"), "field 'objects[0].distance'"},
        {stage(road, R"([{"kind": "coin", "piece": 0, "distance": 39, "count": 2}])"),
         "field 'objects[0].count'"},
        {stage(road, R"([{"kind": "bomb", "piece": 0, "distance": 5, "offset": 2.5}])"),
         "field 'objects[0].offset': 2.5 puts the Bomb off the road"},
        {stage(road, R"([{"kind": "bomb", "piece": 0, "route": "left", "distance": 5}])"),
         "field 'objects[0].route'"},
        {stage(fork, R"([{"kind": "bomb", "piece": 0, "distance": 5}])"),
         "field 'objects[0].route': missing, expected a string"},
        {stage(fork, R"([{"kind": "bomb", "piece": 0, "route": "middle", "distance": 5}])"),
         "field 'objects[0].route': expected \"right\" or \"left\""},
        {stage(road, R"([{"kind": "gate", "piece": 0, "distance": 5, "type": "SPEED", "value": 1}])"),
         "field 'objects[0].type'"},
        {stage(road,
               R"([{"kind": "gates", "piece": 0, "distance": 5, "left": {"type": "FLOOR", "value": 1}}])"),
         "field 'objects[0].right': missing"},
        {stage(road, R"([{"kind": "obstacle", "piece": 0, "distance": 5, "id": 1.5}])"),
         "field 'objects[0].id': expected a whole number"},
        {stage(road, R"([{"kind": "tree", "piece": 0, "distance": 5}])"), "field 'objects[0].kind'"},
        {R"({"pieces": [)" + road + R"(], "goal": {"goalLine": 12, "tower": 10}})", "field 'goal.tower'"},
        {R"({"pieces": [)" + road + R"(], "goal": {"width": 3}})", "field 'goal.width': must lie between"},
        {R"({"pieces": [)" + road + R"(], "goal": {"width": 25}})", "field 'goal.width': must lie between"},
    };
    // A row that fails does not stop the loop, so one run shows every row that went wrong. An
    // exception of another type is not caught here and ends the test.
    for (const auto& [text, expected] : cases) {
        try {
            StageFileReader::Read(text, "bad.json");
            ADD_FAILURE() << "no error for: " << expected;
        } catch (const Engine::DataError& error) {
            EXPECT_NE(std::string(error.what()).find("bad.json: "), std::string::npos) << error.what();
            // Looks for a part of the message, as many rows give only the field path and leave the
            // rest of the wording open.
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
}

// These keys may be left out, so a misspelt one could pass for an absent one and the stage would
// quietly take the default. The reader therefore has to refuse keys it does not know.
TEST(StageFileReader, MisspeltOptionalKeysAreRefusedNotDefaulted) {
    struct Case {
        const char* from;
        const char* to;
        const char* field;
    };
    // The field is the path down to the misspelt key, with list positions counted from 0: the fork
    // is pieces[1] and the obstacle objects[1]. A key at the top level has no prefix.
    const Case cases[] = {
        {R"("spread": 3)", R"("spred": 3)", "pieces[1].spred"},
        {R"("tower": 10)", R"("towr": 10)", "goal.towr"},
        {R"("offset": 1.2)", R"("ofset": 1.2)", "objects[1].ofset"},
        {R"("name": "Sample")", R"("nmae": "Sample")", "nmae"},
    };
    for (const Case& c : cases) {
        std::string text = STAGE;
        // Replaces the first match in a fresh copy of STAGE. Each snippet must stay in STAGE
        // letter for letter: if it is not found, the position is npos and replace throws
        // std::out_of_range, which the handler below does not catch.
        text.replace(text.find(c.from), std::string_view(c.from).size(), c.to);
        try {
            StageFileReader::Read(text, "typo.json");
            ADD_FAILURE() << c.to << " was accepted";
        } catch (const Engine::DataError& error) {
            // Compares the whole message, unlike the test above, so a change of wording shows up
            // here.
            EXPECT_EQ(error.what(), std::string("typo.json: field '") + c.field + "': unknown key");
        }
    }
}
