#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Vector2.h"

namespace platform {
class EdgeCollider2D;
class GameObject;
}  // namespace platform

namespace gw {

// The electric maze: each child is a holder of nodes joined one to the next by
// electric lines. When the maze starts, every node but the last draws its line
// to the next one, and the holder's edge collider runs through all its nodes,
// so the lines hurt where they are drawn. It is laid out once.
class AirLavirint : public platform::Behaviour {
public:
    // An edge needs two ends.
    static constexpr std::size_t kFewestNodes = 2;

    std::vector<platform::Vector2> newVerticies;  // the holder being built: its nodes, in its own space
    platform::Ref<platform::EdgeCollider2D> col;
    platform::Ref<platform::GameObject> currentAirHolder;

    void Start() override;
};

}  // namespace gw
