#pragma once

#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Name.h"

namespace gwbench {

// Delayed calls by name: a repeating "Tick" and a one-shot "Pulse" that arms
// itself again each time it runs, the two ways the game keeps timers. Either
// is left off when its time is 0, so a benchmark can schedule calls itself.
class Ticker : public platform::Behaviour {
public:
    static inline const platform::Name kTick{"Tick"};
    static inline const platform::Name kPulse{"Pulse"};

    float tickRate = 0.0f;
    float pulseDelay = 0.0f;

    static void Methods(platform::MethodTable<Ticker>& table) {
        table.Add(kTick, &Ticker::Tick).Add(kPulse, &Ticker::Pulse);
    }

    void Start() override {
        if (tickRate > 0.0f) InvokeRepeating(kTick, tickRate, tickRate);
        if (pulseDelay > 0.0f) Invoke(kPulse, pulseDelay);
    }

    void Tick() { ++calls_; }
    void Pulse() {
        ++calls_;
        Invoke(kPulse, pulseDelay);
    }

    std::uint64_t calls() const { return calls_; }

private:
    std::uint64_t calls_ = 0;
};

}  // namespace gwbench
