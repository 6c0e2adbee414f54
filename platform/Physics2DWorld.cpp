#include "platform/Physics2DWorld.h"

#include <box2d/b2_collision.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/ObjectRegistry.h"
#include "platform/Physics2DBounds.h"
#include "platform/PolygonPieces.h"
#include "platform/Transform.h"


namespace platform {

namespace {

const b2Shape& AsShape(const std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>& shape) {
    return std::visit([](const auto& s) -> const b2Shape& { return s; }, shape);
}

b2AABB Bounds(const std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>& shape, const b2Transform& xf) {
    return std::visit([&xf](const auto& s) { return ShapeBounds(s, xf); }, shape);
}

// The box a proxy is placed with, before the tree's own fattening. A big
// collider gets room in proportion to its size: the boxes that ride the
// camera would otherwise leave their fattened box every few frames, and each
// time the tree is asked about most of what it holds.
b2AABB Widened(const b2AABB& box) {
    const float extent = std::max(box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y);
    const float margin = extent * 0.125f;
    if (!(margin > b2_aabbExtension)) return box;
    b2AABB wide;
    wide.lowerBound = box.lowerBound - b2Vec2(margin, margin);
    wide.upperBound = box.upperBound + b2Vec2(margin, margin);
    return wide;
}

bool AabbOverlap(const b2AABB& a, const b2AABB& b) {
    return a.lowerBound.x <= b.upperBound.x && b.lowerBound.x <= a.upperBound.x && a.lowerBound.y <= b.upperBound.y &&
           b.lowerBound.y <= a.upperBound.y;
}

}  // namespace

// Hands the world each body whose proxy overlaps the asking one's, in the tree's order.
struct TreeQuery {
    Physics2DWorld* world;
    std::uint32_t index;
    bool QueryCallback(std::int32_t proxy) {
        world->Consider(index, static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(world->tree_.GetUserData(proxy))));
        return true;
    }
};

Physics2DWorld::Physics2DWorld(const LayerTable& layers) : layers_(layers) {
    bodies_.reserve(256);
    watch_.reserve(256);
    reach_.reserve(256);
    events_.reserve(128);
    enters_.reserve(64);
    moved_.reserve(256);
    queries_.reserve(256);
    departed_.reserve(64);
    neighbours_.reserve(4096);
}

Physics2DWorld::~Physics2DWorld() = default;

// ---------------------------------------------------------------- membership

void Physics2DWorld::Register(Collider2D& collider) {
    if (collider.bodySlot < 0) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(bodies_.size());
            // Room for its neighbours: a shot in a stream of shots, or a boss part
            // under the plane's fire, may count a hundred, a box riding the
            // camera with its wide margin more, and a growing list would
            // allocate in a frame that makes nothing.
            bodies_.emplace_back().near.reserve(256);
            watch_.emplace_back();
            reach_.emplace_back();
        }
        collider.bodySlot = static_cast<std::int32_t>(index);
        watch_[index].builtVersion = 0;
    }
    const auto index = static_cast<std::uint32_t>(collider.bodySlot);
    Body& body = bodies_[index];
    if (body.active) return;
    body.collider = &collider;
    body.object = &collider.gameObject();
    body.colliderId = collider.id();
    Reach& reach = reach_[index];
    reach.object = body.object;
    reach.touching = 0;
    Watch& watch = watch_[index];
    watch.collider = &collider;
    Sync(index, collider.geometryVersion());
    watch.transform = &body.object->transform();
    CreateProxy(index);
    body.active = true;
    body.joined = ++joins_;
    ++active_;
    reach.moved = true;  // a newcomer is tested against everything it overlaps
    watch.fresh = true;
}

void Physics2DWorld::Unregister(Collider2D& collider) {
    if (collider.bodySlot < 0) return;
    const auto index = static_cast<std::uint32_t>(collider.bodySlot);
    Body& body = bodies_[index];
    if (!body.active) return;
    body.active = false;
    --active_;
    watch_[index].transform = nullptr;
    DestroyProxy(index);  // its neighbour pairs go at the next update
    EndContactsOf(index);
}

