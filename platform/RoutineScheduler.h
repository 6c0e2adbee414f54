#pragma once

#include <cstdint>
#include <vector>

#include "platform/Name.h"
#include "platform/Routine.h"

namespace platform {

class Behaviour;

// Runs the routines of all components. Each routine belongs to one component
// and is threaded on that component's list, so stopping a component's routines
// touches only its own.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first segment at once; `name` is set for routines started by name.
    RoutineHandle Start(Behaviour& owner, Routine routine, Name name, std::uint64_t frame);
    void Stop(RoutineHandle handle);
    void StopNamed(Behaviour& owner, Name name);
    void StopAll(Behaviour& owner);
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;

    // Resumes every routine whose wait is over; waits that began this frame are
    // looked at from the next frame on. A routine awaiting another resumes in
    // the frame that one ends.
    void Tick(std::uint64_t frame, float scaledDelta, float unscaledDelta);

    std::size_t liveCount() const { return live_; }

private:
    struct Slot {
        Routine::Handle handle;
        Behaviour* owner = nullptr;
        Name name;
        std::uint32_t generation = 1;
        std::int32_t prev = -1;
        std::int32_t next = -1;
        bool live = false;
        bool running = false;
        bool stopRequested = false;
    };

    bool Ready(Slot& slot, float scaledDelta, float unscaledDelta) const;
    void Resume(std::uint32_t index, std::uint64_t frame);
    void Free(std::uint32_t index);
    void RequestStop(std::uint32_t index);

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t live_ = 0;
    std::uint64_t ended_ = 0;  // routines ended so far; tells a pass that waiters may be free
};

}  // namespace platform
