#pragma once

#include "platform/Behaviour.h"

namespace gw {

// Marks a touching part of the wing guns' shots in the shot pool templates.
// Nothing reads it: the damage comes from the part's tag.
class WingGunDamage : public platform::Behaviour {};

}  // namespace gw