void Physics2DWorld::Forget(Collider2D& collider) {
    Unregister(collider);
    if (collider.bodySlot < 0) return;
    Body& body = bodies_[static_cast<std::uint32_t>(collider.bodySlot)];
    body.collider = nullptr;
    body.object = nullptr;
    body.colliderId = {};
    body.childCount = 0;
    watch_[static_cast<std::uint32_t>(collider.bodySlot)].collider = nullptr;
    reach_[static_cast<std::uint32_t>(collider.bodySlot)].object = nullptr;
    free_.push_back(static_cast<std::uint32_t>(collider.bodySlot));
    collider.bodySlot = -1;
}

void Physics2DWorld::EndContactsOf(std::uint32_t index) {
    if (reach_[index].touching == 0) return;
    // The exits wait in the event list: a callback may register colliders (and
    // move `bodies_`) or end more contacts, and a side still hearing its enter
    // of this pair must hear the exit after it, not before.
    const std::size_t first = events_.size();
    for (std::size_t p = pairs_.size(); p-- > 0;) {
        const ContactPairs::Pair pair = pairs_.pairs()[p];
        if (pair.a != index && pair.b != index) continue;
        pairs_.RemoveAt(p);
        --reach_[pair.a].touching;
        --reach_[pair.b].touching;
        events_.push_back({pair.a, pair.b, bodies_[pair.a].colliderId, bodies_[pair.b].colliderId, false});
    }
    SortByJoin(events_, first);
    if (!dispatching_) Dispatch();
}

// ---------------------------------------------------------------- shapes

// Called when the pose version or the shape changed, and for a collider joining.
bool Physics2DWorld::Sync(std::uint32_t index, std::uint32_t geometryVersion) {
    Body& body = bodies_[index];
    Watch& watch = watch_[index];
    const Transform& transform = body.object->transform();
    const Vector3 position = transform.position();
    watch.poseVersion = transform.poseVersion();  // read after the position: working it out leaves the version
    const Quaternion rotation = transform.rotation();
    float angle = body.angle;
    // Most colliders keep their heading: no arc tangent for them.
    if (rotation.x != body.rotation.x || rotation.y != body.rotation.y || rotation.z != body.rotation.z ||
        rotation.w != body.rotation.w) {
        const Vector3 right = rotation * Vector3::right();
        angle = std::atan2(right.y, right.x);
        body.rotation = rotation;
    }
    const Vector3 scale = transform.lossyScale();
    const bool rebuild = watch.builtVersion != geometryVersion || scale.x != body.scale.x ||
                         scale.y != body.scale.y;
    const bool moved = rebuild || position.x != body.position.x || position.y != body.position.y || angle != body.angle;
    if (!moved) return false;
    const b2Vec2 displacement(position.x - body.position.x, position.y - body.position.y);
    body.position = position;
    body.angle = angle;
    body.scale = scale;
    body.xf.Set(b2Vec2(position.x, position.y), angle);
    Reach& reach = reach_[index];
    if (rebuild) {
        Rebuild(index);
    } else {
        for (std::size_t c = 0; c < body.childCount; ++c) {
            Child& child = body.children[c];
            child.aabb = Bounds(child.shape, body.xf);
            if (c == 0) {
                reach.box = child.aabb;
            } else {
                reach.box.Combine(child.aabb);
            }
        }
    }
    if (body.active) Refit(index, displacement);
    reach.moved = true;
    return true;
}

// Keeps the proxy in step with the collider's box. A box still inside its
// fattened one leaves the tree and the neighbours as they are; a collider
// whose shape changed keeps its proxy and its pairs as well (an animated
// scale changes it every frame).
void Physics2DWorld::Refit(std::uint32_t index, b2Vec2 displacement) {
    Reach& reach = reach_[index];
    if (bodies_[index].childCount == 0) {
        DestroyProxy(index);
        return;
    }
    if (reach.proxy < 0) {
        CreateProxy(index);
        return;
    }
    if (reach.fat.Contains(reach.box)) return;
    tree_.MoveProxy(reach.proxy, Widened(reach.box), displacement);
    reach.fat = tree_.GetFatAABB(reach.proxy);
    bodies_[index].query = true;
}

