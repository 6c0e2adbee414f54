/*
 * Registers two switch-off methods by name, so a caller holding only the text can reach them; each
 * acts at once and keeps no state.
 */
#include "enemies/AnimEvents.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace gw {

void AnimEvents::Methods(platform::MethodTable<AnimEvents>& table) {
    table.Add(kDisableObject, &AnimEvents::DisableObject).Add(kDisableParentObject, &AnimEvents::DisableParentObject);
}

void AnimEvents::DisableObject() { gameObject().SetActive(false); }

void AnimEvents::DisableParentObject() {
    if (platform::Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
}

}  // namespace gw
