#pragma once

#include <span>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/ListSlot.h"
#include "platform/Particle.h"
#include "platform/Vector3.h"

namespace platform {

// A stream of particles, simulated deterministically in scaled game time (it
// stands still in pause). There is no emitter shape: every particle leaves the
// system's origin along `direction` at `startSpeed`, and lives
// `startLifetime` seconds unless a game rewrites it.
//
// Playing means emitting, or waiting for the last particles of a finished
// play to die. Stop ends emission at once and lets the live particles run
// out; Clear removes them. Switching the object off stops and clears it; back
// on, a play-on-awake system starts over.
class ParticleSystem final : public Behaviour {
public:
    float duration = 5.0f;  // of one play, when it does not loop
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor;
    Vector3 direction{0.0f, 1.0f, 0.0f};  // in the object's own space
    float emissionRate = 10.0f;           // particles per second of play
    int maxParticles = 1000;
    // Off: particles live in the object's space and follow it; on: they stay
    // where they were emitted in the world.
    bool simulateInWorldSpace = false;

    ListSlot listSlot;  // the engine's list of systems

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Does nothing while the system is playing.
    void Play();
    void Stop();
    void Clear();
    // Emits at once, playing or not, up to maxParticles.
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Playing or still showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    // Seconds into the current play (wrapping with the loop).
    float time() const { return time_; }

    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Copies as many live particles as fit into `out`; returns how many.
    int GetParticles(std::span<Particle> out) const;
    // Replaces the live particles; those with no lifetime left are dropped.
    void SetParticles(std::span<const Particle> particles);

    // One step of the simulation: live particles age and move, then the new
    // ones of the step are emitted (so a new particle keeps its initial
    // velocity until the next step). Called by the engine each frame.
    void Simulate(float deltaTime);

private:
    void EmitNow(int count);

    std::vector<Particle> particles_;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;  // the fraction of a particle owed by earlier steps
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace platform
