/*
 * Steers a rocket toward the plane holder every frame, then moves it along its own down axis.
 * Methods registered by name let a delayed explosion be started or cancelled from outside. Start
 * finds the target that Update steers by, and the explosion routine ends by disabling the
 * component.
 */
#include "enemies/Homming.h"

#include "core/plane/TovikPlane.h"
#include "core/sound/SoundManager.h"
#include "enemies/TurnToward.h"
#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/Vector3.h"

namespace gw {

using platform::Vector3;

void Homming::Methods(platform::MethodTable<Homming>& table) {
    table.Add(kAutoDestruct, &Homming::AutoDestruct)
        .Add("AvoidAutoDestruction", &Homming::AvoidAutoDestruction)
        .Add("HommingRocketHelicopterPosition", &Homming::HommingRocketHelicopterPosition);
}

void Homming::Start() { Target = platform::GameObject::Find(TovikPlane::kHolderObject); }

void Homming::Update() {
    platform::Transform& self = transform();
    // Without a plane to chase the rocket flies on as it points.
    if (const platform::GameObject* target = Target.Get()) {
        TurnDownAxisToward(self, target->transform().position(), speedOfRotation);
    }
    // The turn comes first, so this step already follows the new heading. At speed 3 a frame of
    // 0.02 s moves the rocket 0.06 units.
    self.Translate(Vector3{0.0f, -1.0f, 0.0f} * (platform::Time::deltaTime() * speed));
}

platform::Routine Homming::AutoDestruct() {
    co_await platform::Seconds{kAutoDestructDelay};
    if (auto* animation = GetComponent<platform::Animation>()) animation->Play(kDeathClip);
    SoundManager::Call(&SoundManager::Play_EnemyPlaneExplode);
    co_await platform::Seconds{kStopAfterDeath};
    SetEnabled(false);
}

// Stops the routine by the same name constant that Methods registers it under.
void Homming::AvoidAutoDestruction() { StopRoutine(kAutoDestruct); }

void Homming::HommingRocketHelicopterPosition() {
    platform::Transform* parent = transform().parent();
    const platform::Transform* carrier = parent != nullptr ? parent->parent() : nullptr;
    if (carrier == nullptr) return;
    const int slot = platform::Random::Range(0, kCarrierSlots);
    // A carrier with fewer slots than drawn leaves the rocket where it is.
    if (slot >= carrier->childCount()) return;
    // The drawn slot decides only whether to move: the rocket's parent goes to its own local
    // origin, whichever slot was drawn.
    if (carrier->GetChild(slot).gameObject().activeSelf()) parent->SetLocalPosition(Vector3{});
}

}  // namespace gw
