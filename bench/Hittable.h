#pragma once

#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Name.h"

namespace gwbench {

// Answers the "Hit" message, as the game's enemies and the player do.
class Hittable : public platform::Behaviour {
public:
    static inline const platform::Name kHit{"Hit"};

    static void Methods(platform::MethodTable<Hittable>& table) { table.Add(kHit, &Hittable::Hit); }

    void Hit(float damage) {
        damageTaken_ += damage;
        ++hits_;
    }

    std::uint64_t hits() const { return hits_; }

private:
    double damageTaken_ = 0.0;
    std::uint64_t hits_ = 0;
};

}  // namespace gwbench
