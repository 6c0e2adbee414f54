/*
 * Keeps routines in reusable slots, each linked into its owner's list, and hands out index and
 * generation pairs as handles. Start runs the first segment through Resume; later Tick asks Ready
 * about each waiting slot and resumes those whose wait is over. Resume and RequestStop both end a
 * routine through Free, which makes old handles outdated and counts the ending, so that Tick knows
 * to look again at routines awaiting others.
 */
#include "platform/RoutineScheduler.h"

#include "platform/Behaviour.h"

namespace platform {

RoutineScheduler::RoutineScheduler() { slots_.reserve(256); }

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine, Name name, std::uint64_t frame) {
    if (!routine.valid()) return {};
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.handle = routine.Release();
    slot.owner = &owner;
    slot.name = name;
    slot.live = true;
    slot.running = false;
    slot.stopRequested = false;
    slot.prev = -1;
    // New routines go to the head of the owner's list, so the list runs from newest to oldest.
    slot.next = owner.firstRoutine_;
    if (slot.next >= 0) slots_[static_cast<std::uint32_t>(slot.next)].prev = static_cast<std::int32_t>(index);
    owner.firstRoutine_ = static_cast<std::int32_t>(index);
    ++live_;
    // Taken before the first segment runs: a routine that ends within it is freed at once, and
    // this handle then rightly reads as finished.
    const RoutineHandle handle{index, slot.generation};
    Resume(index, frame);
    return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle || handle.index >= slots_.size()) return false;
    const Slot& slot = slots_[handle.index];
    return slot.live && slot.generation == handle.generation && !slot.stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (IsRunning(handle)) RequestStop(handle.index);
}

void RoutineScheduler::StopNamed(Behaviour& owner, Name name) {
    for (std::int32_t i = owner.firstRoutine_; i >= 0;) {
        // Read before the stop, because Free resets the slot's links to -1.
        const std::int32_t next = slots_[static_cast<std::uint32_t>(i)].next;
        if (slots_[static_cast<std::uint32_t>(i)].name == name) RequestStop(static_cast<std::uint32_t>(i));
        i = next;
    }
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    for (std::int32_t i = owner.firstRoutine_; i >= 0;) {
        const std::int32_t next = slots_[static_cast<std::uint32_t>(i)].next;
        RequestStop(static_cast<std::uint32_t>(i));
        i = next;
    }
}

void RoutineScheduler::StopEverything() {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].live) RequestStop(i);
    }
}

void RoutineScheduler::RequestStop(std::uint32_t index) {
    Slot& slot = slots_[index];
    if (!slot.live) return;
    // A routine that stops itself (or its own object) is ended once it yields.
    if (slot.running) {
        // IsRunning is false from here on, but the slot stays taken until Resume gets control back
        // and frees it.
        slot.stopRequested = true;
        return;
    }
    Free(index);
}

// Advances the timed waits as it checks them, so it may be called only once per slot and frame. A
// wait of 0.05 seconds with deltas of 0.02 is over at the third call, at 0.06.
bool RoutineScheduler::Ready(Slot& slot, float scaledDelta, float unscaledDelta) const {
    RoutineWait& wait = slot.handle.promise().wait;
    switch (wait.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds:
            wait.elapsed += scaledDelta;
            return wait.elapsed >= wait.seconds;
        case WaitKind::RealSeconds:
            wait.elapsed += unscaledDelta;
            return wait.elapsed >= wait.seconds;
        case WaitKind::Until: return wait.until();
        // An empty or outdated handle counts as ended, so awaiting one lasts only until the next
        // frame.
        case WaitKind::Routine: return !IsRunning(wait.routine);
    }
    return true;
}

void RoutineScheduler::Tick(std::uint64_t frame, float scaledDelta, float unscaledDelta) {
    // Routines started during this pass run their first segment at once and
    // are not looked at again before the next frame.
    const std::size_t count = slots_.size();
    const std::uint64_t endedBefore = ended_;
    for (std::uint32_t i = 0; i < count; ++i) {
        Slot& slot = slots_[i];
        if (!slot.live || slot.running || slot.stopRequested) continue;
        // Also holds back a routine started during this pass in a freed slot further on, which the
        // loop still reaches.
        if (slot.handle.promise().wait.sinceFrame >= frame) continue;
        if (Ready(slot, scaledDelta, unscaledDelta)) Resume(i, frame);
    }
    // A routine awaiting another resumes in the frame that one ends, whether it
    // was looked at before or after it in the pass; waiters of waiters follow.
    for (std::uint64_t seen = endedBefore; seen != ended_;) {
        // Noted before the round, so a waiter that ends during it brings another round. If C
        // awaits B and B awaits A, all three can end in one frame; a round that ends nothing is
        // the last.
        seen = ended_;
        for (std::uint32_t i = 0; i < count; ++i) {
            Slot& slot = slots_[i];
            if (!slot.live || slot.running || slot.stopRequested) continue;
            const RoutineWait& wait = slot.handle.promise().wait;
            if (wait.kind != WaitKind::Routine || wait.sinceFrame >= frame) continue;
            if (!IsRunning(wait.routine)) Resume(i, frame);
        }
    }
}

void RoutineScheduler::Resume(std::uint32_t index, std::uint64_t frame) {
    Routine::Handle handle = slots_[index].handle;
    // While this is set, RequestStop only leaves a request, so the coroutine's frame is not
    // destroyed while its code is running.
    slots_[index].running = true;
    handle.resume();
    // The slot table may have grown while the routine ran: index again.
    Slot& slot = slots_[index];
    slot.running = false;
    if (handle.done() || slot.stopRequested) {
        Free(index);
        return;
    }
    RoutineWait& wait = handle.promise().wait;
    // The co_await has set the kind and length of the wait; the frame stamp keeps this frame's
    // delta from counting towards it.
    wait.sinceFrame = frame;
    wait.elapsed = 0;
}

// Unlinks the slot from its neighbours, or from the owner when it heads the list, and returns it
// for reuse.
void RoutineScheduler::Free(std::uint32_t index) {
    Slot& slot = slots_[index];
    if (slot.prev >= 0) {
        slots_[static_cast<std::uint32_t>(slot.prev)].next = slot.next;
    } else if (slot.owner != nullptr) {
        slot.owner->firstRoutine_ = slot.next;
    }
    if (slot.next >= 0) slots_[static_cast<std::uint32_t>(slot.next)].prev = slot.prev;
    Routine::Handle handle = slot.handle;
    slot.handle = {};
    slot.owner = nullptr;
    slot.live = false;
    slot.stopRequested = false;
    slot.prev = slot.next = -1;
    ++slot.generation;
    // Generation 0 marks an empty handle, so a counter that wraps round skips it.
    if (slot.generation == 0) slot.generation = 1;
    free_.push_back(index);
    --live_;
    ++ended_;
    // Destroyed last: the routine's locals may call back into the engine.
    if (handle) handle.destroy();
}

}  // namespace platform
