/*
 * Passes the banner clip's event on to LevelGenerator::CallBoss, unless DialogTovik::noTutorial is
 * false or there is no LevelGenerator instance.
 */
#include "bosses/SummonBossAnimEvent.h"

#include "bosses/DialogTovik.h"
#include "core/stage/LevelGenerator.h"

namespace gw {

void SummonBossAnimEvent::Methods(platform::MethodTable<SummonBossAnimEvent>& table) {
    table.Add("SummonBoss", &SummonBossAnimEvent::SummonBoss);
}

void SummonBossAnimEvent::SummonBoss() {
    if (!DialogTovik::noTutorial) return;
    if (LevelGenerator* builder = LevelGenerator::Instance()) builder->CallBoss();
}

}  // namespace gw
