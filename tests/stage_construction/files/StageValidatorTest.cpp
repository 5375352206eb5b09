// The stage check: the authored catalogue is sound, and each kind of fault is found and named.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/math/Rotation.h"
#include "stage_construction/field/FieldObjectMarker.h"
#include "stage_construction/files/StageFileReader.h"
#include "stage_construction/files/StageValidator.h"
#include "stage_construction/stages/Goal.h"
#include "stage_construction/stages/StageObject.h"
#include "support/TempFolder.h"

using namespace Assets::MainGame::InGame::Stages;

namespace {

// Runs the stage check on authored, hand-written and deliberately disturbed stages and searches
// the returned problem lines for the expected wording. There are two ways in: Check judges one
// stage that has already been laid out, while Run goes through a folder by its catalogue.json and
// reads the files named there. As StageFileReader refuses malformed input by itself, the stages
// given to Check hold faults that reading lets through, or ones made by moving transforms after
// the layout. Rules carries the limits that come from outside the stage files.
const std::filesystem::path AUTHORED = std::filesystem::path(TR_SOURCE_DIR) / "assets" / "stages";
// The set holds the obstacle ids that stages may use, and 5 is the least distance from the tower
// position to the giant. The level limit keeps its default here; the test that needs one sets it
// on a copy.
const StageValidator::Rules RULES{std::set<std::int32_t>{1, 2, 3}, 5.f};

// The second piece bends by 30, -60 and 30 degrees at one radius, so it ends facing +z again. The
// first arc moves 40 * (1 - cos 30) = 5.36 sideways, the middle one ends as far out as it began,
// and the last moves 5.36 back, which brings the goal onto x = 0. Changing one angle or radius
// alone breaks that.
const char* const SOUND = R"({
  "pieces": [{"kind": "road", "parts": [{"kind": "straight", "length": 40}]},
             {"kind": "road", "parts": [{"kind": "curve", "angle": 30, "radius": 40},
                                        {"kind": "curve", "angle": -60, "radius": 40},
                                        {"kind": "curve", "angle": 30, "radius": 40}]}],
  "objects": [{"kind": "coin", "piece": 1, "distance": 20, "offset": 1.5},
              {"kind": "obstacle", "piece": 0, "distance": 20, "id": 3}],
  "goal": {}
})";

