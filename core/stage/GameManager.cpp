#include "core/stage/GameManager.h"

#include "platform/Input.h"
#include "platform/Mathf.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/Vector3.h"

namespace gw {

void GameManager::Awake() {
    statics_.values.instance.Set(this);
    // The strip waits behind the start circle until play starts.
    canMove = false;
    platform::Input::SetMultiTouchEnabled(false);
}

void GameManager::LateUpdate() {
    if (!canMove) return;
    // Along the rig's own up axis, after everything else has moved this frame.
    transform().Translate(platform::Vector3::up() * (speed * platform::Time::deltaTime()));
}

platform::RoutineHandle GameManager::EaseSpeedTo(float target) {
    StopRoutine(speedEasing_);
    speedEasing_ = StartRoutine(EaseSpeed(target));
    return speedEasing_;
}

platform::Routine GameManager::EaseSpeed(float target) {
    for (;;) {
        co_await platform::NextFrame{};
        if (speed == target) co_return;
        speed = platform::Mathf::MoveTowards(speed, target, kSpeedEaseStep);
    }
}

}  // namespace gw
