/*
 * Keeps a body on the engine's list from Awake to OnDestroy; each step adds velocity × step to its
 * position.
 */
#include "platform/Rigidbody.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace platform {

void Rigidbody::Awake() { Engine::Current().bodies().Add(*this); }

void Rigidbody::OnDestroy() {
    // Without a current engine there is no list to leave.
    if (Engine* engine = Engine::TryCurrent()) engine->bodies().Remove(*this);
}

void Rigidbody::Step(float step) {
    if (isKinematic) return;
    Transform& t = transform();
    t.SetPosition(t.position() + velocity * step);
}

}  // namespace platform
