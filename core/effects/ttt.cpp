/*
 * Start caches the 2D body, and Update skips the frame when either the body or the target is
 * missing.
 */
#include "core/effects/ttt.h"

#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"
#include "platform/Transform.h"
#include "platform/Vector2.h"

namespace gw {

void ttt::Start() { body_ = GetComponent<platform::Rigidbody2D>(); }

void ttt::Update() {
    platform::Rigidbody2D* body = body_.Get();
    const platform::GameObject* chased = Target.Get();
    if (body == nullptr || chased == nullptr) return;
    const platform::Vector3 to = chased->transform().position();
    const platform::Vector3 from = transform().position();
    // On the target itself it wants to stand still.
    const platform::Vector2 desired = platform::Vector2{to.x - from.x, to.y - from.y}.normalized() * MaxSpeed;
    // With a wanted velocity of (5, 0) and a present one of (3, 1) the push is (2, -1); it fades
    // to zero as the two meet.
    body->AddRelativeForce({desired.x - body->velocity.x, desired.y - body->velocity.y});
}

}  // namespace gw
