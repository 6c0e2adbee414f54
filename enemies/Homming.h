#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace platform {
class GameObject;
}

namespace gw {

// A homing rocket: it turns its nose (its downward axis) toward the player's
// plane a few degrees a frame and flies where the nose points. A clip of the
// rocket starts its self-destruction; the plane cancels it when the rocket
// hits, and switches the steering off.
//
// The rocket's object carries this and an animation with "Death"; its child
// carries the trigger (tag "LongBullet", a name holding "Rocket") that the
// plane reacts to.
class Homming : public platform::Behaviour {
public:
    static constexpr const char* kDeathClip = "Death";
    static constexpr const char* kAutoDestruct = "AutoDestruct";
    static constexpr float kAutoDestructDelay = 2.5f;  // seconds of game time
    static constexpr float kStopAfterDeath = 0.2f;
    // The carrier (the rocket's grandparent) holds this many rocket slots.
    static constexpr int kCarrierSlots = 4;

    // Set when the rocket starts: the player's plane holder.
    platform::Ref<platform::GameObject> Target;
    float speedOfRotation = 3.0f;  // degrees per frame
    float speed = 3.0f;            // world units per second along the rocket's own down axis

    static void Methods(platform::MethodTable<Homming>& table);

    void Start() override;
    void Update() override;

    // Reached by the rocket's clip: explodes after a while, unless cancelled.
    platform::Routine AutoDestruct();
    // The plane's hit came first: the rocket will not explode by itself.
    void AvoidAutoDestruction();
    // Clip event: back to the carrier's slot, when a drawn slot is in use.
    void HommingRocketHelicopterPosition();
};

}  // namespace gw
