// Exclusive hold on a data directory's saved data.
#include "platform/store/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/store/StoreLockedError.h"

namespace Engine {

StoreLock::StoreLock(const std::filesystem::path& lockFile) {
    _fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_fd < 0) {
        throw std::runtime_error("cannot open lock file " + lockFile.string() + ": " + std::strerror(errno));
    }
    // flock locks belong to the open file description, so a second open in this process conflicts too.
    if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    ::close(_fd);
    if (error == EWOULDBLOCK) {
        throw StoreLockedError("the saved data in " + lockFile.parent_path().string() +
                               " is in use by another process");
    }
    throw std::runtime_error("cannot lock " + lockFile.string() + ": " + std::strerror(error));
}

StoreLock::~StoreLock() {
    ::close(_fd);
}

}  // namespace Engine
