// The asset cache: loads by routine, typed reads, atlases, text readers, missing paths.
#include "shell/resources/ResourceManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/util/Resources.h"
#include "shell/resources/HXResourceManager.h"
#include "support/RuntimeFixture.h"
#include "support/TempDir.h"

namespace {

using namespace Engine;
using HXUL::Manager::ResourceManager;

// An empty component that gives the floor prefab something for the typed read GetPrefab<Marker> to
// find.
struct Marker : Cloneable<Marker, Component> {};

// Feeds the cache from two sources: a real text file under a temporary root, and loaders
// registered in code for sprites and a prefab. Tests start the load routines, step frames and then
// read the cache by path.
class ResourceManagerTest : public RuntimeFixture {
  protected:
    ResourceManagerTest() {
        Resources::SetRoot(_root.Path());
        std::filesystem::create_directories(_root.Path() / "Master");
        std::ofstream(_root.Path() / "Master/lines.txt") << "first\nsecond\n";
        // "coin" is there twice on purpose, so the atlas test can check that duplicates are kept
        // and that a lookup by name gives the first.
        AssetLoader::Register("UI/Icons", [] {
            return std::vector<std::shared_ptr<Asset>>{std::make_shared<Sprite>("coin"),
                                                       std::make_shared<Sprite>("star"),
                                                       std::make_shared<Sprite>("coin")};
        });
        AssetLoader::Register("Prefabs/Floor", [] {
            auto prefab = GameObject::CreateTemplate("Floor");
            prefab->AddComponent<Marker>();
            return std::vector<std::shared_ptr<Asset>>{std::make_shared<PrefabAsset>(std::move(prefab))};
        });
        _manager = &GameObject::Create("ResourceManager").AddComponent<HXResourceManager>();
    }
    // Loaders and root are static state shared by the whole process, so they are put back for
    // later tests. This body runs before the members are destroyed, so the root no longer points
    // at the temporary folder when that goes.
    ~ResourceManagerTest() override {
        AssetLoader::Unregister("UI/Icons");
        AssetLoader::Unregister("Prefabs/Floor");
        Resources::SetRoot(Resources::DefaultRoot());
    }

    // Starts the routine on the manager itself, which ties it to the manager's life; the last test
    // avoids this on purpose.
    RoutineHandle Run(Routine routine) { return _manager->StartRoutine(std::move(routine)); }

