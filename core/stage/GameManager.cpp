#include "core/stage/GameManager.h"

#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/Vector3.h"

namespace gw {

void GameManager::ResetStatics() {
    canMove = false;
    instance_.Reset();
}

void GameManager::Awake() {
    instance_.Set(this);
    // The strip waits behind the start circle until play starts.
    canMove = false;
    platform::Input::SetMultiTouchEnabled(false);
}

void GameManager::LateUpdate() {
    if (!canMove) return;
    // Along the rig's own up axis, after everything else has moved this frame.
    transform().Translate(platform::Vector3::up() * (speed * platform::Time::deltaTime()));
}

}  // namespace gw
