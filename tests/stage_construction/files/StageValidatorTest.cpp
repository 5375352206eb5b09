// The stage check: the authored catalogue is sound, and each kind of fault is found and named.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/math/Rotation.h"
#include "stage_construction/field/FieldObjectMarker.h"
#include "stage_construction/files/StageFileReader.h"
#include "stage_construction/files/StageValidator.h"
#include "stage_construction/stages/Goal.h"
#include "stage_construction/stages/StageObject.h"
#include "support/TempDirectory.h"

using namespace Assets::MainGame::InGame::Stages;

namespace {

const std::filesystem::path AUTHORED = std::filesystem::path(TR_SOURCE_DIR) / "assets" / "stages";

const char* const SOUND = R"({
  "pieces": [{"kind": "road", "parts": [{"kind": "straight", "length": 40}]},
             {"kind": "road", "parts": [{"kind": "curve", "angle": 30, "radius": 40},
                                        {"kind": "curve", "angle": -60, "radius": 40},
                                        {"kind": "curve", "angle": 30, "radius": 40}]}],
  "objects": [{"kind": "coin", "piece": 1, "distance": 20, "offset": 1.5}],
  "goal": {}
})";

bool Mentions(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace

TEST(StageValidator, AuthoredStagesAreSound) {
    StageValidator validator(AUTHORED);
    const std::vector<std::string> problems = validator.Run();
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
    EXPECT_GE(validator.StagesChecked(), 10);
}

TEST(StageValidator, FindsBrokenRoadsGoalsAndStrayObjects) {
    const auto sound = StageFileReader::Read(SOUND, "sound.json");
    EXPECT_TRUE(StageValidator::Check(*sound->GetComponent<StageObject>(), "sound.json").empty());

    // A bend that never turns back leaves the goal off the centre line.
    const auto bent = StageFileReader::Read(
        R"({"pieces": [{"kind": "road", "parts": [{"kind": "curve", "angle": 30, "radius": 40}]}], "goal": {}})",
        "bent.json");
    const auto bentProblems = StageValidator::Check(*bent->GetComponent<StageObject>(), "bent.json");
    EXPECT_TRUE(Mentions(bentProblems, "bent.json: field 'goal.tower': the tower position"))
        << bentProblems.size();
    EXPECT_FALSE(Mentions(bentProblems, "ahead of the goal line"));
    // Turned almost about, the tower lies behind the goal line along +z.
    const auto about = StageFileReader::Read(
        R"({"pieces": [{"kind": "road", "parts": [{"kind": "curve", "angle": 150, "radius": 10}]}], "goal": {}})",
        "about.json");
    EXPECT_TRUE(Mentions(StageValidator::Check(*about->GetComponent<StageObject>(), "about.json"),
                         "about.json: field 'goal.tower': the tower position"));
    EXPECT_TRUE(Mentions(StageValidator::Check(*about->GetComponent<StageObject>(), "about.json"),
                         "is not ahead of the goal line"));

    // Pieces, parts and objects moved after the layout.
    auto moved = StageFileReader::Read(SOUND, "moved.json");
    StageObject& stage = *moved->GetComponent<StageObject>();
    stage.Roads()[1]->GetTransform().Translate({0.f, 0.f, 0.01f});
    const auto pieceProblems = StageValidator::Check(stage, "moved.json");
    EXPECT_TRUE(Mentions(pieceProblems, "moved.json: field 'pieces[1]': starts at"));
    EXPECT_TRUE(Mentions(pieceProblems, "field 'goal': the goal area starts at"));

    auto turned = StageFileReader::Read(SOUND, "turned.json");
    StageObject& turnedStage = *turned->GetComponent<StageObject>();
    turnedStage.GetGoal()->GetRoadParts()[0]->GetTransform().Rotate({0.f, 1.f, 0.f});
    EXPECT_TRUE(
        Mentions(StageValidator::Check(turnedStage, "turned.json"), "field 'goal': the road starts at"));

    auto stray = StageFileReader::Read(SOUND, "stray.json");
    auto* coin =
        stray->GetComponentInChildren<Assets::MainGame::InGame::FieldObjects::FieldObjectMarker>(true);
    coin->GetTransform().Translate({0.6f, 0.f, 0.f});
    EXPECT_TRUE(Mentions(StageValidator::Check(*stray->GetComponent<StageObject>(), "stray.json"),
                         "field 'objects': Coin at"));
}

TEST(StageValidator, ReportsCatalogueIdsAndEveryBadFile) {
    TempDirectory directory;
    directory.Write("good.json", SOUND);
    directory.Write(
        "bad.json",
        R"({"pieces": [{"kind": "road", "parts": [{"kind": "straight", "length": -4}]}], "goal": {}})");
    directory.Write("catalogue.json",
                    R"({"stages": [{"id": 1, "file": "good.json"}, {"id": 1, "file": "bad.json"},
                                                     {"id": 4, "file": "gone.json"}]})");
    StageValidator validator(directory.Path());
    const std::vector<std::string> problems = validator.Run();
    EXPECT_TRUE(Mentions(problems, "catalogue.json: field 'stages': id 1 appears 2 times"));
    EXPECT_TRUE(Mentions(problems, "catalogue.json: field 'stages': no entry has id 2"));
    EXPECT_TRUE(Mentions(problems, "catalogue.json: field 'stages': no entry has id 3"));
    EXPECT_TRUE(Mentions(problems, "catalogue.json: field 'stages': id 4 lies outside 1 to 3"));
    EXPECT_TRUE(Mentions(problems, "bad.json: field 'pieces[0].parts[0].length': must be greater than 0"));
    EXPECT_TRUE(Mentions(problems, "gone.json: cannot read the file"));
    EXPECT_EQ(validator.StagesChecked(), 1);

    directory.Write("catalogue.json", R"({"stages": []})");
    EXPECT_TRUE(Mentions(StageValidator(directory.Path()).Run(),
                         "field 'stages': the catalogue needs at least one stage"));
    std::filesystem::remove(directory.Path() / "catalogue.json");
    EXPECT_TRUE(Mentions(StageValidator(directory.Path()).Run(), "catalogue.json: cannot read the file"));
}
