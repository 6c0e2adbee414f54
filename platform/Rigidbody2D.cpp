/*
 * Gathers forces between steps, and each step turns them into velocity and then into movement
 * within the plane, leaving z as it was.
 */
#include "platform/Rigidbody2D.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"

namespace platform {

void Rigidbody2D::Awake() { Engine::Current().bodies().Add(*this); }

void Rigidbody2D::OnDestroy() {
    if (Engine* engine = Engine::TryCurrent()) engine->bodies().Remove(*this);
}

void Rigidbody2D::AddForce(Vector2 force) {
    force_.x += force.x;
    force_.y += force.y;
}

void Rigidbody2D::AddRelativeForce(Vector2 force) {
    // The turned force loses its z part here, as the body moves in x and y only.
    const Vector3 world = transform().TransformDirection(Vector3{force.x, force.y, 0.0f});
    AddForce({world.x, world.y});
}

void Rigidbody2D::Step(float step) {
    const Vector2 force = force_;
    // Emptied before the kinematic check, so forces do not pile up while the body is kinematic.
    force_ = {};
    if (isKinematic) return;
    if (mass > 0.0f) {
        // Force 10 on mass 2 over a 0.02 step adds 0.1 to the velocity.
        velocity.x += force.x / mass * step;
        velocity.y += force.y / mass * step;
    }
    Transform& t = transform();
    const Vector3 at = t.position();
    t.SetPosition({at.x + velocity.x * step, at.y + velocity.y * step, at.z});
}

}  // namespace platform
