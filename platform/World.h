#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/InvokeScheduler.h"
#include "platform/ObjectRegistry.h"
#include "platform/Quaternion.h"
#include "platform/RoutineScheduler.h"
#include "platform/Time.h"
#include "platform/Vector3.h"

namespace platform {

// All objects of the running game: the scene's, those kept across loads and
// the loaded templates. Owns the lifecycle rules: wake-up order, activation,
// deferred destruction and copies.
class World {
public:
    World(ObjectRegistry& registry, const TimeState& time);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // A new active object, at the scene's root or under `parent` (a template
    // parent makes a template child).
    GameObject& Create(std::string name, Transform* parent = nullptr);
    // The root of a template: outside the scene, never woken.
    GameObject& CreateTemplate(std::string name);

    // A deep copy of `original` named "<name>(Clone)"; Refs that pointed inside
    // the copied tree point into the copy. Without a parent the copy sits at the
    // root where the original is in the world.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);

    // Takes effect at the end of the frame, or once `delay` seconds of scaled time have passed.
    void Destroy(GameObject& object, float delay = 0.0f);
    void Destroy(Behaviour& component, float delay = 0.0f);
    void DontDestroyOnLoad(GameObject& object);

    // Objects made while a build scope is open wake together when the last
    // scope closes: every Awake and OnEnable in hierarchy pre-order.
    class BuildScope {
    public:
        explicit BuildScope(World& world);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
        std::size_t firstPending_;  // where this build's objects start in the wake list
    };

    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(Name tag) const;
    // The first component of the type among the scene's objects, active or not,
    // whether or not it has woken yet.
    template <class T>
    T* FindObjectOfType() const {
        T* found = nullptr;
        VisitScene([&](GameObject& object) {
            if (found == nullptr) found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }

    const std::vector<GameObject*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objectCount_; }
    RoutineScheduler& routines() { return routines_; }
    InvokeScheduler& invokes() { return invokes_; }
    const TimeState& time() const { return time_; }

    // Frame phases, called by the engine.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunFixedUpdates();
    void ProcessDestroys();
    void UnloadScene();
    // Every component of every active scene object, in update order.
    template <class F>
    void ForEachActiveComponent(F&& visit) {
        VisitScene([&](GameObject& object) {
            if (!object.activeInHierarchy()) return true;
            for (std::size_t i = 0; i < object.components_.size(); ++i) visit(*object.components_[i]);
            return true;
        });
    }

    // Used by GameObject, Transform and Behaviour.
    void Attach(GameObject& object, std::unique_ptr<Behaviour> component, const ComponentType& type);
    void SetActive(GameObject& object, bool active);
    void SetEnabled(Behaviour& component, bool enabled);
    void Reparent(Transform& child, Transform* parent, bool worldPositionStays);
    void SetSiblingIndex(Transform& child, int index);
    void Send(GameObject& object, Name method, const MessageArg& arg, SendMessageOptions options);

private:
    GameObject& NewObject(std::string name, Transform* parent, bool isTemplate);
    void Link(Transform& child, Transform* parent);
    void Unlink(Transform& child);
    void RefreshActivity(GameObject& top);
    void Wake(GameObject& top);
    void WakeComponent(Behaviour& component);
    void Sleep(GameObject& top, bool stopRoutines);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Behaviour& component);
    void Free(GameObject& object);
    void RebuildOrder();
    // Whether each list may call the component: enabled, started, its object active.
    void SyncReady(Behaviour& component);
    void SyncReadyOf(GameObject& object);
    void RejoinStarts(Behaviour& component);
    void MergeRejoinedStarts();
    // Keeps the update lists in step without a rebuild where the place is known.
    bool IsSceneTail(const Transform& transform) const;
    void AppendToOrder(Behaviour& component);
    void RemoveFromOrder(Behaviour& component);
    void SettleOrder();
    void EndBuild(std::size_t firstPending);
    bool PrecedesInScene(const GameObject& a, const GameObject& b) const;
    GameObject& CopyTree(const GameObject& original, Transform* parent);
    // Pre-order list of a subtree into a reusable buffer; nested calls get their own.
    std::vector<GameObject*>& Collect(GameObject& top);
    void ReleaseCollected();

    template <class F>
    void VisitScene(F&& visit) const {
        // By index: a visitor may add roots.
        for (std::size_t i = 0; i < roots_.size(); ++i) {
            if (!VisitTree(*roots_[i], visit)) return;
        }
    }
    template <class F>
    static bool VisitTree(GameObject& object, F& visit) {
        if (!visit(object)) return false;
        for (std::size_t i = 0; i < object.transform_.children_.size(); ++i) {
            if (!VisitTree(object.transform_.children_[i]->gameObject(), visit)) return false;
        }
        return true;
    }

