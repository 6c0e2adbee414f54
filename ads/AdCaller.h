#pragma once

#include "platform/Behaviour.h"

namespace gw {

// The ad network a scene would prefer; nothing reads it and nothing is shown.
class AdCaller : public platform::Behaviour {
public:
    enum class Preference { none = 0, admob = 1, vidnet = 2, lovin = 3, iron = 4 };

    Preference preference = Preference::none;
};

}  // namespace gw
