// The stage catalogue: lookup by id, cycling by stage number, and the stage instance of a run.
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Debug.h"
#include "platform/util/DataError.h"
#include "stage_construction/files/StageCatalogueReader.h"
#include "stage_construction/files/StageFileReader.h"
#include "stage_construction/road/RoadPartsFork.h"
#include "stage_construction/road/Road_Fork.h"
#include "stage_construction/stages/Goal.h"
#include "stage_construction/stages/StageDatabase.h"
#include "stage_construction/stages/StageInstantiator.h"
#include "stage_construction/stages/StageObject.h"
#include "support/RuntimeFixture.h"
#include "support/TempFolder.h"
#include "support/VectorMatchers.h"

using namespace Assets::MainGame::InGame::Stages;
using Engine::GameObject;

namespace {

// The order of the pieces matters to the tests below, which take the fork as the stage's second
// road. The empty goal object relies on default sizes.
const char* const FORK_STAGE = R"({
  "pieces": [
    {"kind": "road", "parts": [{"kind": "straight", "length": 20}]},
    {"kind": "fork", "right": [{"kind": "straight", "length": 20}], "left": [{"kind": "straight", "length": 20}]}
  ],
  "goal": {}
})";

// The StageObject component is required: the database refuses a template without one.
std::unique_ptr<GameObject> StageTemplate(const std::string& name) {
    auto root = GameObject::CreateTemplate(name);
    root->AddComponent<StageObject>();
    return root;
}

// Names count positions from 0 and do not follow the ids, so tests can tell apart two entries that
// share an id.
StageDatabase Catalogue(const std::vector<std::int32_t>& ids) {
    StageDatabase database;
    for (std::size_t i = 0; i < ids.size(); ++i)
        database.Add(ids[i], StageTemplate("entry " + std::to_string(i)));
    return database;
}

}  // namespace

TEST(StageDatabase, CyclesStageNumbersThroughTheEntries) {
    const StageDatabase five = Catalogue({1, 2, 3, 4, 5});
    // The number counts from 1 and wraps by the entry count. For 1234 and five entries, 1233
    // leaves a remainder of 3, which gives entry 4.
    const std::pair<int, int> cases[] = {{1, 1}, {5, 5}, {6, 1}, {10, 5}, {11, 1}, {1234, 4}};
    for (const auto& [stageNumber, entry] : cases)
        EXPECT_EQ(five.EntryIdFor(stageNumber), entry) << stageNumber;
    const StageDatabase one = Catalogue({1});
    for (int stageNumber : {1, 2, 3, 99}) EXPECT_EQ(one.EntryIdFor(stageNumber), 1);
    // Without entries there is nothing to wrap around, so the call fails instead of returning an
    // id.
    EXPECT_THROW(Catalogue({}).EntryIdFor(1), std::logic_error);
}

TEST(StageDatabase, StageNumbersBelowOneWrapWithAWarning) {
    const StageDatabase five = Catalogue({1, 2, 3, 4, 5});
    // The capture has to exist before the lookups whose warnings it counts.
    Engine::LogCapture log;
    // The wrap continues downwards without a gap: 0 is the entry before 1, so it gives 5, and -1
    // gives 4. Each such lookup logs one warning.
    EXPECT_EQ(five.EntryIdFor(-1), 4);
    EXPECT_EQ(five.EntryIdFor(-5), 5);
    EXPECT_EQ(five.EntryIdFor(0), 5);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3);
}

TEST(StageDatabase, FirstEntryWithTheIdIsPlayedAndMissingIdsFail) {
    const StageDatabase database = Catalogue({1, 2, 2});
    // Duplicates are kept and counted, so the count can exceed the number of distinct ids. The
    // missing id 3 below throws even though there are three entries.
    EXPECT_EQ(database.StageCount(), 3);
    EXPECT_EQ(database.GetMainStage(2).GetGameObject().Name(), "entry 1");
    EXPECT_THROW(database.GetMainStage(3), std::out_of_range);
    StageDatabase empty;
    EXPECT_THROW(empty.Add(1, GameObject::CreateTemplate("no stage object")), std::invalid_argument);
}

// Preparation is deferred to the first lookup and done once per entry. Registering the callback
// runs nothing, a repeated lookup does not run it again, and the third entry, never asked for,
// stays unprepared.
TEST(StageDatabase, EachTemplateIsPreparedOnceWhenFirstAskedFor) {
    StageDatabase database = Catalogue({1, 2, 3});
    std::vector<std::string> prepared;
    database.PrepareOnFirstUse([&](StageObject& stage) { prepared.push_back(stage.GetGameObject().Name()); });
    EXPECT_TRUE(prepared.empty());
    database.GetMainStage(2);
    database.GetMainStage(2);
    database.GetMainStage(1);
    EXPECT_EQ(prepared, (std::vector<std::string>{"entry 1", "entry 0"}));
}