// True if at least one line contains the text. An empty list gives false, so an EXPECT_FALSE on it
// also holds when nothing at all was reported.
bool Mentions(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace

TEST(StageValidator, AuthoredStagesAreSound) {
    StageValidator validator(AUTHORED, RULES);
    const std::vector<std::string> problems = validator.Run();
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
    // An empty problem list does not tell how many stages were looked at, so the count makes sure
    // that the catalogue was really worked through.
    EXPECT_GE(validator.StagesChecked(), 10);
}

TEST(StageValidator, FindsBrokenRoadsGoalsAndStrayObjects) {
    // The unchanged stage must pass first; the faults reported for its altered readings below then
    // come from the alterations.
    const auto sound = StageFileReader::Read(SOUND, "sound.json");
    EXPECT_TRUE(StageValidator::Check(*sound->GetComponent<StageObject>(), "sound.json", RULES).empty());

    // A bend that never turns back leaves the goal off the centre line.
    const auto bent = StageFileReader::Read(
        R"({"pieces": [{"kind": "road", "parts": [{"kind": "curve", "angle": 30, "radius": 40}]}], "goal": {}})",
        "bent.json");
    const auto bentProblems = StageValidator::Check(*bent->GetComponent<StageObject>(), "bent.json", RULES);
    EXPECT_TRUE(Mentions(bentProblems, "bent.json: field 'goal.tower': the tower position"))
        << bentProblems.size();
    // At a heading of 30 degrees each unit forward still gains cos 30 = 0.87 along +z, so the
    // tower stays ahead of the goal line. At 150 degrees, as in the next stage, each unit loses
    // 0.87 and the order is reversed.
    EXPECT_FALSE(Mentions(bentProblems, "ahead of the goal line"));
    // Turned almost about, the tower lies behind the goal line along +z.
    const auto about = StageFileReader::Read(
        R"({"pieces": [{"kind": "road", "parts": [{"kind": "curve", "angle": 150, "radius": 10}]}], "goal": {}})",
        "about.json");
    EXPECT_TRUE(Mentions(StageValidator::Check(*about->GetComponent<StageObject>(), "about.json", RULES),
                         "about.json: field 'goal.tower': the tower position"));
    EXPECT_TRUE(Mentions(StageValidator::Check(*about->GetComponent<StageObject>(), "about.json", RULES),
                         "is not ahead of the goal line"));

    // Pieces, parts and objects moved after the layout.
    auto moved = StageFileReader::Read(SOUND, "moved.json");
    StageObject& stage = *moved->GetComponent<StageObject>();
    // Only this piece moves, so both of its seams open: its start leaves the end of piece 0, and
    // its end leaves the start of the goal. The shift of 0.01 also shows how small a gap must
    // still be noticed.
    stage.Roads()[1]->GetTransform().Translate({0.f, 0.f, 0.01f});
    const auto pieceProblems = StageValidator::Check(stage, "moved.json", RULES);
    EXPECT_TRUE(Mentions(pieceProblems, "moved.json: field 'pieces[1]': starts at"));
    EXPECT_TRUE(Mentions(pieceProblems, "field 'goal': the goal area starts at"));

    auto turned = StageFileReader::Read(SOUND, "turned.json");
    StageObject& turnedStage = *turned->GetComponent<StageObject>();
    // Turns the goal's first road part without shifting it, so a check that compared positions
    // alone would miss the fault.
    turnedStage.GetGoal()->GetRoadParts()[0]->GetTransform().Rotate({0.f, 1.f, 0.f});
    EXPECT_TRUE(Mentions(StageValidator::Check(turnedStage, "turned.json", RULES),
                         "field 'goal': the road starts at"));

    // Each disturbance starts from a new reading of SOUND, so that earlier changes do not add to
    // the problems found.
    auto stray = StageFileReader::Read(SOUND, "stray.json");
    using Assets::MainGame::InGame::FieldObjects::FieldObjectMarker;
    FieldObjectMarker* coin = nullptr;
    for (FieldObjectMarker* marker : stray->GetComponentsInChildren<FieldObjectMarker>(true)) {
        if (marker->GetKind() == FieldObjectMarker::Kind::COIN) coin = marker;
    }
    ASSERT_NE(coin, nullptr);
    // The coin was placed 1.5 to the right, so this push takes it a little more than 2 from the
    // centre line and off the road. It is moved after reading because the reader itself refuses an
    // offset that leaves the road.
    coin->GetTransform().Translate({0.6f, 0.f, 0.f});
    EXPECT_TRUE(Mentions(StageValidator::Check(*stray->GetComponent<StageObject>(), "stray.json", RULES),
                         "field 'objects': Coin at"));
}

// One Run has to report everything: a duplicate id, gaps, an id out of range, a file that does not
// parse into a stage and one that does not exist. A bad entry must not keep the later ones from
// being checked.
TEST(StageValidator, ReportsCatalogueIdsAndEveryBadFile) {
    TempFolder directory;
    directory.Write("good.json", SOUND);
    // The negative length makes the reader throw; Run has to turn that error into a problem line
    // that keeps the file and field names.
    directory.Write(
        "bad.json",
        R"({"pieces": [{"kind": "road", "parts": [{"kind": "straight", "length": -4}]}], "goal": {}})");
    directory.Write("catalogue.json",
                    R"({"stages": [{"id": 1, "file": "good.json"}, {"id": 1, "file": "bad.json"},
                                                     {"id": 4, "file": "gone.json"}]})");
    StageValidator validator(directory.Path(), RULES);
    const std::vector<std::string> problems = validator.Run();
    EXPECT_TRUE(Mentions(problems, "catalogue.json: field 'stages': id 1 appears 2 times"));
    EXPECT_TRUE(Mentions(problems, "catalogue.json: field 'stages': no entry has id 2"));
    EXPECT_TRUE(Mentions(problems, "catalogue.json: field 'stages': no entry has id 3"));
    EXPECT_TRUE(Mentions(problems, "catalogue.json: field 'stages': id 4 lies outside 1 to 3"));
    EXPECT_TRUE(Mentions(problems, "bad.json: field 'pieces[0].parts[0].length': must be greater than 0"));
    EXPECT_TRUE(Mentions(problems, "gone.json: cannot read the file"));
    // Of the three entries only good.json could be read, and files that fail to load are not
    // counted.
    EXPECT_EQ(validator.StagesChecked(), 1);

    directory.Write("catalogue.json", R"({"stages": []})");
    EXPECT_TRUE(Mentions(StageValidator(directory.Path(), RULES).Run(),
                         "field 'stages': the catalogue needs at least one stage"));
    // Without a catalogue Run still returns a problem line instead of throwing, as it does for a
    // missing stage file.
    std::filesystem::remove(directory.Path() / "catalogue.json");
    EXPECT_TRUE(
        Mentions(StageValidator(directory.Path(), RULES).Run(), "catalogue.json: cannot read the file"));
}