void Physics2DWorld::Rebuild(std::uint32_t index) {
    Body& body = bodies_[index];
    Reach& reach = reach_[index];
    const Collider2D& collider = *body.collider;
    watch_[index].builtVersion = collider.geometryVersion();
    body.childCount = 0;
    const float sx = body.scale.x;
    const float sy = body.scale.y;
    const Vector2 offset = collider.offset();
    auto scaled = [&](Vector2 p) { return b2Vec2((p.x + offset.x) * sx, (p.y + offset.y) * sy); };
    auto add = [&](const Shape& shape, bool alignedBox) {
        if (body.childCount == body.children.size()) body.children.emplace_back();
        Child& child = body.children[body.childCount++];
        child.shape = shape;
        child.alignedBox = alignedBox;
        child.aabb = Bounds(child.shape, body.xf);
        if (body.childCount == 1) {
            reach.box = child.aabb;
        } else {
            reach.box.Combine(child.aabb);
        }
    };
    switch (collider.shape()) {
        case ColliderShape::Box: {
            const float hx = std::fabs(collider.boxSize().x * sx) * 0.5f;
            const float hy = std::fabs(collider.boxSize().y * sy) * 0.5f;
            if (hx <= 0.0f || hy <= 0.0f) break;
            b2PolygonShape box;
            box.SetAsBox(hx, hy, b2Vec2(offset.x * sx, offset.y * sy), 0.0f);
            box.m_radius = 0.0f;  // exact outline, no skin
            add(box, true);
            break;
        }
        case ColliderShape::Circle: {
            b2CircleShape circle;
            circle.m_p = b2Vec2(offset.x * sx, offset.y * sy);
            circle.m_radius = collider.circleRadius() * std::max(std::fabs(sx), std::fabs(sy));
            if (circle.m_radius <= 0.0f) break;
            add(circle, false);
            break;
        }
        case ColliderShape::Polygon: {
            std::vector<Vector2> outline;
            outline.reserve(collider.pathPoints().size());
            for (const Vector2& p : collider.pathPoints()) {
                const b2Vec2 v = scaled(p);
                outline.push_back({v.x, v.y});
            }
            for (const auto& piece : SplitIntoConvexPieces(outline, b2_maxPolygonVertices)) {
                b2Vec2 points[b2_maxPolygonVertices];
                for (std::size_t i = 0; i < piece.size(); ++i) points[i] = b2Vec2(piece[i].x, piece[i].y);
                b2PolygonShape polygon;
                polygon.Set(points, static_cast<int32>(piece.size()));
                polygon.m_radius = 0.0f;
                add(polygon, false);
            }
            break;
        }
        case ColliderShape::Edge: {
            const auto& points = collider.pathPoints();
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                const b2Vec2 v1 = scaled(points[i]);
                const b2Vec2 v2 = scaled(points[i + 1]);
                if (b2DistanceSquared(v1, v2) <= b2_linearSlop * b2_linearSlop) continue;
                b2EdgeShape edge;
                edge.SetTwoSided(v1, v2);
                edge.m_radius = 0.0f;  // a line, not Box2D's 1 cm thick skin
                add(edge, false);
            }
            break;
        }
    }
}

void Physics2DWorld::CreateProxy(std::uint32_t index) {
    Body& body = bodies_[index];
    Reach& reach = reach_[index];
    if (body.childCount == 0 || reach.proxy >= 0) return;
    reach.proxy = tree_.CreateProxy(Widened(reach.box), reinterpret_cast<void*>(std::uintptr_t{index}));
    reach.fat = tree_.GetFatAABB(reach.proxy);
    body.query = true;
}

void Physics2DWorld::DestroyProxy(std::uint32_t index) {
    Body& body = bodies_[index];
    Reach& reach = reach_[index];
    if (reach.proxy < 0) return;
    tree_.DestroyProxy(reach.proxy);
    reach.proxy = -1;
    body.query = false;
    if (!body.departed) {
        body.departed = true;
        departed_.push_back(index);
    }
}

// ---------------------------------------------------------------- contacts

bool Physics2DWorld::MayTouch(std::uint32_t a, std::uint32_t b) const {
    const GameObject* objectA = reach_[a].object;
    const GameObject* objectB = reach_[b].object;
    if (objectA == objectB) return false;
    if (!watch_[a].collider->isTrigger && !watch_[b].collider->isTrigger) return false;
    return layers_.Touch(objectA->layer, objectB->layer);
}

