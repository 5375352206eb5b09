// The authored-data root and text files read from it by relative path.
#include "platform/util/Resources.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/core/RuntimeState.h"

namespace Engine {

namespace fs = std::filesystem;

// Keeps one optional root in the runtime's state, which every lookup goes through: LoadText asks
// Exists, both build their path with PathOf, and PathOf joins onto Root.
std::optional<fs::path>& Resources::Stored() {
    return RuntimeState::Get<StoredRoot>().path;
}

void Resources::SetRoot(fs::path root) {
    Stored() = std::move(root);
}

const fs::path& Resources::Root() {
    auto& root = Stored();
    // The default is worked out on first use and then stored; a later SetRoot still replaces it.
    if (!root) root = DefaultRoot();
    return *root;
}

fs::path Resources::DefaultRoot() {
    std::error_code error;
    // The link names the running binary whatever the working directory. The error-code overload
    // does not throw, so a failure falls through to the source tree.
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        fs::path beside = executable.parent_path() / "assets";
        if (fs::is_directory(beside, error)) return beside;
    }
    return fs::path(TR_SOURCE_DIR) / "assets";
}

fs::path Resources::PathOf(std::string_view relativePath) {
    const fs::path relative(relativePath);
    // Joining an absolute path with `/` would discard the root altogether.
    if (relative.is_absolute()) {
        throw std::invalid_argument("resource path '" + relative.string() +
                                    "' must be relative to the asset root");
    }
    return Root() / relative;
}

bool Resources::Exists(std::string_view relativePath) {
    std::error_code error;
    return fs::is_regular_file(PathOf(relativePath), error);
}

std::optional<std::string> Resources::LoadText(std::string_view relativePath) {
    if (!Exists(relativePath)) return std::nullopt;
    std::ifstream file(PathOf(relativePath), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    // An empty file sets failbit on `text`, not on `file`, so it yields an empty string rather
    // than nullopt.
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return text.str();
}

}  // namespace Engine
