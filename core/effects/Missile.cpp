/*
 * Start caches the rigid body, and each physics step first spends range on the distance flown,
 * then bends the velocity. Without a body the step is skipped; without a target the velocity is
 * not turned.
 */
#include "core/effects/Missile.h"

#include "core/effects/EffectRules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Mathf.h"
#include "platform/Rigidbody.h"
#include "platform/Time.h"

namespace gw {

void Missile::Start() { body_ = GetComponent<platform::Rigidbody>(); }

void Missile::FixedUpdate() {
    platform::Rigidbody* body = body_.Get();
    if (body == nullptr) return;
    const float step = platform::Time::fixedDeltaTime();
    // At 20 units a second, a step of 0.02 seconds takes 0.4 from the range.
    range -= body->velocity.magnitude() * step;
    // Removed at the end of the frame; this step still steers.
    if (range <= 0.0f) platform::Destroy(gameObject());
    if (const platform::GameObject* chased = target.Get()) {
        const platform::Vector3 way = chased->transform().position() - transform().position();
        body->velocity =
            effects::TurnVelocityToward(body->velocity, way, rotationRate * platform::Mathf::Deg2Rad * step);
        body->velocity.z = 0.0f;
    }
}

}  // namespace gw
