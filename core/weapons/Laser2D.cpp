#include "core/weapons/Laser2D.h"

#include <cmath>

#include "core/TagsAndLayers.h"
#include "core/plane/PlaneManager.h"
#include "enemies/Enemy.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/Physics2D.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace gw {

namespace {

// A ray that starts inside a collider does not meet it, so stepping just past
// an entry point moves the ray on beyond that collider.
constexpr float kStepPast = 1.0e-3f;
// The plane's parts and the beam never make more than a few layers on the way up.
constexpr int kMostOwnHits = 16;

bool Within(const platform::Transform& object, const platform::Transform& root) {
    for (const platform::Transform* t = &object; t != nullptr; t = t->parent()) {
        if (t == &root) return true;
    }
    return false;
}

}  // namespace

int LaserDamageDue(float gameSeconds, float& owed) {
    if (!(gameSeconds > 0.0f)) return 0;
    owed += gameSeconds * Laser2D::kTicksPerSecond * Laser2D::kDamagePerTick;
    const float whole = std::floor(owed);
    owed -= whole;
    return static_cast<int>(whole);
}

void Laser2D::Start() {
    lr = GetComponent<platform::LineRenderer>();
    platform::LineRenderer* line = lr.Get();
    if (line == nullptr) return;
    line->startWidth = startWidth;
    line->endWidth = endWidth;
    line->SetPositionCount(2);
    line->SetPosition(0, {0.0f, 0.0f, z});
    line->SetPosition(1, {0.0f, kLineLength, z});
}

float Laser2D::RayLength() const {
    // Without a controller there is no play area: the beam reaches as far as it is drawn.
    const PlaneManager* plane = PlaneManager::Instance();
    if (plane == nullptr) return kLineLength;
    return plane->boundUp - transform().position().y + kReachAboveBounds;
}

bool Laser2D::IsOwn(const platform::GameObject& object) const {
    if (Within(object.transform(), transform())) return true;
    const PlaneManager* plane = PlaneManager::Instance();
    return plane != nullptr && Within(object.transform(), plane->transform());
}

platform::GameObject* Laser2D::FirstHitAbove() const {
    const platform::Vector3 at = transform().position();
    platform::Vector2 origin{at.x, at.y};
    float left = RayLength();
    for (int i = 0; i < kMostOwnHits && left > 0.0f; ++i) {
        const platform::RaycastHit2D hit = platform::Physics2D::Raycast(origin, platform::Vector2::up(), left);
        if (!hit) return nullptr;
        platform::GameObject& object = hit.collider->gameObject();
        if (!IsOwn(object)) return &object;
        origin = {hit.point.x, hit.point.y + kStepPast};
        left -= hit.distance + kStepPast;
    }
    return nullptr;
}

void Laser2D::Update() {
    platform::GameObject* target = FirstHitAbove();
    if (target != touching_.Get()) {
        touching_ = target;
        owed_ = 0.0f;
    }
    if (target != nullptr) Burn(*target);
}

void Laser2D::Burn(platform::GameObject& target) {
    if (!target.CompareTag(kTags.enemy)) return;
    Enemy* enemy = target.GetComponent<Enemy>();
    if (enemy == nullptr) return;
    const int damage = LaserDamageDue(platform::Time::deltaTime(), owed_);
    if (damage > 0) enemy->TakeDamage(damage);
}

}  // namespace gw