TEST(StageCatalogueReader, ReadsEntriesAndRefusesAnEmptyOrBrokenCatalogue) {
    TempFolder directory;
    directory.Write("one.json", FORK_STAGE);
    directory.Write("catalogue.json",
                    R"({"stages": [{"id": 1, "file": "one.json"}, {"id": 2, "file": "one.json"}]})");
    const StageDatabase database = StageCatalogueReader::Load(directory.Path());
    EXPECT_EQ(database.StageCount(), 2);
    // Two entries may name the same file, but each gets a template of its own.
    EXPECT_NE(&database.GetMainStage(1), &database.GetMainStage(2));

    directory.Write("catalogue.json", R"({"stages": []})");
    EXPECT_THROW(StageCatalogueReader::Load(directory.Path()), Engine::DataError);
    directory.Write("catalogue.json", R"({"stages": [{"id": 1, "file": "missing.json"}]})");
    // The exception is caught by hand because its text matters: it has to name the stage file that
    // could not be read. The failure after the load is reached only if nothing was thrown.
    try {
        StageCatalogueReader::Load(directory.Path());
        ADD_FAILURE() << "a missing stage file loaded";
    } catch (const Engine::DataError& error) {
        EXPECT_NE(std::string(error.what()).find("missing.json: cannot read the file"), std::string::npos);
    }
}

// Fills the database with two templates parsed from the same text. They differ only in name and
// position, which is how a test recognises the entry that was copied.
class StageStart : public RuntimeFixture {
  protected:
    StageDatabase database;
    void SetUp() override {
        for (std::int32_t id : {1, 2}) {
            auto stage = StageFileReader::Read(FORK_STAGE, "stage.json");
            stage->SetName("stage " + std::to_string(id));
            stage->GetTransform().SetPosition({0, 0, static_cast<float>(id)});
            database.Add(id, std::move(stage));
        }
    }
};

TEST_F(StageStart, ReplacesStagesInTheSceneWithAFreshCopyOfTheCyclingEntry) {
    StageInstantiator instantiator(database);
    GameObject& leftover = GameObject::Create("leftover");
    leftover.AddComponent<StageObject>();

    // With two entries, run 4 wraps to the second: 3 leaves a remainder of 1.
    const ExistStageObjectReader reader = instantiator.BuildRunStage(4);
    StageObject& stage = reader.GetStageObject();
    EXPECT_EQ(stage.GetGameObject().Name(), "stage 2");
    EXPECT_EQ(stage.GetTransform().Parent(), nullptr);
    ExpectNear(stage.GetTransform().Position(), {0, 0, 2});
    EXPECT_FALSE(stage.GetGameObject().IsTemplate());
    // The old stage is counted only after a frame, which lets its removal complete.
    Step();
    EXPECT_EQ(GameObject::FindObjectsOfType<StageObject>().size(), 1u);
    EXPECT_EQ(GameObject::FindObjectOfType<StageObject>(), &stage);
}

// A fork's choice is final, so a new run can choose again only because it plays a fresh copy. The
// template must never take on the choice made on a copy.
TEST_F(StageStart, EveryRunDecidesItsForksAnew) {
    StageInstantiator instantiator(database);
    const ExistStageObjectReader first = instantiator.BuildRunStage(1);
    Step();
    auto& fork = dynamic_cast<Road_Fork&>(*first.GetStageObject().Roads()[1]);
    fork.Fork()->GetPointRotation(fork.Fork()->GetTransform().Position(), 0);
    EXPECT_EQ(fork.Fork()->Select(), 0);

    const ExistStageObjectReader second = instantiator.BuildRunStage(1);
    Step();
    // A reader belongs to its own run. Once the next stage has replaced it, the old reader throws
    // instead of handing out a removed object.
    EXPECT_THROW(first.GetStageObject(), std::logic_error);
    auto& again = dynamic_cast<Road_Fork&>(*second.GetStageObject().Roads()[1]);
    EXPECT_EQ(again.Fork()->Select(), -1);
    // The copy points at its own markers and signs, not at the template's.
    EXPECT_FALSE(again.Fork()->End(0).GetGameObject().IsTemplate());
    // This must be an assertion, because the next line dereferences the sign.
    ASSERT_NE(again.Fork()->Sign(0), nullptr);
    EXPECT_FALSE(again.Fork()->Sign(0)->IsTemplate());
}

TEST_F(StageStart, InitBuildsTheGoalAreasWalkableSurface) {
    StageInstantiator instantiator(database);
    StageObject& stage = instantiator.BuildRunStage(1).GetStageObject();
    const Goal& goal = *stage.GetGoal();
    ASSERT_NE(goal.NavMeshSurface(), nullptr);
    // Copying the stage does not build the surface; only Init does, so it has to run before
    // anything needs to walk there.
    EXPECT_FALSE(goal.NavMeshSurface()->HasNavMesh());
    stage.Init();
    ASSERT_TRUE(goal.NavMeshSurface()->HasNavMesh());
    // The surface reaches from before the tower position to the giant's start.
    float nearest = std::numeric_limits<float>::max();
    // The search for the maximum starts from lowest(), since min() of a float is its smallest
    // positive value and not its most negative one.
    float farthest = std::numeric_limits<float>::lowest();
    for (const Engine::Vector3& corner : goal.NavMeshSurface()->Triangles()) {
        nearest = std::min(nearest, corner.z);
        farthest = std::max(farthest, corner.z);
        EXPECT_NEAR(corner.y, goal.TowerPos().Position().y, 0.3f);
    }
    // Neither piece of this stage changes the final heading, so the goal area runs along +z and
    // comparing z is enough.
    EXPECT_LT(nearest, goal.TowerPos().Position().z);
    EXPECT_GT(farthest, goal.Enemy()->GetTransform().Position().z);
}
