/*
 * Keeps a pair of planes and the line between them in step. Start finds the two planes, Update
 * moves them by who is still alive, and LateUpdate then reads their final positions for both line
 * renderers and the optional edge collider. Update and LateUpdate do nothing once either plane is
 * gone.
 */
#include "enemies/TeslaEnemy1.h"

#include <string>
#include <vector>

#include "enemies/Enemy.h"
#include "enemies/LineEnds.h"
#include "platform/EdgeCollider2D.h"
#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace gw {

using platform::GameObject;
using platform::Vector3;

namespace {

GameObject* PlaneUnder(const platform::Transform& pair, int child) {
    // Checked before GetChild, so a pair with fewer children yields null instead of an index out
    // of range.
    if (child >= pair.childCount()) return nullptr;
    static const std::string path = std::string(TeslaEnemy1::kPlaneHolder) + "/" + TeslaEnemy1::kPlane;
    platform::Transform* found = pair.GetChild(child).Find(path);
    return found != nullptr ? &found->gameObject() : nullptr;
}

// A plane is alive while its enemy has hit points left.
bool Alive(const GameObject& plane) {
    const auto* enemy = plane.GetComponent<Enemy>();
    // A plane without an Enemy counts as shot down.
    return enemy != nullptr && enemy->health > 0;
}

void PullToward(GameObject& wreck, const GameObject& survivor, float share) {
    platform::Transform& t = wreck.transform();
    // The share applies to the distance still left, so the pull slows as the wreck closes in: at
    // speed 1 and a 0.02 s frame it covers 2% of the gap.
    t.SetPosition(Vector3::Lerp(t.position(), survivor.transform().position(), share));
}

void DrawLine(GameObject& from, const GameObject& to) {
    if (auto* line = from.GetComponent<platform::LineRenderer>()) {
        SetLineEnds(*line, from.transform().position(), to.transform().position());
    }
}

}  // namespace

void TeslaEnemy1::Start() {
    FirstPlane = PlaneUnder(transform(), 0);
    SecondPlane = PlaneUnder(transform(), 1);
}

void TeslaEnemy1::Update() {
    GameObject* first = FirstPlane.Get();
    GameObject* second = SecondPlane.Get();
    if (first == nullptr || second == nullptr) return;
    const bool firstAlive = Alive(*first);
    const bool secondAlive = Alive(*second);
    const float share = speed * platform::Time::deltaTime();
    if (firstAlive && !secondAlive) {
        PullToward(*second, *first, share);
    } else if (secondAlive && !firstAlive) {
        PullToward(*first, *second, share);
    } else if (!firstAlive && !secondAlive) {
        // Both planes go to the same point, which also shrinks the line between them to nothing
        // when LateUpdate redraws it.
        first->transform().SetPosition(kParked);
        second->transform().SetPosition(kParked);
    }
    // Both alive: their clips place them.
}

void TeslaEnemy1::LateUpdate() {
    GameObject* first = FirstPlane.Get();
    GameObject* second = SecondPlane.Get();
    if (first == nullptr || second == nullptr) return;
    DrawLine(*first, *second);
    // Each plane has its own renderer, so the line is drawn once from either end.
    DrawLine(*second, *first);
    if (platform::EdgeCollider2D* edge = link.Get()) {
        const platform::Transform& space = edge->transform();
        // The collider takes its points in its own local space, so the world positions are
        // converted first.
        const Vector3 a = space.InverseTransformPoint(first->transform().position());
        const Vector3 b = space.InverseTransformPoint(second->transform().position());
        linkPoints_.assign({{a.x, a.y}, {b.x, b.y}});
        edge->SetPoints(linkPoints_);
    }
}

}  // namespace gw
