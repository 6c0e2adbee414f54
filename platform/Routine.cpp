#include "platform/Routine.h"

#include <array>
#include <exception>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace platform {

void Routine::promise_type::unhandled_exception() {
    // A throwing routine ends; the frame loop goes on.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

namespace {

// Free lists of routine frames by size class (64-byte steps). The game runs on
// one thread, so the pool needs no lock; larger frames go to the heap.
class FramePool {
public:
    static constexpr std::size_t kStep = 64;
    static constexpr std::size_t kClasses = 16;  // up to 1 KiB

    static FramePool& Instance() {
        static FramePool pool;
        return pool;
    }

    void* Allocate(std::size_t size) {
        const std::size_t cls = ClassOf(size);
        if (cls >= kClasses) return ::operator new(size);
        std::vector<void*>& list = free_[cls];
        if (list.empty()) return ::operator new((cls + 1) * kStep);
        void* frame = list.back();
        list.pop_back();
        return frame;
    }

    void Release(void* frame, std::size_t size) {
        const std::size_t cls = ClassOf(size);
        if (cls >= kClasses) {
            ::operator delete(frame, size);
            return;
        }
        free_[cls].push_back(frame);
    }

    ~FramePool() {
        for (std::size_t cls = 0; cls < kClasses; ++cls) {
            for (void* frame : free_[cls]) ::operator delete(frame, (cls + 1) * kStep);
        }
    }

private:
    static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }

    std::array<std::vector<void*>, kClasses> free_;
};

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return FramePool::Instance().Allocate(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    FramePool::Instance().Release(frame, size);
}

}  // namespace platform
