#pragma once

#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/Vector3.h"

namespace platform {

// A 3D box that touch rays hit (buttons and tap targets in the world).
class BoxCollider final : public Behaviour {
public:
    Vector3 center{};
    Vector3 size{1, 1, 1};

    BoxCollider() = default;
    // A copy is not in the ray list yet, whatever slot the original holds.
    BoxCollider(const BoxCollider& other) : Behaviour(other), center(other.center), size(other.size) {}

    void OnEnable() override;
    void OnDisable() override;

    std::int32_t listSlot = -1;
};

}  // namespace platform
