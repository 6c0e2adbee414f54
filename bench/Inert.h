#pragma once

#include "platform/Behaviour.h"

namespace gwbench {

// A component with no callbacks and no named methods: the parts of an object
// that a message has to pass over before it reaches the one that answers.
class Inert : public platform::Behaviour {};

}  // namespace gwbench
