#pragma once

#include <cstddef>

#include "platform/ComponentList.h"

namespace platform {

class Rigidbody;
class Rigidbody2D;

// The rigid bodies of the running game and the fixed-rate steps that move
// them. Steps follow scaled game time: a frame runs as many steps of
// `fixedDeltaTime` as the game time gathered since the last one allows (none
// in pause, fewer in slow time), each step after the FixedUpdate of every
// component.
class BodySimulation {
public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f;

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);

    // The steps that `scaledDelta` more game time makes due.
    int DueSteps(float scaledDelta);
    // One step of every body on an active object.
    void Step();

    float fixedDeltaTime() const { return fixedDeltaTime_; }
    // Kept above 0.
    void SetFixedDeltaTime(float seconds);
    std::size_t size() const { return bodies3D_.size() + bodies2D_.size(); }

private:
    ComponentList<Rigidbody> bodies3D_;
    ComponentList<Rigidbody2D> bodies2D_;
    float fixedDeltaTime_ = kDefaultFixedDeltaTime;
    double gathered_ = 0.0;  // game time not yet stepped
};

}  // namespace platform
