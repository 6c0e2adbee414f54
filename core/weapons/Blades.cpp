/*
 * Runs one use of the blades as a chain of two routines. Activate resets the object and starts the
 * spread; when that ends it switches the orbit on and starts the retract, which waits out the
 * running time, stops the orbit and draws the blades in. Update turns the object only while
 * rotationActive is set. The routines are started by name, so they must be registered in Methods.
 */
#include "core/weapons/Blades.h"

#include <algorithm>

#include "core/plane/TovikPlane.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/Vector3.h"

namespace gw {

using platform::Vector3;

void Blades::Methods(platform::MethodTable<Blades>& table) {
    table.Add(kActivate, &Blades::Activate)
        .Add(kSpread, &Blades::SetStartPositionsOfBlades)
        .Add(kRetract, &Blades::DeactivateBlades);
}

void Blades::Start() { NumberOfChildren = transform().childCount(); }

void Blades::Update() {
    if (!rotationActive) return;
    transform().Rotate({0.0f, 0.0f, speedOfRotation * platform::Time::deltaTime()}, platform::Space::World);
}

void Blades::Activate() {
    // "Activate" comes right after the object is shown, before its Start:
    // count the blades here too.
    NumberOfChildren = transform().childCount();
    // Both routines move the same children, so one left over from the last use would pull against
    // the new spread and could switch rotationActive at the wrong time.
    StopRoutine(spread_);
    StopRoutine(retract_);
    rotationActive = false;
    transform().SetLocalRotation(platform::Quaternion::identity());
    spread_ = StartRoutine(platform::Name(kSpread));
}

// The smallest of the three counts keeps the index inside both the four targets and the children
// present now, even if some have gone since they were counted.
int Blades::MovedCount() const { return std::min({NumberOfChildren, transform().childCount(), kMovedBlades}); }

void Blades::MoveBlades(float f, bool spread) {
    const float d = spread ? diameterOfRotation : 0.0f;
    const Vector3 targets[kMovedBlades] = {{-d, 0.0f, 0.0f}, {0.0f, d, 0.0f}, {d, 0.0f, 0.0f}, {0.0f, -d, 0.0f}};
    for (int i = 0; i < MovedCount(); ++i) {
        platform::Transform& blade = transform().GetChild(i);
        // The lerp starts from where the blade is now, not from where the move began, so f is a
        // share of the distance left: at 0.5 the blade covers half the remaining way in that
        // frame.
        blade.SetLocalPosition(Vector3::Lerp(blade.localPosition(), targets[i], f));
    }
}

void Blades::PlayClips(bool play) {
    for (int i = 0; i < transform().childCount(); ++i) {
        auto* animation = transform().GetChild(i).gameObject().GetComponent<platform::Animation>();
        if (animation == nullptr) continue;
        if (play) {
            animation->Play();
        } else {
            animation->Stop();
        }
    }
}

platform::Routine Blades::SetStartPositionsOfBlades() {
    float t = 0.0f;
    while (t < duration) {
        PlayClips(true);
        MoveBlades(t / duration, true);
        co_await platform::NextFrame{};
        t += platform::Time::deltaTime();
    }
    rotationActive = true;
    retract_ = StartRoutine(platform::Name(kRetract));
}

platform::Routine Blades::DeactivateBlades() {
    co_await platform::Seconds{TovikPlane::bladesDuration};
    rotationActive = false;
    float t = 0.0f;
    while (t < duration) {
        PlayClips(false);
        MoveBlades(t / duration, false);
        co_await platform::NextFrame{};
        t += platform::Time::deltaTime();
    }
}

}  // namespace gw
