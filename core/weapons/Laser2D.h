#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace platform {
class GameObject;
class LineRenderer;
}  // namespace platform

namespace gw {

// A line-drawn laser beam that burns the first enemy straight above it: a ray
// from the beam up to a little above the play area.
class Laser2D : public platform::Behaviour {
public:
    // Damage per 1/60 s of game time while the beam rests on an enemy: the
    // rate does not change with the frame rate, slows with slow time and
    // stops in pause.
    static constexpr float kDamagePerTick = 100.0f;
    static constexpr float kTicksPerSecond = 60.0f;
    static constexpr float kLineLength = 40.0f;
    // Past the top of the play area.
    static constexpr float kReachAboveBounds = 5.0f;

    platform::Ref<platform::LineRenderer> lr;
    float z = -1.0f;
    float startWidth = 0.0f;
    float endWidth = 0.0f;

    void Start() override;
    void Update() override;

    // The object the beam rests on now (any object, enemy or not; none when
    // the ray meets nothing but the plane and the beam).
    platform::GameObject* touching() const { return touching_.Get(); }

private:
    float RayLength() const;
    // Is this part of the plane or of the beam itself?
    bool IsOwn(const platform::GameObject& object) const;
    platform::GameObject* FirstHitAbove() const;
    void Burn(platform::GameObject& target);

    platform::Ref<platform::GameObject> touching_;
    // Damage owed to the current target but not yet dealt in whole points.
    float owed_ = 0.0f;
};

// Whole damage points due for `gameSeconds` of burning at the laser's rate,
// with `owed` carrying the fraction from one frame to the next.
int LaserDamageDue(float gameSeconds, float& owed);

}  // namespace gw
