#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"

namespace gw {

// On a star pick-up's holder: its clips call PlayIdle by an animation event
// when the arrival is over.
class StarIdle : public platform::Behaviour {
public:
    static constexpr const char* kIdleClip = "StarIdle";

    static void Methods(platform::MethodTable<StarIdle>& table);

    void PlayIdle();
};

}  // namespace gw
