// Exclusive hold on a data directory's saved data, through an flock'ed lock file.
#pragma once

#include <filesystem>

namespace Engine {

class StoreLock {
  public:
    // Throws StoreLockedError when another holder (in this process or another) has the lock.
    explicit StoreLock(const std::filesystem::path& lockFile);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

  private:
    int _fd;
};

}  // namespace Engine
