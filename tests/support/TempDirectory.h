// A fresh directory under the system's temporary folder, removed with its contents at the end of the test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

class TempDirectory {
  public:
    TempDirectory() {
        std::random_device entropy;
        _path = std::filesystem::temp_directory_path() / ("tr-test-" + std::to_string(entropy()));
        std::filesystem::create_directories(_path);
    }
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        const auto file = _path / name;
        std::ofstream(file) << text;
        return file;
    }

  private:
    std::filesystem::path _path;
};