    TestSupport::TempDir _root;
    ResourceManager* _manager = nullptr;
};

TEST_F(ResourceManagerTest, LoadsCacheWhatWasFoundAFrameLater) {
    // The path is given without its extension; the file on disk is Master/lines.txt.
    const RoutineHandle text = Run(_manager->LoadTextAsync("Master/lines"));
    const RoutineHandle missing = Run(_manager->LoadAsync("Master/none"));
    EXPECT_TRUE(text.IsRunning());
    // A running load has put nothing in the cache yet, and reading a path that is not cached
    // throws instead of giving null.
    EXPECT_THROW(_manager->GetTextAsset("Master/lines"), std::out_of_range);
    Step();
    EXPECT_FALSE(text.IsRunning());
    EXPECT_FALSE(missing.IsRunning());
    ASSERT_NE(_manager->GetTextAsset("Master/lines"), nullptr);
    EXPECT_EQ(_manager->GetTextAsset("Master/lines")->Text(), "first\nsecond\n");
    // A load that finds nothing ends normally, so its end does not prove that the asset is there;
    // the failure shows at the read.
    EXPECT_THROW(_manager->GetAsset<Asset>("Master/none"), std::out_of_range);
    EXPECT_EQ(ResourceManager::Inst(), _manager);
}

TEST_F(ResourceManagerTest, ALoadOfACachedPathEndsAtOnce) {
    Run(_manager->LoadSpriteAsync("UI/Icons"));
    Step();
    // No frame is stepped between starting and checking: with the path cached the routine finishes
    // inside the call.
    EXPECT_FALSE(Run(_manager->LoadAsync("UI/Icons")).IsRunning());
}

TEST_F(ResourceManagerTest, TypedReadsGiveNullForAnotherType) {
    Run(_manager->LoadAsync("UI/Icons"));
    Run(_manager->LoadAsync("Prefabs/Floor"));
    Run(_manager->LoadAsync("Master/lines"));
    Step();
    // The loader returns three sprites, and a plain load serves the first of them as the asset of
    // the path.
    EXPECT_EQ(_manager->GetSprite("UI/Icons")->Name(), "coin");
    // The path is cached but holds a sprite, so the read gives null. Callers have to tell this
    // from the exception for a path that is not cached.
    EXPECT_EQ(_manager->GetTextAsset("UI/Icons"), nullptr);
    EXPECT_EQ(_manager->GetPrefab("Prefabs/Floor")->Name(), "Floor");
    EXPECT_NE(_manager->GetPrefab<Marker>("Prefabs/Floor"), nullptr);
    EXPECT_EQ(_manager->GetPrefab("UI/Icons"), nullptr);

    std::unique_ptr<std::istringstream> reader = _manager->GetStringReader("Master/lines");
    ASSERT_NE(reader, nullptr);
    std::string line;
    std::getline(*reader, line);
    EXPECT_EQ(line, "first");
    EXPECT_EQ(_manager->GetStringReader("UI/Icons"), nullptr);
    // Unlike GetTextAsset, the reader gives null for an uncached path too, so one null test covers
    // both cases.
    EXPECT_EQ(_manager->GetStringReader("never loaded"), nullptr);
}

TEST_F(ResourceManagerTest, AnAtlasReplacesTheSingleAssetAtItsPath) {
    Run(_manager->LoadSpriteAsync("UI/Icons"));
    Step();
    // The atlas load does not stop at the sprite already cached under this path, and it ends
    // without needing a frame.
    EXPECT_FALSE(Run(_manager->LoadSpriteAtlasAsync("UI/Icons")).IsRunning());
    HXUL::Utils::SpriteAtlas& atlas = _manager->GetSpriteAtlas("UI/Icons");
    EXPECT_EQ(&atlas, _manager->GetAsset<HXUL::Utils::SpriteAtlas>("UI/Icons"));
    EXPECT_EQ(atlas.Sprites().size(), 3u);
    // Both index 0 and index 2 are named "coin"; the lookup returns the first. An unknown name
    // gives null.
    EXPECT_EQ(atlas.GetSprite("coin"), atlas.Sprites()[0].get());
    EXPECT_EQ(atlas.GetSprite("moon"), nullptr);
    // This test never loaded the floor prefab, so the path is missing from the cache and the read
    // throws.
    EXPECT_THROW(_manager->GetSpriteAtlas("Prefabs/Floor"), std::out_of_range);

    // Removing the path drops the atlas and leaves no single sprite behind, so both reads throw
    // afterwards.
    _manager->Remove("UI/Icons");
    EXPECT_THROW(_manager->GetSpriteAtlas("UI/Icons"), std::out_of_range);
    EXPECT_THROW(_manager->GetSprite("UI/Icons"), std::out_of_range);
}

TEST_F(ResourceManagerTest, ExistWaitsUntilThePathIsCached) {
    // Waiting for a path does not load it; the routine would go on for ever if nobody else started
    // the load.
    const RoutineHandle exists = Run(_manager->ExistAsync("UI/Icons"));
    Step(2);
    EXPECT_TRUE(exists.IsRunning());
    Run(_manager->LoadAsync("UI/Icons"));
    // The load needs one frame, and the waiting routine may notice the cached path only in the
    // frame after it.
    Step(2);
    EXPECT_FALSE(exists.IsRunning());
    _manager->RemoveAll();
    EXPECT_THROW(_manager->GetSprite("UI/Icons"), std::out_of_range);
}

TEST_F(ResourceManagerTest, ALoadEndingAfterTheManagerIsGoneCachesNothing) {
    // Started on the fixture and not through Run, so destroying the manager does not stop the
    // routine. It resumes with its manager gone and has to end without touching the cache.
    const RoutineHandle load = StartRoutine(_manager->LoadAsync("UI/Icons"));
    DestroyImmediate(_manager);
    Step();
    EXPECT_FALSE(load.IsRunning());
    EXPECT_EQ(ResourceManager::Inst(), nullptr);
}

}  // namespace
