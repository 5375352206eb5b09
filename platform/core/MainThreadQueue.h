// Hands work from any thread to the main thread; the runtime runs it at the start of a frame.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

class MainThreadQueue {
  public:
    // Queues work for the current runtime's next input step, from any thread. Without a running
    // runtime the work is dropped (destroyed unrun), so a late background result is harmless.
    static void Post(std::function<void()> work);

    // Owned by the runtime: becomes the queue Post reaches until it is destroyed.
    MainThreadQueue();
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;
    ~MainThreadQueue();

    // Runs the work posted before the call; work posted while it runs waits for the next drain.
    void Drain();
    std::size_t PendingCount() const;

  private:
    // One lock for the current queue and its contents, so a post never races the queue's end.
    static std::mutex& Lock();
    static inline MainThreadQueue* _current = nullptr;

    std::vector<std::function<void()>> _pending;
};

}  // namespace Engine