bool Physics2DWorld::Overlap(const Body& a, const Body& b) const {
    for (std::size_t i = 0; i < a.childCount; ++i) {
        const Child& ca = a.children[i];
        for (std::size_t j = 0; j < b.childCount; ++j) {
            const Child& cb = b.children[j];
            if (!AabbOverlap(ca.aabb, cb.aabb)) continue;
            const bool boxA = ca.alignedBox && a.angle == 0.0f;
            const bool boxB = cb.alignedBox && b.angle == 0.0f;
            // Exact answers for the common shapes before the general test.
            if (boxA && boxB) return true;
            const auto* circleA = std::get_if<b2CircleShape>(&ca.shape);
            const auto* circleB = std::get_if<b2CircleShape>(&cb.shape);
            if (circleA != nullptr && circleB != nullptr) {
                const float r = circleA->m_radius + circleB->m_radius;
                if (b2DistanceSquared(b2Mul(a.xf, circleA->m_p), b2Mul(b.xf, circleB->m_p)) <= r * r) return true;
                continue;
            }
            if ((boxA && circleB != nullptr) || (boxB && circleA != nullptr)) {
                const b2AABB& box = boxA ? ca.aabb : cb.aabb;
                const b2CircleShape& circle = circleA != nullptr ? *circleA : *circleB;
                const b2Vec2 center = b2Mul(circleA != nullptr ? a.xf : b.xf, circle.m_p);
                const b2Vec2 nearest(std::clamp(center.x, box.lowerBound.x, box.upperBound.x),
                                     std::clamp(center.y, box.lowerBound.y, box.upperBound.y));
                if (b2DistanceSquared(center, nearest) <= circle.m_radius * circle.m_radius) return true;
                continue;
            }
            if (b2TestOverlap(&AsShape(ca.shape), 0, &AsShape(cb.shape), 0, a.xf, b.xf)) return true;
        }
    }
    return false;
}

void Physics2DWorld::FindNeighbours(std::uint32_t index) {
    // Most of what the tree finds are neighbours already: they are marked
    // first, so only the new ones are added, in the order the tree gives.
    if (seen_.size() < bodies_.size()) seen_.resize(bodies_.size(), 0);
    if (++seenMark_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        seenMark_ = 1;
    }
    for (const Near& entry : bodies_[index].near) seen_[entry.other] = seenMark_;
    TreeQuery query{this, index};
    tree_.Query(&query, reach_[index].fat);
}

void Physics2DWorld::Consider(std::uint32_t index, std::uint32_t other) {
    if (other == index || seen_[other] == seenMark_ || reach_[other].object == reach_[index].object) return;
    AddNeighbours(index, other);
}

void Physics2DWorld::AddNeighbours(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    const auto position = static_cast<std::uint32_t>(neighbours_.size());
    std::vector<Near>& nearA = bodies_[a].near;
    std::vector<Near>& nearB = bodies_[b].near;
    neighbours_.push_back({a, b, static_cast<std::uint32_t>(nearA.size()), static_cast<std::uint32_t>(nearB.size())});
    nearA.push_back({position, b});
    nearB.push_back({position, a});
}

// O(1): each pair knows where its sides list it, and a side's list closes the
// gap with its last entry, as the neighbour list does with its last pair.
void Physics2DWorld::RemoveNeighboursAt(std::size_t position) {
    const Neighbours removed = neighbours_[position];
    auto drop = [this](std::uint32_t side, std::uint32_t at) {
        std::vector<Near>& list = bodies_[side].near;
        const Near moving = list.back();
        list[at] = moving;
        list.pop_back();
        Neighbours& pair = neighbours_[moving.position];
        (pair.a == side ? pair.atA : pair.atB) = at;
    };
    drop(removed.a, removed.atA);
    drop(removed.b, removed.atB);
    const auto at = static_cast<std::uint32_t>(position);
    const auto last = static_cast<std::uint32_t>(neighbours_.size() - 1);
    neighbours_[position] = neighbours_[last];
    neighbours_.pop_back();
    if (at == last) return;
    // The last pair took the freed place: its sides list it there now.
    const Neighbours& shifted = neighbours_[position];
    bodies_[shifted.a].near[shifted.atA].position = at;
    bodies_[shifted.b].near[shifted.atB].position = at;
}

