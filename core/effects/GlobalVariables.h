#pragma once

#include "platform/Behaviour.h"

namespace gw {

// A marker some scenes carry; it does nothing.
class GlobalVariables : public platform::Behaviour {};

}  // namespace gw
