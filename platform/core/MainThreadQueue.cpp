// Work posted from other threads, run on the main thread.
#include "platform/core/MainThreadQueue.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/core/Debug.h"

namespace Engine {

std::mutex& MainThreadQueue::Lock() {
    static std::mutex lock;
    return lock;
}

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work) return;
    // Dropped work is destroyed after the lock is released (the guard ends first): its captures may post.
    std::lock_guard guard(Lock());
    if (_current != nullptr) _current->_pending.push_back(std::move(work));
}

MainThreadQueue::MainThreadQueue() {
    std::lock_guard guard(Lock());
    _current = this;
}

MainThreadQueue::~MainThreadQueue() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard guard(Lock());
        if (_current == this) _current = nullptr;
        dropped.swap(_pending);
    }
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard guard(Lock());
        batch.swap(_pending);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& failure) {
            Debug::LogError(std::string("posted work failed: ") + failure.what());
        }
    }
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard guard(Lock());
    return _pending.size();
}

}  // namespace Engine