// Looks at one neighbour pair again: drops it when the fattened boxes came
// apart and notes a contact that began or ended.
void Physics2DWorld::CheckPair(std::size_t position, std::uint32_t first, std::uint32_t second) {
    Reach& a = reach_[first];
    Reach& b = reach_[second];
    // A side without a proxy left (its contacts ended then) or lost its shape.
    const bool gone = a.proxy < 0 || b.proxy < 0;
    if (!gone && !a.moved && !b.moved) return;
    const bool near = !gone && AabbOverlap(a.fat, b.fat);
    if (!near) RemoveNeighboursAt(position);
    // The whole boxes first: apart, no two children can touch. The shapes
    // before the layers and trigger flags, which sit in other objects.
    const bool touching = near && AabbOverlap(a.box, b.box) && Overlap(bodies_[first], bodies_[second]) &&
                          MayTouch(first, second);
    const bool wasTouching = (a.touching > 0 && b.touching > 0) && pairs_.Contains(first, second);
    if (touching == wasTouching) return;
    if (touching) {
        enters_.push_back({first, second, bodies_[first].colliderId, bodies_[second].colliderId, true});
    } else {
        pairs_.Remove(first, second);
        --a.touching;
        --b.touching;
        events_.push_back({first, second, bodies_[first].colliderId, bodies_[second].colliderId, false});
    }
}

// Every pair the collider lists, but those already looked at from their
// other side this update. From the end of the list: a dropped pair's place
// in it is taken by its last entry, one already looked at.
void Physics2DWorld::CheckPairsOf(std::uint32_t index) {
    if (reach_[index].checked) return;
    reach_[index].checked = true;
    const std::vector<Near>& near = bodies_[index].near;
    for (std::size_t k = near.size(); k-- > 0;) {
        const Near entry = near[k];
        if (reach_[entry.other].checked) continue;
        CheckPair(entry.position, std::min(index, entry.other), std::max(index, entry.other));
    }
}

void Physics2DWorld::UpdateContacts() {
    moved_.clear();
    queries_.clear();
    // A quick look at each collider's watch; only one that changed or joined
    // is worked on.
    for (std::uint32_t i = 0; i < watch_.size(); ++i) {
        Watch& watch = watch_[i];
        if (watch.transform == nullptr) continue;
        const std::uint32_t geometryVersion = watch.collider->geometryVersion();
        const bool changed = watch.poseVersion != watch.transform->poseVersion() || watch.builtVersion != geometryVersion;
        if (!changed && !watch.fresh) continue;
        watch.fresh = false;
        if (changed) Sync(i, geometryVersion);
        if (reach_[i].moved) moved_.push_back(i);
        Body& body = bodies_[i];
        if (body.query) {
            queries_.push_back(i);
            body.query = false;
        }
    }
    if (moved_.empty()) return;
    // New neighbours, from every collider whose fattened box changed.
    for (const std::uint32_t index : queries_) FindNeighbours(index);
    // Every pair with a side that moved or lost its proxy is looked at
    // again; ends go out before enters, so a side hears what it left before
    // what it reached, each in the order of join serials.
    std::size_t listed = 0;
    for (const std::uint32_t index : moved_) listed += bodies_[index].near.size();
    for (const std::uint32_t index : departed_) listed += bodies_[index].near.size();
    if (listed >= neighbours_.size()) {
        // Most pairs have a side that moved: the plain walk down the whole
        // list is cheaper. From the end, as dropping a pair moves the last
        // one into its place.
        for (std::size_t p = neighbours_.size(); p-- > 0;) CheckPair(p, neighbours_[p].a, neighbours_[p].b);
    } else {
        for (const std::uint32_t index : moved_) CheckPairsOf(index);
        for (const std::uint32_t index : departed_) CheckPairsOf(index);
        for (const std::uint32_t index : moved_) reach_[index].checked = false;
        for (const std::uint32_t index : departed_) reach_[index].checked = false;
    }
    for (const std::uint32_t index : departed_) bodies_[index].departed = false;
    departed_.clear();
    SortByJoin(events_, 0);
    SortByJoin(enters_, 0);
    events_.insert(events_.end(), enters_.begin(), enters_.end());
    enters_.clear();
    for (const std::uint32_t index : moved_) reach_[index].moved = false;
    Dispatch();
}

