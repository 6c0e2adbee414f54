#pragma once

#include <optional>

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace platform {
class Camera;
}

namespace gw {

// A pooled enemy bullet. It waits in its pool until a gun arms it, is
// launched on its next frame from the point the gun gave, flies straight down
// or toward where the player's plane was at launch, and goes back to its pool
// when it leaves the view or is told to ("ResetBullet").
//
// States: waiting (available, not initialized), armed (available and
// initialized), flying (not available).
class EnemyBullet : public platform::Behaviour {
public:
    static constexpr const char* kResetBullet = "ResetBullet";
    // The aim point sits this far in front of the plane in depth.
    static constexpr float kAimDepthOffset = -15.0f;
    // A flying bullet this far outside the view in any direction has missed
    // for good; it returns even if it was never seen (launched from an enemy
    // at the very edge of the view), so the pool never drains.
    static constexpr float kLostMargin = 12.0f;

    bool available = true;
    bool initialized = false;
    int speed = 10;  // units per second of game time
    bool FireStraight = true;
    float startTime = 0.0f;
    platform::Vector3 targetPosition{};
    platform::Vector3 endPosition{};
    // Where the next launch starts (x and y); the gun that arms the bullet writes it.
    platform::Vector3 enemyPosition{};
    platform::Vector3 directionVector{};
    float distance = 0.0f;

    static void Methods(platform::MethodTable<EnemyBullet>& table);

    void Update() override;
    void OnBecameInvisible() override;

    // Back to the pool; nothing for a bullet that is not flying.
    void ResetBullet();

    bool flying() const { return !available; }

private:
    void Launch();
    bool LostOutsideView();

    // The flight of this launch is straight down: set in the template, or an
    // aim that could not be taken.
    bool straightFlight_ = true;
    platform::Ref<platform::Camera> camera_;
};

// ---------------------------------------------------------------------------
// Rules of the bullet's flight, free of any scene.

// The aimed flight's direction from `from` toward `target`: the unit vector,
// its x and y divided by the distance between the unit vectors of the two
// points (which leaves the screen-plane share of the speed alone when both lie
// at one depth). nullopt when it cannot be computed: the points coincide, lie
// on one ray from the origin, or the result is not finite; such a bullet
// flies straight down instead. `distanceOut` receives that divisor.
std::optional<platform::Vector3> AimedDirection(platform::Vector3 from, platform::Vector3 target,
                                                float* distanceOut = nullptr);

// Is a point more than `margin` outside the rectangle [viewMin, viewMax]?
bool FarOutsideView(platform::Vector2 point, platform::Vector2 viewMin, platform::Vector2 viewMax, float margin);

}  // namespace gw
