#pragma once

#include <deque>

namespace gw {

// Puts every static of the game back to its value at process start. Tests
// call it between cases so no state leaks from one to the next. It calls the
// ResetStatics of every class that keeps statics; a test fails when one is
// missing.
void ResetProcessState();

// The process-lifetime statics of one class, kept in one aggregate whose
// default member initialisers are the start values: a start value is written
// in one place, and a reset is one assignment of a fresh aggregate. The class
// offers each static under its own name as a reference into the aggregate:
//
//     struct BulletStatics {
//         int speed = 70;
//     };
//
//     class Bullet : public platform::Behaviour {
//         inline static ProcessStatics<BulletStatics> statics_{"Bullet"};
//
//     public:
//         static constexpr int& speed = statics_.values.speed;
//         static void ResetStatics() { statics_.Reset(); }
//     };
//
// A scene singleton's cache is such a static too and sits in the same
// aggregate.
template <class Values>
class ProcessStatics {
public:
    explicit ProcessStatics(const char* owner);

    Values values{};

    void Reset() {
        values = Values{};
        ++*resets_;
    }

private:
    int* resets_;
};

// Every ProcessStatics of the program makes itself known here when the
// program starts, with the number of times it has been reset since, so a test
// can tell a class that ResetProcessState leaves out.
struct ProcessStaticsEntry {
    const char* owner;
    int resets = 0;
};
// Never moves an entry: a deque keeps its elements in place as it grows.
std::deque<ProcessStaticsEntry>& ProcessStaticsRegistry();

template <class Values>
ProcessStatics<Values>::ProcessStatics(const char* owner)
    : resets_(&ProcessStaticsRegistry().emplace_back(ProcessStaticsEntry{.owner = owner}).resets) {}

}  // namespace gw
