/*
 * Settles which copy of a service survives: with no other live instance the object is kept,
 * otherwise it is destroyed.
 */
#include "core/KeptAcrossLoads.h"

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace gw {

bool KeepFirstAcrossLoads(platform::Behaviour& self, const platform::Behaviour* live) {
    if (live != nullptr && live != &self) {
        platform::Destroy(self.gameObject());
        return false;
    }
    platform::DontDestroyOnLoad(self.gameObject());
    return true;
}

}  // namespace gw
