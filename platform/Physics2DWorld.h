#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/ContactPairs.h"
#include "platform/LayerMask.h"
#include "platform/ObjectId.h"
#include "platform/Quaternion.h"
#include "platform/RaycastHit2D.h"
#include "platform/Vector3.h"

namespace platform {

class Collider2D;
class GameObject;

// The 2D trigger contacts of the scene. Box2D's dynamic tree finds candidate
// pairs and its shapes test them; which pairs touch, and the enter and exit
// calls, are ours. Only colliders that moved since the last update are looked
// at again, so a mostly still scene costs little.
class Physics2DWorld {
public:
    explicit Physics2DWorld(const LayerTable& layers);
    ~Physics2DWorld();
    Physics2DWorld(const Physics2DWorld&) = delete;
    Physics2DWorld& operator=(const Physics2DWorld&) = delete;

    // A collider joins when it is enabled on an active object and leaves when
    // either goes off; leaving ends its contacts at once (both sides hear the
    // exit, each if its object is still active).
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    // The collider is going away for good: its slot is freed.
    void Forget(Collider2D& collider);

    // Finds the contacts that began and ended since the last call, from where
    // the objects are now, and sends OnTriggerEnter2D / OnTriggerExit2D.
    void UpdateContacts();

    // The nearest collider crossed by the segment from `origin` along
    // `direction` for `distance`, on the layers of `layerMask`.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask) const;

    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    std::size_t contactCount() const { return pairs_.size(); }
    std::size_t colliderCount() const { return active_; }

private:
    using Shape = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;
    struct Child {
        Shape shape;
        b2AABB aabb{};
        std::int32_t proxy = -1;
        bool alignedBox = false;  // an unrotated box: its AABB is exact
    };
    struct Body {
        Collider2D* collider = nullptr;
        GameObject* object = nullptr;
        ObjectId colliderId;
        std::vector<Child> children;
        std::size_t childCount = 0;  // children beyond this are spare capacity
        b2Transform xf;
        Vector3 position{};
        float angle = 0.0f;
        Vector3 scale{};
        std::uint32_t builtVersion = 0;
        int touching = 0;
        bool active = false;
        bool moved = false;
    };
    struct Event {
        std::uint32_t a;
        std::uint32_t b;
        ObjectId colliderA;
        ObjectId colliderB;
        bool enter;
    };

    static void* ProxyData(std::uint32_t body, std::uint32_t child);
    static void FromProxyData(void* data, std::uint32_t& body, std::uint32_t& child);

    bool Sync(std::uint32_t index);
    void Rebuild(Body& body, std::uint32_t index);
    void CreateProxies(Body& body, std::uint32_t index);
    void DestroyProxies(Body& body);
    bool MayTouch(const Body& a, const Body& b) const;
    bool Overlap(const Body& a, const Body& b) const;
    void FindNewContacts(std::uint32_t index);
    void Dispatch();
    void Deliver(GameObject& receiver, Collider2D& other, bool enter) const;
    void EndContactsOf(std::uint32_t index);

    const LayerTable& layers_;
    b2DynamicTree tree_;
    std::vector<Body> bodies_;
    std::vector<std::uint32_t> free_;
    std::size_t active_ = 0;
    ContactPairs pairs_;
    std::vector<Event> events_;
    std::vector<std::uint32_t> moved_;
    std::vector<std::uint32_t> candidates_;
    bool dispatching_ = false;

    friend struct TreeQuery;
};

}  // namespace platform
