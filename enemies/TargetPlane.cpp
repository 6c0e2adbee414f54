#include "enemies/TargetPlane.h"

#include "core/plane/PlaneManager.h"
#include "enemies/TurnToward.h"
#include "platform/GameObject.h"

namespace gw {

void TargetPlane::Start() { thisGun = &gameObject(); }

void TargetPlane::Update() {
    // With no plane in the scene there is nothing to face.
    const PlaneManager* plane = PlaneManager::Instance();
    platform::GameObject* gun = thisGun.Get();
    if (plane == nullptr || gun == nullptr) return;
    TurnDownAxisToward(gun->transform(), plane->transform().position(), speedOfRotation);
}

}  // namespace gw
