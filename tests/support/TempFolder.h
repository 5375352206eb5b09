// A fresh folder under the system temp directory for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

class TempFolder {
  public:
    TempFolder() {
        std::random_device device;
        _path = std::filesystem::temp_directory_path() / ("tr-test-" + std::to_string(device()));
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    // Writes text to a file below the folder, making its parent folders.
    std::filesystem::path Write(const std::string& relativePath, std::string_view text) const {
        const auto file = _path / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

  private:
    std::filesystem::path _path;
};
