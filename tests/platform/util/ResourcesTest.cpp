// The asset root and reading text files by relative path.
#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/util/Resources.h"
#include "support/AssetRootScope.h"
#include "support/TempFolder.h"

using Engine::Resources;
namespace fs = std::filesystem;

// Points the asset root at a temporary folder and looks files up by relative path. A file comes
// back whole, with its final newline, while a missing name and a directory both count as absent.
// The default root is checked separately against the running program's own location.
TEST(Resources, ReadsTextUnderTheRoot) {
    const TempFolder folder;
    folder.Write("settings/A.json", "{\"x\": 1}\n");
    // A real directory, so that a bare "something is there" test in Exists would be caught.
    fs::create_directories(folder.Path() / "folder");
    const AssetRootScope root(folder.Path());

    EXPECT_EQ(Resources::Root(), folder.Path());
    EXPECT_EQ(Resources::LoadText("settings/A.json"), std::optional<std::string>("{\"x\": 1}\n"));
    EXPECT_TRUE(Resources::Exists("settings/A.json"));
    EXPECT_FALSE(Resources::Exists("settings/B.json"));
    EXPECT_FALSE(Resources::LoadText("settings/B.json"));
    EXPECT_FALSE(Resources::Exists("folder"));
    EXPECT_FALSE(Resources::LoadText("folder"));
    // An absolute path throws, unlike a missing file, which just gives an empty optional.
    EXPECT_THROW(Resources::LoadText("/etc/hostname"), std::invalid_argument);
}

TEST(Resources, DefaultRootIsBesideTheExecutableElseTheSourceTree) {
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    // Makes the same choice from the disk, so the test holds with or without an assets folder
    // beside the binary.
    const fs::path expected = fs::is_directory(beside) ? beside : fs::path(TR_SOURCE_DIR) / "assets";
    EXPECT_EQ(Resources::DefaultRoot(), expected);
}
