#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace platform {

// Awaitables of a routine.
struct NextFrame {};               // the next frame, whatever the time scale (also in pause)
struct Seconds { float seconds; };  // scaled game time; stands still in pause
struct RealSeconds { float seconds; };  // device time
struct Until { std::function<bool()> predicate; };  // checked once a frame

// Handle to a running routine; reads as finished once it has ended or was stopped.
struct RoutineHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(RoutineHandle a, RoutineHandle b) = default;
};

enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, RealSeconds, Until, Routine };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    float seconds = 0;
    double elapsed = 0;
    std::uint64_t sinceFrame = 0;
    std::function<bool()> until;
    RoutineHandle routine;
};

// The return type of a routine: a C++20 coroutine started on a component with
// StartRoutine. Its first segment runs inside StartRoutine; the engine resumes
// it once a frame when its wait is over.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(NextFrame) { return Set(WaitKind::NextFrame); }
        Awaiter await_transform(Seconds s) { return Set(WaitKind::Seconds, s.seconds); }
        Awaiter await_transform(RealSeconds s) { return Set(WaitKind::RealSeconds, s.seconds); }
        Awaiter await_transform(Until u) {
            wait.until = std::move(u.predicate);
            return Set(WaitKind::Until);
        }
        Awaiter await_transform(RoutineHandle other) {
            wait.routine = other;
            return Set(WaitKind::Routine);
        }

    private:
        Awaiter Set(WaitKind kind, float seconds = 0) {
            wait.kind = kind;
            wait.seconds = seconds;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;  // empty: nothing to run
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace platform
