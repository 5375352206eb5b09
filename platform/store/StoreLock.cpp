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

StoreLock::StoreLock(const std::filesystem::path& directory) {
    _fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_fd < 0) {
        throw std::runtime_error("cannot open the data directory " + directory.string() + ": " +
                                 std::strerror(errno));
    }
    // flock locks belong to the open file description, so a second open in this process conflicts too.
    if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    ::close(_fd);
    if (error == EWOULDBLOCK) {
        throw StoreLockedError("the saved data in " + directory.string() + " is in use by another process");
    }
    throw std::runtime_error("cannot lock " + directory.string() + ": " + std::strerror(error));
}

StoreLock::~StoreLock() {
    ::close(_fd);
}

}  // namespace Engine
