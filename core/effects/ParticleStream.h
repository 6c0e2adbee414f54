#pragma once

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/effects/EffectRules.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Particle.h"
#include "platform/ParticleSystem.h"
#include "platform/Quaternion.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace gw {

// A stream of particles that runs from its emitter to a target: each particle
// lives exactly as long as it takes to get there and, from its first frame
// on, flies straight at where the target now is, so the stream bends when the
// target moves. The particle system sits on the stream's own object.
//
// The two streams differ only in where the target comes from; `Traits` says:
//     static constexpr bool kTargetIsNextSibling;  // found at start, else set in the scene
template <class Traits>
class ParticleStream : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> FinishObject;
    float speed = 10.0f;          // world units per second
    std::vector<platform::Particle> p;  // the live particles, read and written back each frame

    void Start() override {
        if constexpr (Traits::kTargetIsNextSibling) FinishObject = NextSibling();
        const platform::GameObject* finish = FinishObject.Get();
        auto* system = GetComponent<platform::ParticleSystem>();
        if (finish == nullptr || system == nullptr) return;
        const platform::Vector3 from = transform().position();
        const platform::Vector3 to = finish->transform().position();
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        // A speed of 0, or a target where the emitter is, leaves the system's
        // own lifetime: the stream then runs as the system alone makes it.
        if (const std::optional<float> lifetime = effects::StreamLifetime(std::sqrt(dx * dx + dy * dy), speed)) {
            system->startLifetime = *lifetime;
        }
    }

    void Update() override {
        const platform::GameObject* finish = FinishObject.Get();
        auto* system = GetComponent<platform::ParticleSystem>();
        if (finish == nullptr || system == nullptr) return;
        const std::size_t live = static_cast<std::size_t>(system->particleCount());
        // Grows once to the stream's busiest, then never allocates again.
        if (p.size() < live + 1) p.resize(live + 1);
        const int count = system->GetParticles(p);

        platform::Vector3 way = finish->transform().position() - transform().position();
        // Particles that follow their emitter move in its space.
        if (!system->simulateInWorldSpace) way = platform::Quaternion::Inverse(transform().rotation()) * way;
        for (int i = 0; i < count; ++i) {
            platform::Particle& particle = p[static_cast<std::size_t>(i)];
            // A particle emitted this frame keeps its own velocity until the next.
            if (particle.remainingLifetime < particle.startLifetime && particle.startLifetime > 0.0f) {
                particle.velocity = way / particle.startLifetime;
            }
        }
        system->SetParticles(std::span<const platform::Particle>(p.data(), static_cast<std::size_t>(count)));
    }

private:
    // The child of the parent named like this object with its last digit one up.
    platform::GameObject* NextSibling() const {
        const std::optional<std::string> name = effects::NextNumberedName(gameObject().name);
        const platform::Transform* parent = transform().parent();
        if (name && parent != nullptr) {
            for (platform::Transform* sibling : parent->children()) {
                if (sibling->gameObject().name == *name) return &sibling->gameObject();
            }
        }
        platform::Log::Warning("particle stream \"" + gameObject().name + "\" finds no next sibling to run to");
        return nullptr;
    }
};

struct ParticleFollowTraits {
    static constexpr bool kTargetIsNextSibling = true;
};

struct ParticleFollowPublicTargetTraits {
    static constexpr bool kTargetIsNextSibling = false;
};

}  // namespace gw
