#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// Work handed back to the main thread by the phone, the ad networks and the
// web: their answers never arrive inside the call that asked for them, but on a
// later frame, between frames' game code, as on the phone where the SDKs call
// back through the engine's main-thread dispatcher.
//
// The engine calls RunDue once a frame, before the frame's game code (right
// after input is sampled). A task posted during frame N with framesLater = k
// then runs at the start of frame N + k, before that frame's Update. Headless,
// the phone's interface thread is this queue too: a task run "on the interface
// thread" runs on the next frame, on the main thread.
//
// The queue must outlive every service that posts to it; a service drops its
// own pending tasks (DropPostedBy) when it goes.
class MainThreadQueue {
public:
    using Task = std::function<void()>;

    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Runs `task` on the frame `framesLater` frames after the current one
    // (values below 1 count as 1: a task never runs inside the call that
    // posts it). `owner` tags the task for DropPostedBy; it is never read.
    void Post(Task task, int framesLater = 1, const void* owner = nullptr);

    // Runs, in posting order, every task due on or before `frame`. A task
    // posted while they run waits for the next frame. An exception from a
    // task is logged and the next task runs. A call from inside a task does
    // nothing.
    void RunDue(std::uint64_t frame);

    // Forgets the pending tasks posted with `owner`, including those of the
    // current run that have not run yet.
    void DropPostedBy(const void* owner);
    void Clear();

    std::size_t pending() const { return pending_.size(); }
    // The frame of the latest RunDue (the one running, during a run); 0 before the first.
    std::uint64_t frame() const { return frame_; }

private:
    struct Entry {
        std::uint64_t due;
        const void* owner;
        Task task;
    };

    std::vector<Entry> pending_;  // in posting order
    std::vector<Entry> running_;  // the due tasks of the current run
    std::size_t nextToRun_ = 0;
    std::uint64_t frame_ = 0;
    bool runningNow_ = false;
};

}  // namespace platform
