// Loading assets by path: registered providers, text files of the asset root, requests done a frame later.
#include "platform/resources/AssetLoader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/resources/PrefabAsset.h"
#include "platform/resources/Sprite.h"
#include "platform/resources/TextAsset.h"
#include "platform/util/Resources.h"
#include "support/RuntimeFixture.h"
#include "support/TempDir.h"

namespace {

using namespace Engine;

// Loads assets by path from two kinds of source: providers registered under a path, and text files
// below a temporary asset root. The constructor sets up both and the destructor undoes them,
// because root and registrations are global and would otherwise reach later tests. Lookups filter
// by asset type, and a path with no match gives null or an empty list.
class AssetLoaderTest : public RuntimeFixture {
  protected:
    AssetLoaderTest() {
        Resources::SetRoot(_root.Path());
        AssetLoader::Register("UI/Icons", [] {
            return std::vector<std::shared_ptr<Asset>>{std::make_shared<Sprite>("coin"),
                                                       std::make_shared<Sprite>("star")};
        });
        AssetLoader::Register("Prefabs/Floor", [] {
            return std::vector<std::shared_ptr<Asset>>{
                std::make_shared<PrefabAsset>(GameObject::CreateTemplate("Floor"))};
        });
    }
    ~AssetLoaderTest() override {
        AssetLoader::Unregister("UI/Icons");
        AssetLoader::Unregister("Prefabs/Floor");
        // The root is reset before the temporary directory member is destroyed, so it never names
        // a directory that is gone.
        Resources::SetRoot(Resources::DefaultRoot());
    }

    void WriteFile(const std::string& relative, const std::string& text) {
        const auto file = _root.Path() / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before a test loads it.
        std::ofstream(file) << text;
    }

  private:
    TestSupport::TempDir _root;
};

TEST_F(AssetLoaderTest, RegisteredAssetsLoadByPathAndType) {
    const auto sprites = AssetLoader::LoadAll<Sprite>("UI/Icons");
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[1]->Name(), "star");
    // A single load takes the first asset of the wanted type, in the provider's order.
    EXPECT_EQ(AssetLoader::Load<Sprite>("UI/Icons")->Name(), "coin");
    // The path exists but holds only sprites, so asking for text gives null.
    EXPECT_EQ(AssetLoader::Load<TextAsset>("UI/Icons"), nullptr);
    EXPECT_EQ(AssetLoader::Load<PrefabAsset>("Prefabs/Floor")->Template().Name(), "Floor");
}

TEST_F(AssetLoaderTest, TextFilesLoadWithOrWithoutTheirExtension) {
    WriteFile("Master/table.csv", "a,b\n1,2\n");
    const auto text = AssetLoader::Load<TextAsset>("Master/table");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Name(), "table");
    EXPECT_EQ(text->Text(), "a,b\n1,2\n");
    EXPECT_NE(AssetLoader::Load<TextAsset>("Master/table.csv"), nullptr);
    EXPECT_TRUE(AssetLoader::LoadAll("Master/missing").empty());
}

TEST_F(AssetLoaderTest, ARequestIsDoneFromTheNextFrame) {
    const AssetRequest request = AssetLoader::LoadAsync<Sprite>("UI/Icons");
    const AssetRequest missing = AssetLoader::LoadAsync("Nothing/Here");
    // A request stays unfinished in the frame that made it, even though the provider could answer
    // at once.
    EXPECT_FALSE(request.IsDone());
    EXPECT_EQ(request.GetAsset(), nullptr);
    Step();
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(request.GetAsset()->Name(), "coin");
    // Done does not mean found: a missing asset also completes, with null.
    EXPECT_TRUE(missing.IsDone());
    EXPECT_EQ(missing.GetAsset(), nullptr);
}

}  // namespace
