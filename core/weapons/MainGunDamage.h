#pragma once

#include "platform/Behaviour.h"

namespace gw {

// Marks a touching part of the main gun's shots in the shot pool templates.
// Nothing reads it: the damage comes from the part's tag.
class MainGunDamage : public platform::Behaviour {};

}  // namespace gw
