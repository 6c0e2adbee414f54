#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

// Awaitables of a routine.
struct NextFrame {};               // the next frame, whatever the time scale (also in pause)
struct Seconds { float seconds; };  // scaled game time; stands still in pause
struct RealSeconds { float seconds; };  // device time

// Checked once a frame: `co_await Until{[&] { return done; }};`. The predicate
// is kept inline (no allocation) and must be trivially destructible —
// capture by reference, pointer or Ref, not shared_ptr or strings: GCC 12
// destroys a temporary of a co_await expression twice.
template <class F>
struct Until {
    F predicate;
    static_assert(std::is_trivially_destructible_v<F>,
                  "an Until predicate captures by reference, pointer or Ref (see the comment on Until)");
};
template <class F>
Until(F) -> Until<F>;

// A predicate stored inline in a routine's wait.
class WaitPredicate {
public:
    static constexpr std::size_t kCapacity = 64;

    template <class F>
    void Set(const F& predicate) {
        static_assert(sizeof(F) <= kCapacity, "an Until predicate captures too much");
        static_assert(alignof(F) <= alignof(std::max_align_t));
        ::new (static_cast<void*>(storage_)) F(predicate);
        call_ = [](const void* stored) { return static_cast<bool>((*static_cast<const F*>(stored))()); };
    }
    bool operator()() const { return call_ == nullptr || call_(storage_); }

private:
    alignas(std::max_align_t) unsigned char storage_[kCapacity];
    bool (*call_)(const void*) = nullptr;
};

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
    WaitPredicate until;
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

        // Routine frames come from a pool, so starting routines every frame
        // (a flash, a fade) allocates nothing once the game has warmed up.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        struct Awaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(NextFrame) { return Set(WaitKind::NextFrame); }
        Awaiter await_transform(Seconds s) { return Set(WaitKind::Seconds, s.seconds); }
        Awaiter await_transform(RealSeconds s) { return Set(WaitKind::RealSeconds, s.seconds); }
        template <class F>
        Awaiter await_transform(const Until<F>& u) {
            wait.until.Set(u.predicate);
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
