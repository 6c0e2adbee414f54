#pragma once

#include <cstdint>
#include <vector>

#include "platform/Name.h"
#include "platform/ObjectId.h"

namespace platform {

class Behaviour;

// Delayed and repeating calls by method name, due in scaled game time. A due
// call runs even if its object was switched off; it dies with its component.
class InvokeScheduler {
public:
    InvokeScheduler();

    void Add(const Behaviour& target, Name method, double due, float rate, bool repeating);
    void Cancel(const Behaviour& target);
    void Cancel(const Behaviour& target, Name method);
    bool IsInvoking(const Behaviour& target) const;
    bool IsInvoking(const Behaviour& target, Name method) const;
    void Clear() {
        heap_.clear();
        deferred_.clear();
    }

    // Runs every call due at `now`, earliest first; a repeating call falls due
    // again at first + k × rate, so it never drifts. Calls made while running
    // wait for the next frame.
    void Run(double now);

    std::size_t pendingCount() const { return heap_.size(); }

private:
    struct Entry {
        double due;
        std::uint64_t order;
        ObjectId target;
        Name method;
        float rate;
        bool repeating;
        bool cancelled;
    };
    // A function object rather than a function pointer, so the heap's
    // comparisons inline.
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.due > b.due || (a.due == b.due && a.order > b.order);
        }
    };
    void Push(const Entry& entry);

    std::vector<Entry> heap_;
    std::vector<Entry> deferred_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace platform
