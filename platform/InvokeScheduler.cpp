/*
 * Keeps delayed method calls in a heap ordered by due time, then by the order they were added. Run
 * pops the due ones, resolves each target by id and calls its method by name. Cancel only marks
 * entries, and Run drops the marked ones as it pops them. Calls added during a Run that are
 * already due wait in deferred_ until it ends.
 */
#include "platform/InvokeScheduler.h"

#include <algorithm>
#include <string>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ObjectRegistry.h"

namespace platform {

InvokeScheduler::InvokeScheduler() {
    heap_.reserve(256);
    deferred_.reserve(64);
}

void InvokeScheduler::Push(const Entry& entry) {
    heap_.push_back(entry);
    // The standard heap keeps its largest element in front; comparing with Later makes that the
    // earliest call.
    std::push_heap(heap_.begin(), heap_.end(), Later{});
}

void InvokeScheduler::Add(const Behaviour& target, Name method, double due, float rate, bool repeating) {
    // Written as a negation so that a NaN rate is caught too.
    if (repeating && !(rate > 0.0f)) {
        // A zero rate would repeat forever within one frame.
        Log::Warning("InvokeRepeating of " + method.str() + " with a rate of 0 or less runs once");
        repeating = false;
    }
    Push({due, nextOrder_++, target.id(), method, rate, repeating, false});
}

// The calls held back for the next frame (deferred_) are as pending as the rest.
void InvokeScheduler::Cancel(const Behaviour& target) {
    for (auto* list : {&heap_, &deferred_}) {
        for (Entry& entry : *list) {
            // Marked rather than erased, since taking an entry out of the middle would break the
            // heap order.
            if (entry.target == target.id()) entry.cancelled = true;
        }
    }
}

void InvokeScheduler::Cancel(const Behaviour& target, Name method) {
    for (auto* list : {&heap_, &deferred_}) {
        for (Entry& entry : *list) {
            if (entry.target == target.id() && entry.method == method) entry.cancelled = true;
        }
    }
}

bool InvokeScheduler::IsInvoking(const Behaviour& target) const {
    auto pending = [&](const Entry& e) { return !e.cancelled && e.target == target.id(); };
    return std::any_of(heap_.begin(), heap_.end(), pending) || std::any_of(deferred_.begin(), deferred_.end(), pending);
}

bool InvokeScheduler::IsInvoking(const Behaviour& target, Name method) const {
    auto pending = [&](const Entry& e) { return !e.cancelled && e.target == target.id() && e.method == method; };
    return std::any_of(heap_.begin(), heap_.end(), pending) || std::any_of(deferred_.begin(), deferred_.end(), pending);
}

void InvokeScheduler::Run(double now) {
    // With nextOrder_ at 7, calls numbered 0 to 6 may run now, and those from 7 on wait.
    const std::uint64_t firstNew = nextOrder_;
    ObjectRegistry* registry = ObjectRegistry::Current();
    while (!heap_.empty() && heap_.front().due <= now) {
        std::pop_heap(heap_.begin(), heap_.end(), Later{});
        // Copied out, because the pushes below and the called method may make the heap reallocate.
        Entry entry = heap_.back();
        heap_.pop_back();
        if (entry.cancelled) continue;
        if (entry.order >= firstNew) {
            // Taken off the heap so the loop can end: a method that schedules itself with no delay
            // would otherwise run forever here.
            deferred_.push_back(entry);
            continue;
        }
        auto* target = registry != nullptr ? static_cast<Behaviour*>(registry->Resolve(entry.target)) : nullptr;
        if (target == nullptr) continue;  // destroyed: the call dies with it
        if (entry.repeating) {
            // The next occurrence is queued before the call so that the method may
            // cancel it; it keeps its order, so a rate shorter than the frame
            // catches up within the frame.
            Entry next = entry;
            // Counts from the due time, not from `now`: due at 1.0 with a rate of 0.5, a call runs
            // for 1.0, 1.5 and 2.0 when `now` is 2.1.
            next.due += entry.rate;
            Push(next);
        }
        Routine routine;
        const CallResult result = target->type().call(*target, entry.method, {}, &routine);
        if (result == CallResult::NotFound || result == CallResult::WrongArgument) {
            Log::Error("Invoke: " + target->type().name + " on \"" + target->gameObject().name +
                       "\" has no method " + entry.method.str() + "()");
        } else if (result == CallResult::StartedRoutine) {
            target->StartRoutine(std::move(routine));
        }
    }
    // Entries go back with their order and any cancel mark. The next Run's firstNew is above their
    // numbers, so they can run then.
    for (const Entry& entry : deferred_) Push(entry);
    deferred_.clear();
}

}  // namespace platform

