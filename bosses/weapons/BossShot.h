#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"

namespace gw {

// A bullet of a boss weapon's copy: the plane's hit puts it out. The copy
// itself goes with its own lifetime.
class BossShot : public platform::Behaviour {
public:
    static constexpr const char* kResetBullet = "ResetBullet";  // what the plane sends every shot it takes

    static void Methods(platform::MethodTable<BossShot>& table);

    void ResetBullet();
};

}  // namespace gw
