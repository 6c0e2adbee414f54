#pragma once

#include <cstddef>

#include "platform/ComponentList.h"

namespace platform {

class ParticleSystem;

// Advances every particle system of the running game once a frame, in scaled
// game time, after the frame's updates and routines.
class ParticleSimulation {
public:
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    // Systems on inactive objects stand still.
    void Advance(float scaledDelta);
    std::size_t size() const { return systems_.size(); }

private:
    ComponentList<ParticleSystem> systems_;
};

}  // namespace platform
