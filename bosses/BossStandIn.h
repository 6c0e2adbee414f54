#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Routine.h"

namespace gw {

// Stands in for the boss controllers on the boss templates until the bosses
// land; the boss step replaces it with the plane, ship and tank controllers.
// It answers the stage flow's hand-shake the way a boss does, rides above the
// camera once placed, and can be told to die, so a stage can be cleared and
// the run moved on to the next stage.
class BossStandIn : public platform::Behaviour {
public:
    static constexpr float kArrivalWait = 1.0f;    // game seconds after "AdjustSpeed" before the easing
    static constexpr float kSpeedStep = 0.2f;      // scroll change per frame while easing
    static constexpr float kHandBackDelay = 0.5f;  // game seconds from the stage clear to the tear-down

    // Set by the template.
    int availableTerrainType = -1;  // the terrain kind it fights over; -1 any
    float bgMovingSpeed = 4.0f;     // the scroll speed it fights at
    float deathTime = 1.0f;         // game seconds from Die to the stage clear

    int cameraOffsetY = 0;
    bool bossCanMove = false;  // holds its height above the camera

    static void Methods(platform::MethodTable<BossStandIn>& table);

    void Update() override;

    // The hand-shake.
    void GetAvailableTerrainType();
    void AdjustSpeed();
    void SetCameraOffsetY();
    // The boss is beaten: the stage clear, then the stage change. Once.
    void Die();

    bool dying() const { return dying_; }

private:
    platform::Routine AdjustCameraSpeedForBoss();
    platform::Routine DeathSequence();

    bool dying_ = false;
};

}  // namespace gw