TEST(StageValidator, HoldsStagesToTheTuningRecords) {
    const auto stage = StageFileReader::Read(SOUND, "sound.json");
    const StageObject& sound = *stage->GetComponent<StageObject>();
    // An obstacle id that no settings row carries; a giant inside the kick distance.
    EXPECT_TRUE(Mentions(StageValidator::Check(sound, "sound.json", {std::set<std::int32_t>{1, 2}, 5.f}),
                         "field 'objects': the obstacle at (0.000, -0.500, 20.000) has id 3"));
    // Settings that could not be read blame no stage for their missing rows.
    EXPECT_FALSE(Mentions(StageValidator::Check(sound, "sound.json", {std::nullopt, 5.f}), "has id"));
    const auto close = StageFileReader::Read(
        R"({"pieces": [{"kind": "road", "parts": [{"kind": "straight", "length": 10}]}],
            "goal": {"tower": 12, "giant": 16}})",
        "close.json");
    // The giant at 16 minus the tower at 12 leaves 4, less than the 5 that RULES asks for. Both
    // distances are measured from the start of the goal area.
    EXPECT_TRUE(Mentions(StageValidator::Check(*close->GetComponent<StageObject>(), "close.json", RULES),
                         "close.json: field 'goal.giant': the giant starts 4.00 beyond the tower position"));
}

