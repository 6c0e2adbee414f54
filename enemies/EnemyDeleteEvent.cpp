/*
 * Registers DeleteThisObject in the method table under its name, so that it can be called by that
 * name.
 */
#include "enemies/EnemyDeleteEvent.h"

#include "platform/Engine.h"

namespace gw {

void EnemyDeleteEvent::Methods(platform::MethodTable<EnemyDeleteEvent>& table) {
    table.Add(kDeleteThisObject, &EnemyDeleteEvent::DeleteThisObject);
}

void EnemyDeleteEvent::DeleteThisObject() { platform::Destroy(gameObject()); }

}  // namespace gw
