/*
 * Keeps 2D physics in step with the collider's life: enabling registers, disabling unregisters,
 * destroying forgets; without a current engine, nothing happens.
 */
#include "platform/Collider2D.h"

#include "platform/Engine.h"

namespace platform {

void Collider2D::OnEnable() {
    if (Engine* engine = Engine::TryCurrent()) engine->physics2D().Register(*this);
}

void Collider2D::OnDisable() {
    if (Engine* engine = Engine::TryCurrent()) engine->physics2D().Unregister(*this);
}

void Collider2D::OnDestroy() {
    if (Engine* engine = Engine::TryCurrent()) engine->physics2D().Forget(*this);
}

}  // namespace platform