TEST(StageValidator, RefusesWhatARunnerCanNeverReachOrThatBreaksTheGame) {
    StageValidator::Rules rules = RULES;
    rules.levelLimit = 9999;
    const std::string fork = R"({"kind": "fork", "right": [{"kind": "straight", "length": 40}],
                                 "left": [{"kind": "straight", "length": 40}]})";
    // The two branches must come out level where they merge. The right one bends by 20, -40 and 20
    // degrees at radius 30 and so advances 4 * 30 * sin 20 = 41.0424, the length of the straight
    // left one. Its length along the road is greater, about 41.89, so the straight must not be
    // matched to that.
    const std::string bonus =
        R"({"kind": "bonus", "level": LEVEL, "enter": [{"kind": "straight", "length": 10}],
        "right": [{"kind": "curve", "angle": 20, "radius": 30}, {"kind": "curve", "angle": -40, "radius": 30},
                  {"kind": "curve", "angle": 20, "radius": 30}],
        "left": [{"kind": "straight", "length": 41.0424}]})";
    const auto withLevel = [&](const std::string& level) {
        std::string text = bonus;
        // The search respects case, so it finds the capital placeholder and not the key "level"
        // before it. The number goes in without quotes, as the reader expects a number.
        text.replace(text.find("LEVEL"), 5, level);
        return text;
    };
    struct Case {
        const char* name;
        std::string pieces;
        std::string objects;
        const char* expected;  // empty: sound
    };
    // Objects name piece 1 because the loop below puts a straight of 20 in front as piece 0. The
    // spacing rows mark the edge: gates exactly 10 apart pass, 9 apart do not, and the two gates
    // of one pair are not held against each other. Across pieces the distance runs on: 27 on a
    // road of 30 and 3 on the next are 3 + 3 = 6 apart. The level limit is inclusive too, as 9999
    // passes and 10000 does not.
    const std::vector<Case> cases = {
        {"right branch of a fork", fork,
         R"({"kind": "gate", "piece": 1, "route": "right", "distance": 20, "type": "FLOOR", "value": 2})",
         ""},
        {"gate on a fork's left branch", fork,
         R"({"kind": "gate", "piece": 1, "route": "left", "distance": 20, "type": "FLOOR", "value": 2})",
         "on the left branch of fork pieces[1]"},
        {"coins on a fork's left branch", fork,
         R"({"kind": "coin", "piece": 1, "route": "left", "distance": 20, "count": 2})",
         "on the left branch of fork pieces[1]"},
        {"bomb on a fork's left branch", fork,
         R"({"kind": "bomb", "piece": 1, "route": "left", "distance": 20})", ""},
        {"gates on a bonus road's ordinary branch", withLevel("8"),
         R"({"kind": "gate", "piece": 1, "route": "left", "distance": 30, "type": "FLOOR", "value": 2})", ""},
        {"bonus level at the limit", withLevel("9999"), "", ""},
        {"bonus level above the limit", withLevel("10000"), "", "pieces[1].level': 10000 is above"},
        {"gate pairs 10 apart", R"({"kind": "road", "parts": [{"kind": "straight", "length": 60}]})",
         R"({"kind": "gates", "piece": 1, "distance": 10, "left": {"type": "FLOOR", "value": 1},
             "right": {"type": "FLOOR", "value": 2}},
            {"kind": "gate", "piece": 1, "distance": 20, "type": "LEVEL", "value": 5})",
         ""},
        {"gate pairs 9 apart", R"({"kind": "road", "parts": [{"kind": "straight", "length": 60}]})",
         R"({"kind": "gates", "piece": 1, "distance": 10, "left": {"type": "FLOOR", "value": 1},
             "right": {"type": "FLOOR", "value": 2}},
            {"kind": "gates", "piece": 1, "distance": 19, "left": {"type": "FLOOR", "value": 1},
             "right": {"type": "FLOOR", "value": 2}})",
         "stand 9.00 apart, closer than 10"},
        {"close gates across two pieces",
         R"({"kind": "road", "parts": [{"kind": "straight", "length": 30}]},
            {"kind": "road", "parts": [{"kind": "straight", "length": 30}]})",
         R"({"kind": "gate", "piece": 1, "distance": 27, "type": "FLOOR", "value": 1},
            {"kind": "gate", "piece": 2, "distance": 3, "type": "FLOOR", "value": 1})",
         "closer than 10"},
    };
    for (const Case& c : cases) {
        const std::string text =
            R"({"pieces": [{"kind": "road", "parts": [{"kind": "straight", "length": 20}]}, )" + c.pieces +
            R"(], "objects": [)" + c.objects + R"(], "goal": {}})";
        const auto stage = StageFileReader::Read(text, "case.json");
        const auto problems = StageValidator::Check(*stage->GetComponent<StageObject>(), "case.json", rules);
        // A sound case must give no problems at all, so even an unrelated one fails it and is
        // printed. A faulty case only needs the expected text among its problems.
        if (std::string(c.expected).empty()) {
            for (const std::string& problem : problems) ADD_FAILURE() << c.name << ": " << problem;
        } else {
            EXPECT_TRUE(Mentions(problems, c.expected)) << c.name << ": " << problems.size() << " problems";
        }
    }
}
