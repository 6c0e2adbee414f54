/*
 * Start hands the object and its delay to the engine's destroy call.
 */
#include "core/effects/DestroyObject.h"

#include "platform/Engine.h"

namespace gw {

void DestroyObject::Start() { platform::Destroy(gameObject(), time); }

}  // namespace gw
