#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"

namespace gw {

// On a boss's animated child: the events of its arrival clip. Ready opens
// fire (the boss itself opens its first wave) and starts the boss music; the
// plane boss's arrival and movement sounds play only for a boss whose name
// says it is the plane.
class BossReady : public platform::Behaviour {
public:
    // The arrival clips' events.
    static constexpr const char* kReady = "Ready";
    static constexpr const char* kBossPlaneArrival = "BossPlaneArrival";
    static constexpr const char* kBossPlaneMovement = "BossPlaneMovement";
    static constexpr const char* kStopPlaneMovementSound = "StopPlaneMovementSound";
    static constexpr const char* kSenseiExplanation = "SenseiExplanation";

    static constexpr const char* kPlaneMark = "Plane";
    static constexpr const char* kSenseiHolder = "BossDialogHolder/AnimationHolder";
    static constexpr const char* kSenseiClip = "DialogArrivalSenseiShop";

    static void Methods(platform::MethodTable<BossReady>& table);

    void Ready();
    void BossPlaneArrival();
    void BossPlaneMovement();
    void StopPlaneMovementSound();
    // The instructor's explanation bubble.
    void SenseiExplanation();

private:
    platform::GameObject* Boss() const;
    bool OnThePlane() const;
};

}  // namespace gw
