/*
 * Emits particles, moves them and lets them die, one step at a time. Awake enters the system in
 * the engine's simulation list and OnDestroy takes it out. Two flags steer a play: emitting_ lets
 * Simulate create particles, and playing_ outlasts it until the last particle has died. Emit and
 * Simulate both create particles through EmitNow, which holds the cap.
 */
#include "platform/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Mathf.h"

namespace platform {

void ParticleSystem::Awake() {
    // Enough for a usual stream; a bigger one grows once and keeps its room.
    particles_.reserve(static_cast<std::size_t>(std::clamp(maxParticles, 0, 64)));
    Engine::Current().particles().Add(*this);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::OnDestroy() {
    if (Engine* engine = Engine::TryCurrent()) engine->particles().Remove(*this);
}

void ParticleSystem::Play() {
    // This also covers the tail of a finished play, so restarting then needs a Stop first.
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    emitCarry_ = 0.0f;
}

void ParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) { EmitNow(count); }

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const std::size_t count = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), count, out.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    particles_.clear();
    for (const Particle& particle : particles) {
        if (static_cast<int>(particles_.size()) >= maxParticles) break;
        if (particle.remainingLifetime > 0.0f) particles_.push_back(particle);
    }
}

void ParticleSystem::EmitNow(int count) {
    if (count <= 0) return;
    const Transform& t = transform();
    const Vector3 origin = simulateInWorldSpace ? t.position() : Vector3::zero();
    const Vector3 heading = simulateInWorldSpace ? t.TransformDirection(direction) : direction;
    // Normalized, so the length of `direction` has no effect on the speed.
    const Vector3 velocity = heading.normalized() * startSpeed;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        particles_.push_back({origin, velocity, startLifetime, startLifetime, startSize, startColor});
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    // Written as a negation so that a NaN step is turned away along with zero and negative ones.
    if (!(deltaTime > 0.0f)) return;
    std::erase_if(particles_, [deltaTime](Particle& p) {
        p.remainingLifetime -= deltaTime;
        if (p.remainingLifetime <= 0.0f) return true;
        p.position += p.velocity * deltaTime;
        return false;
    });

    if (emitting_) {
        // A play that ends inside this step emits only for the part before its end.
        const float span = loop ? deltaTime : std::clamp(duration - time_, 0.0f, deltaTime);
        // At 10 per second a step of 0.25 s owes 2.5: two are emitted and 0.5 is carried, so the
        // next such step emits three.
        emitCarry_ += emissionRate * span;
        const float whole = std::floor(emitCarry_);
        emitCarry_ -= whole;
        EmitNow(static_cast<int>(whole));
        time_ += deltaTime;
        if (loop) {
            time_ = Mathf::Repeat(time_, duration);
        } else if (time_ >= duration) {
            time_ = duration;
            emitting_ = false;
        }
    }
    // Checked after the emission, so particles born in this last step still keep the play alive.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace platform
