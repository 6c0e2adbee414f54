#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"

namespace content {

// Counts ticks by a repeating call, blinks its child from a routine, and moves
// on to the end scene after `ticksBeforeLeaving` ticks.
class DemoCountdown : public platform::Behaviour {
public:
    int ticksBeforeLeaving = 3;
    float tickRate = 1.0f;

    static void Methods(platform::MethodTable<DemoCountdown>& table);

    void Start() override;
    void Tick();
    platform::Routine Blink(float period);

    int ticks() const { return ticks_; }

private:
    int ticks_ = 0;
};

}  // namespace content