    // The first active scene object in scene order that `matches`. Nothing
    // under an inactive object is active, so its subtree is passed over whole.
    template <class F>
    GameObject* FirstActive(F&& matches) const {
        for (GameObject* root : roots_) {
            if (GameObject* found = FirstActiveIn(*root, matches)) return found;
        }
        return nullptr;
    }
    template <class F>
    static GameObject* FirstActiveIn(GameObject& object, F& matches) {
        if (!object.activeInHierarchy_) return nullptr;
        if (matches(object)) return &object;
        for (Transform* child : object.transform_.children_) {
            if (GameObject* found = FirstActiveIn(*child->owner_, matches)) return found;
        }
        return nullptr;
    }

    struct PendingDestroy {
        ObjectId target;
        double due;
    };

    // One per-frame callback list, in hierarchy order. Each entry holds the
    // component and its class's direct call, and beside the entries the list
    // keeps whether the component may be called now, set as the component's
    // switches change, so a pass reads a byte per entry rather than the
    // component and its object, and calls without reading the component's
    // virtual table. Each component knows its place (`slot`).
    class CallList {
    public:
        using Callback = ComponentType::FrameCallback;

        CallList(ListSlot Behaviour::*slot, Callback ComponentType::*callback) : slot_(slot), callback_(callback) {}

        std::size_t size() const { return entries_.size(); }
        bool ready(std::size_t index) const { return ready_[index] != 0; }
        const std::vector<char>& readiness() const { return ready_; }
        // Only for a ready entry.
        void Call(std::size_t index) const {
            const Entry& entry = entries_[index];
            entry.call(*entry.component);
        }
        // The components lie scattered on the heap, so a pass asks for the one
        // a few entries on while the current one runs rather than waiting on
        // each in turn.
        void Prefetch(std::size_t index) const {
            if (index < entries_.size() && ready_[index] != 0) __builtin_prefetch(entries_[index].component);
        }
        static constexpr std::size_t kPrefetchAhead = 4;

        void Reserve(std::size_t count);
        void Clear();
        // Lists the component when its class has this callback.
        void Append(Behaviour& component, bool ready);
        // Empties the entry in place (order stays put during a pass); true when it was listed.
        bool Remove(Behaviour& component);
        void SetReady(Behaviour& component, bool ready) {
            const ListSlot& place = component.*slot_;
            if (place.listed()) ready_[static_cast<std::size_t>(place.index)] = ready ? 1 : 0;
        }
        void CloseHoles();

    private:
        struct Entry {
            Behaviour* component;
            Callback call;
        };

        ListSlot Behaviour::*slot_;
        Callback ComponentType::*callback_;
        std::vector<Entry> entries_;
        std::vector<char> ready_;
    };

    // A woken component waiting for its Start, in wake order.
    struct StartEntry {
        ObjectId component;
        std::uint64_t wakeOrder;
    };
    static constexpr std::size_t kNoStartPass = static_cast<std::size_t>(-1);

    ObjectRegistry& registry_;
    const TimeState& time_;
    RoutineScheduler routines_;
    InvokeScheduler invokes_;

    std::vector<std::unique_ptr<GameObject>> owned_;  // by registry slot
    std::vector<GameObject*> roots_;                  // scene roots in creation order
    std::vector<GameObject*> templates_;
    std::size_t objectCount_ = 0;

    // Components to start, in wake order. One found switched off at its turn
    // leaves the queue and comes back (rejoinedStarts_) when switched on.
    std::vector<StartEntry> startQueue_;
    std::vector<StartEntry> rejoinedStarts_;
    std::uint64_t nextWakeOrder_ = 0;
    std::size_t startTurn_ = kNoStartPass;  // during a Start pass, the entry starting now
    std::size_t startPassEnd_ = 0;          // and the end of the entries that pass covers
    CallList updates_{&Behaviour::updateSlot_, &ComponentType::update};
    std::vector<char> mayUpdate_;  // per entry of updates_, settled before each Update pass
    CallList lateUpdates_{&Behaviour::lateUpdateSlot_, &ComponentType::lateUpdate};
    CallList fixedUpdates_{&Behaviour::fixedUpdateSlot_, &ComponentType::fixedUpdate};
    bool orderDirty_ = true;
    bool orderHoles_ = false;  // removed entries are empty until the next pass

    std::vector<PendingDestroy> destroys_;
    std::vector<PendingDestroy> dueDestroys_;

    int buildDepth_ = 0;
    std::vector<ObjectId> pendingWake_;

    // What a copy works with, kept from one copy to the next so that making
    // one allocates only for the copied objects themselves.
    struct CopyScratch {
        std::vector<ObjectRegistry::RemapEntry> remap;  // original ids to copy ids, sorted for lookup
        std::vector<GameObject*> copies;                // by the originals' pre-order
        std::vector<ObjectId> componentIds;             // reserved for the copied components, in order
        std::vector<std::pair<const GameObject*, GameObject*>> path;  // original and copy, top down to the current one
    };
    CopyScratch copyScratch_;

    // A deque, so a nested Collect adding a buffer leaves the outer ones in place.
    std::deque<std::vector<GameObject*>> collectBuffers_;
    std::size_t collectDepth_ = 0;
};

}  // namespace platform
