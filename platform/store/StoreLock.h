// Exclusive hold on a data directory's saved data, through an flock on the directory itself.
#pragma once

#include <filesystem>

namespace Engine {

// The directory is locked rather than a file in it: a lock file can be deleted while the game runs, which
// would let a second game open the same store; the directory cannot go while the store lives in it.
class StoreLock {
  public:
    // Throws StoreLockedError when another holder (in this process or another) has the lock.
    explicit StoreLock(const std::filesystem::path& directory);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

  private:
    int _fd;
};

}  // namespace Engine
