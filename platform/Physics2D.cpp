/*
 * Holds no state of its own: rays go to the current engine's 2D world, and the calls about ignored
 * layer pairs go to that engine's layer table.
 */
#include "platform/Physics2D.h"

#include "platform/Engine.h"

namespace platform {

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask) {
    return Engine::Current().physics2D().Raycast(origin, direction, distance, layerMask);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    Engine::Current().layers().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    return Engine::Current().layers().GetIgnoreLayerCollision(layerA, layerB);
}

}  // namespace platform