// The pair whose earlier-joined side joined first goes first, ties broken by
// the later side: an order the tree's layout has no say in. Serials are
// unique, so no two pairs compare equal.
void Physics2DWorld::SortByJoin(std::vector<Event>& events, std::size_t first) const {
    if (events.size() - first < 2) return;
    const auto key = [this](const Event& event) {
        const std::uint64_t a = bodies_[event.a].joined;
        const std::uint64_t b = bodies_[event.b].joined;
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    std::sort(events.begin() + static_cast<std::ptrdiff_t>(first), events.end(),
              [&key](const Event& x, const Event& y) { return key(x) < key(y); });
}

void Physics2DWorld::Dispatch() {
    ObjectRegistry* registry = ObjectRegistry::Current();
    dispatching_ = true;
    // By index: callbacks append the exits of the contacts they end.
    for (std::size_t e = 0; e < events_.size(); ++e) {
        const Event event = events_[e];
        auto* colliderA = static_cast<Collider2D*>(registry->Resolve(event.colliderA));
        auto* colliderB = static_cast<Collider2D*>(registry->Resolve(event.colliderB));
        if (colliderA == nullptr || colliderB == nullptr) continue;
        if (event.enter) {
            // A side switched off by an earlier callback of this pass never starts touching.
            if (!bodies_[event.a].active || !bodies_[event.b].active) continue;
            if (!pairs_.Insert(event.a, event.b)) continue;
            ++reach_[event.a].touching;
            ++reach_[event.b].touching;
        }
        Deliver(colliderA->gameObject(), *colliderB, event.enter);
        Deliver(colliderB->gameObject(), *colliderA, event.enter);
    }
    events_.clear();
    dispatching_ = false;
}

void Physics2DWorld::Deliver(GameObject& receiver, Collider2D& other, bool enter) const {
    for (std::size_t i = 0; i < receiver.componentCount(); ++i) {
        // Only the object's activity counts, not whether the component is enabled.
        if (!receiver.activeInHierarchy()) return;
        Behaviour& component = receiver.componentAt(i);
        if (enter) {
            if (component.type().hasTriggerEnter) component.OnTriggerEnter2D(other);
        } else if (component.type().hasTriggerExit) {
            component.OnTriggerExit2D(other);
        }
    }
}

bool Physics2DWorld::IsTouching(const Collider2D& a, const Collider2D& b) const {
    if (a.bodySlot < 0 || b.bodySlot < 0) return false;
    return pairs_.Contains(static_cast<std::uint32_t>(a.bodySlot), static_cast<std::uint32_t>(b.bodySlot));
}

// ---------------------------------------------------------------- rays

namespace {

// The test is a template parameter rather than a std::function, whose
// captures would go to the heap on every ray.
template <class Test>
struct RayQuery {
    const b2DynamicTree* tree;
    Test test;
    float RayCastCallback(const b2RayCastInput& input, std::int32_t proxy) {
        return test(input, static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(tree->GetUserData(proxy))));
    }
};

}  // namespace

RaycastHit2D Physics2DWorld::Raycast(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask) const {
    RaycastHit2D hit;
    const Vector2 dir = direction.normalized();
    if (dir == Vector2::zero() || !(distance > 0.0f)) return hit;
    const float length = std::min(distance, 1.0e6f);
    b2RayCastInput input;
    input.p1 = b2Vec2(origin.x, origin.y);
    input.p2 = b2Vec2(origin.x + dir.x * length, origin.y + dir.y * length);
    input.maxFraction = 1.0f;
    auto test = [&](const b2RayCastInput& in, std::uint32_t bodyIndex) -> float {
        const Body& body = bodies_[bodyIndex];
        if (!body.active || ((layerMask >> (body.object->layer & 31)) & 1u) == 0) return -1.0f;
        b2RayCastInput nearer = in;
        bool found = false;
        for (std::size_t c = 0; c < body.childCount; ++c) {
            b2RayCastOutput output;
            if (!AsShape(body.children[c].shape).RayCast(&output, nearer, body.xf, 0)) continue;
            found = true;
            nearer.maxFraction = output.fraction;
            hit.collider = body.collider;
            hit.fraction = output.fraction;
            hit.distance = output.fraction * length;
            hit.normal = {output.normal.x, output.normal.y};
            hit.point = {origin.x + dir.x * hit.distance, origin.y + dir.y * hit.distance};
        }
        return found ? nearer.maxFraction : -1.0f;  // clip the ray: only nearer hits count from now on
    };
    RayQuery<decltype(test)> query{&tree_, test};
    tree_.RayCast(&query, input);
    return hit;
}

}  // namespace platform
