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
class Transform;

// The 2D trigger contacts of the scene. Box2D's dynamic tree finds candidate
// pairs and its shapes test them; which pairs touch, and the enter and exit
// calls, are ours. Each collider is one proxy in the tree, its box fattened
// the way Box2D does (a big one by a share of its size besides); the pairs
// whose fattened boxes overlap are kept from frame to frame, and the tree is
// asked again only about a collider whose box had to be moved in it. A collider whose transform reports no change of pose
// is not looked at again, and only the pairs with a side that moved are
// tested again (each collider lists its pairs), so a mostly still scene costs
// little however many neighbours the still colliders have.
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
        bool alignedBox = false;  // an unrotated box: its AABB is exact
    };
    struct Near {
        std::uint32_t position;  // in neighbours_
        std::uint32_t other;
    };
    struct Body {
        Collider2D* collider = nullptr;
        GameObject* object = nullptr;
        ObjectId colliderId;
        std::vector<Child> children;
        std::size_t childCount = 0;  // children beyond this are spare capacity
        b2Transform xf;
        Vector3 position{};
        Quaternion rotation{0, 0, 0, 0};  // none yet: the first look computes the angle
        float angle = 0.0f;
        Vector3 scale{};
        // Where this collider's neighbour pairs sit in neighbours_, and who
        // is on their other side, in no order.
        std::vector<Near> near;
        // When it last joined the contacts, from joins_: the calls of one
        // update go out in the order of their pairs' join serials.
        std::uint64_t joined = 0;
        bool active = false;
        bool query = false;  // its proxy was placed anew: ask the tree what it overlaps
        bool departed = false;  // lost its proxy since the last update: listed in departed_
    };
    // What every update reads of every collider, one small entry per slot side
    // by side, so a collider that did not change costs two reads.
    struct Watch {
        const Transform* transform = nullptr;  // none while the collider is out
        const Collider2D* collider = nullptr;
        // The transform's pose version at the last look.
        std::uint32_t poseVersion = 0;
        std::uint32_t builtVersion = 0;  // the geometry version the shapes were built from
        bool fresh = false;              // joined since the last update
    };
    // What a pair check reads of each side, per slot.
    struct Reach {
        b2AABB fat{};  // its proxy's box in the tree
        b2AABB box{};  // of all its children
        const GameObject* object = nullptr;
        std::int32_t proxy = -1;  // none while inactive or without a shape
        int touching = 0;
        bool moved = false;
        bool checked = false;  // its pairs were looked at in this update
    };
    // Two colliders whose fattened boxes overlap, a < b, and where each lists
    // the pair in its `near`.
    struct Neighbours {
        std::uint32_t a;
        std::uint32_t b;
        std::uint32_t atA;
        std::uint32_t atB;
    };
    struct Event {
        std::uint32_t a;
        std::uint32_t b;
        ObjectId colliderA;
        ObjectId colliderB;
        bool enter;
    };

    // `geometryVersion` is the collider's, read by the caller.
    bool Sync(std::uint32_t index, std::uint32_t geometryVersion);
    void Rebuild(std::uint32_t index);
    void Refit(std::uint32_t index, b2Vec2 displacement);
    void CreateProxy(std::uint32_t index);
    void DestroyProxy(std::uint32_t index);
    bool MayTouch(std::uint32_t a, std::uint32_t b) const;
    bool Overlap(const Body& a, const Body& b) const;
    void FindNeighbours(std::uint32_t index);
    void Consider(std::uint32_t index, std::uint32_t other);
    void AddNeighbours(std::uint32_t a, std::uint32_t b);
    void RemoveNeighboursAt(std::size_t position);
    // The pair at `position` in neighbours_, whose sides are `first` < `second`.
    void CheckPair(std::size_t position, std::uint32_t first, std::uint32_t second);
    void CheckPairsOf(std::uint32_t index);
    void Dispatch();
    void Deliver(GameObject& receiver, Collider2D& other, bool enter) const;
    void EndContactsOf(std::uint32_t index);
    // Puts the events from `first` on into the order of their pairs' join serials.
    void SortByJoin(std::vector<Event>& events, std::size_t first) const;

    const LayerTable& layers_;
    b2DynamicTree tree_;
    std::vector<Body> bodies_;
    std::vector<Watch> watch_;  // per slot, beside bodies_
    std::vector<Reach> reach_;  // per slot, beside bodies_
    std::vector<std::uint32_t> free_;
    std::size_t active_ = 0;
    std::uint64_t joins_ = 0;  // the last join serial handed out
    ContactPairs pairs_;       // touching
    // Pairs whose fattened boxes overlap, a < b; may hold pairs with a side
    // gone, dropped lazily. Each side lists where its pairs sit here.
    std::vector<Neighbours> neighbours_;
    std::vector<Event> events_;
    std::vector<Event> enters_;
    std::vector<std::uint32_t> moved_;
    std::vector<std::uint32_t> queries_;
    std::vector<std::uint32_t> departed_;  // bodies whose proxy went: their pairs are dropped
    std::vector<std::uint32_t> seen_;      // per body: equal to seenMark_ when a neighbour of the one asking the tree
    std::uint32_t seenMark_ = 0;
    bool dispatching_ = false;

    friend struct TreeQuery;
};

}  // namespace platform
