#include "enemies/EnemySpawn.h"

#include <vector>

#include "core/stage/GameManager.h"
#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/Vector3.h"

namespace gw {

using platform::Animation;
using platform::GameObject;
using platform::Ref;

namespace {

Animation* FlightOf(const GameObject& member) {
    const platform::Transform& transform = member.transform();
    if (transform.childCount() == 0) return nullptr;
    return transform.GetChild(0).gameObject().GetComponent<Animation>();
}

}  // namespace

void EnemySpawn::Start() { StartRoutine(Spawn()); }

void EnemySpawn::Update() {
    if (!GameManager::canMove) return;
    const GameManager* rig = GameManager::Instance();
    if (rig == nullptr) return;
    transform().Translate(platform::Vector3::up() * (rig->speed * platform::Time::deltaTime()));
}

platform::Routine EnemySpawn::Spawn() {
    // The members as they are now, held by handle: one shot down and removed
    // early must not shift the others out of their turn.
    std::vector<Ref<GameObject>> members;
    members.reserve(static_cast<std::size_t>(transform().childCount()));
    for (platform::Transform* child : transform().children()) members.emplace_back(&child->gameObject());

    float firstPathLength = 0.0f;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (GameObject* member = members[i].Get()) {
            if (Animation* flight = FlightOf(*member)) {
                flight->Play();
                if (i == 0 && flight->clip() != nullptr) firstPathLength = flight->clip()->length();
            }
        }
        co_await platform::Seconds{timeBetweenSpawn};
    }

    // Member 0's path sets the wave's end, for every member alike; an empty
    // wave just lingers and goes.
    co_await platform::Seconds{firstPathLength + kLinger};
    platform::Destroy(gameObject());
}

}  // namespace gw
