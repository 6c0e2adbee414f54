/*
 * Holds tasks until their frame comes and then runs them one by one. Post stamps each task with a
 * due frame counted from the latest RunDue, and RunDue moves the due ones from the pending list to
 * a separate running list before calling any. Tasks can therefore post or drop others during the
 * run without disturbing the loop.
 */
#include "platform/MainThreadQueue.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>
#include <utility>

#include "platform/Log.h"

namespace platform {

void MainThreadQueue::Post(Task task, int framesLater, const void* owner) {
    if (!task) return;
    const auto later = static_cast<std::uint64_t>(std::max(framesLater, 1));
    pending_.push_back({frame_ + later, owner, std::move(task)});
}

void MainThreadQueue::RunDue(std::uint64_t frame) {
    if (runningNow_) return;
    // Set before any task runs, so a Post from inside one counts from this frame: during frame 7
    // the default delay gives 8.
    frame_ = frame;
    running_.clear();
    // Split in place, keeping both halves in posting order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (pending_[i].due <= frame) {
            running_.push_back(std::move(pending_[i]));
        } else {
            // The test avoids moving an entry onto itself, which could leave its task empty.
            if (kept != i) pending_[kept] = std::move(pending_[i]);
            ++kept;
        }
    }
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(kept), pending_.end());
    if (running_.empty()) return;
    // Only a frame skipped by the caller leaves different due frames here.
    const auto byDue = [](const Entry& a, const Entry& b) { return a.due < b.due; };
    if (!std::is_sorted(running_.begin(), running_.end(), byDue)) {
        // Stable, so tasks due on the same frame keep their posting order.
        std::stable_sort(running_.begin(), running_.end(), byDue);
    }

    runningNow_ = true;
    for (nextToRun_ = 0; nextToRun_ < running_.size(); ++nextToRun_) {
        // Moved out, so that what it holds goes as soon as it has run.
        Task task = std::move(running_[nextToRun_].task);
        // Empty when DropPostedBy or Clear cancelled it during this run.
        if (!task) continue;
        try {
            task();
        } catch (const std::exception& error) {
            Log::Error(std::string("main-thread task failed: ") + error.what());
        } catch (...) {
            Log::Error("main-thread task failed");
        }
    }
    runningNow_ = false;
    running_.clear();
}

void MainThreadQueue::DropPostedBy(const void* owner) {
    if (owner == nullptr) return;
    std::erase_if(pending_, [owner](const Entry& entry) { return entry.owner == owner; });
    if (!runningNow_) return;
    // Entries are emptied, not erased, because RunDue is still stepping through this list by
    // index.
    for (std::size_t i = nextToRun_ + 1; i < running_.size(); ++i) {
        if (running_[i].owner == owner) running_[i].task = nullptr;
    }
}

void MainThreadQueue::Clear() {
    pending_.clear();
    if (runningNow_) {
        for (std::size_t i = nextToRun_ + 1; i < running_.size(); ++i) running_[i].task = nullptr;
    }
}

}  // namespace platform
