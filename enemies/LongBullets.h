#pragma once

#include "platform/Behaviour.h"
#include "platform/Routine.h"

namespace gw {

// A row of long bullets hanging under an enemy, launched one after another
// while the shooter lives. Each child is one bullet; the child's first child
// holds the clip that launches it. Once the row has gone out the row leaves
// the shooter, so the bullets fly on after it is gone, and removes itself
// when the last clip is over.
class LongBullets : public platform::Behaviour {
public:
    static constexpr float kRemoveAfterClip = 0.5f;

    float timeBetweenSpawn = 0.35f;  // seconds of game time between two bullets

    void Start() override;

private:
    platform::Routine FireRow();
    // The shooter is the first child of the row's great-grandparent; a row
    // that does not sit that deep has none.
    bool ShooterAlive() const;
};

}  // namespace gw
