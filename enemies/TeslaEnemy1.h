#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace platform {
class EdgeCollider2D;
class GameObject;
}  // namespace platform

namespace gw {

// Two goblin planes joined by a tesla line. While both live they fly as their
// clips take them and the line runs between them; once one is shot down the
// wreck is pulled in toward the survivor, taking its end of the line along;
// once both are down they are parked far out of view, lines and all.
//
// Each plane carries its Enemy and a two-point line renderer. The lines are
// drawn late in the frame, after the clips have placed the planes. A template
// may add an edge collider (`link`) that follows the line, so it hurts where
// it shows.
class TeslaEnemy1 : public platform::Behaviour {
public:
    // Each plane is found at <holder>/<plane> below its child of the pair.
    static constexpr const char* kPlaneHolder = "AnimationHolder";
    static constexpr const char* kPlane = "EnemiePlane";
    // Out of every view.
    static constexpr platform::Vector3 kParked{555.0f, 555.0f, 555.0f};

    float speed = 1.0f;  // share of the way the wreck is pulled, per second
    platform::Ref<platform::GameObject> FirstPlane;   // under child 0
    platform::Ref<platform::GameObject> SecondPlane;  // under child 1
    platform::Ref<platform::EdgeCollider2D> link;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    std::vector<platform::Vector2> linkPoints_;  // kept, so the link is redrawn without allocating
};

}  // namespace gw
