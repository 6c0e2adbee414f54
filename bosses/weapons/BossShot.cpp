/*
 * Registers ResetBullet by name; the call switches the bullet's object off without destroying it.
 */
#include "bosses/weapons/BossShot.h"

#include "platform/GameObject.h"

namespace gw {

void BossShot::Methods(platform::MethodTable<BossShot>& table) { table.Add(kResetBullet, &BossShot::ResetBullet); }

void BossShot::ResetBullet() { gameObject().SetActive(false); }

}  // namespace gw
