/*
 * Keeps the list of particle systems and, on each advance, steps those whose object is active in
 * the hierarchy, handing the scaled delta on unchanged.
 */
#include "platform/ParticleSimulation.h"

#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"

namespace platform {

void ParticleSimulation::Add(ParticleSystem& system) { systems_.Add(system); }

void ParticleSimulation::Remove(ParticleSystem& system) { systems_.Remove(system); }

void ParticleSimulation::Advance(float scaledDelta) {
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        ParticleSystem& system = systems_[i];
        if (system.gameObject().activeInHierarchy()) system.Simulate(scaledDelta);
    }
}

}  // namespace platform
