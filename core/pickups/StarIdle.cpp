/*
 * Registers PlayIdle by name so a clip's event can reach it; without an Animation component the
 * call does nothing.
 */
#include "core/pickups/StarIdle.h"

#include "platform/Animation.h"
#include "platform/GameObject.h"

namespace gw {

void StarIdle::Methods(platform::MethodTable<StarIdle>& table) { table.Add("PlayIdle", &StarIdle::PlayIdle); }

void StarIdle::PlayIdle() {
    if (auto* animation = GetComponent<platform::Animation>()) animation->Play(kIdleClip);
}

}  // namespace gw
