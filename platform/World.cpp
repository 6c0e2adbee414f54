/*
 * Owns a scene of game objects, keeps their parent-child tree and calls their components'
 * callbacks from Awake to OnDestroy in a settled order. Objects enter through Create and Attach,
 * or through Instantiate, which copies a whole tree; inside a BuildScope, waking waits until the
 * outermost scope closes. Waking gives a component a wake number and a place in the start queue,
 * RunStarts marks it started, and only then is it ready in the three call lists. Those lists
 * follow scene pre-order, and each update pass repairs them through SettleOrder before walking
 * them. Destroy merely books a removal by id, and ProcessDestroys carries it out once it is due.
 */
#include "platform/World.h"

#include <algorithm>

#include "platform/Log.h"

namespace platform {

// The reserved sizes are head starts, not limits. Growing owned_ moves only the owning pointers,
// so references to the objects themselves stay good.
World::World(ObjectRegistry& registry, const TimeState& time) : registry_(registry), time_(time) {
    owned_.reserve(1024);
    roots_.reserve(256);
    startQueue_.reserve(256);
    rejoinedStarts_.reserve(64);
    updates_.Reserve(1024);
    mayUpdate_.reserve(1024);
    lateUpdates_.Reserve(256);
    fixedUpdates_.Reserve(64);
    destroys_.reserve(64);
    dueDestroys_.reserve(64);
}

World::~World() {
    // Tear-down runs no callbacks: the game has already had OnApplicationQuit.
    routines_.StopEverything();
    invokes_.Clear();
    // Ids go before owned_.clear() frees the memory, so a lookup by id during tear-down finds
    // nothing instead of a half-destroyed object. Slots emptied by Free are null and skipped.
    for (auto& object : owned_) {
        if (!object) continue;
        for (auto& component : object->components_) registry_.Unregister(component->id());
        registry_.Unregister(object->id());
    }
    owned_.clear();
}

// ---------------------------------------------------------------- creation

GameObject& World::NewObject(std::string name, Transform* parent, bool isTemplate) {
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& created = *object;
    const ObjectId id = registry_.Register(created);
    // owned_ is indexed by the id's index, so it may have gaps: with size 3, index 5 grows it to 6
    // and the slots between stay null until an object takes them.
    if (owned_.size() <= id.index) owned_.resize(id.index + 1);
    owned_[id.index] = std::move(object);
    ++objectCount_;
    created.isTemplate_ = isTemplate;
    // A template root is kept in templates_ and stays out of roots_. A template child hangs from
    // its parent like any other object, and Unlink makes the same distinction to find the right
    // list.
    if (isTemplate && parent == nullptr) {
        templates_.push_back(&created);
    } else {
        Link(created.transform_, parent);
    }
    created.activeInHierarchy_ = !isTemplate && (parent == nullptr || parent->gameObject().activeInHierarchy_);
    // Inside a build the object is only noted by id; EndBuild wakes it once the builder has
    // finished with it.
    if (buildDepth_ > 0 && !isTemplate) pendingWake_.push_back(id);
    // No component yet, so the update lists are unchanged.
    return created;
}

// Whatever is created under a template becomes a template too, so one tree never mixes templates
// with scene objects. Reparent refuses moves to a parent of the other kind for the same reason.
GameObject& World::Create(std::string name, Transform* parent) {
    const bool isTemplate = parent != nullptr && parent->gameObject().isTemplate_;
    return NewObject(std::move(name), parent, isTemplate);
}

GameObject& World::CreateTemplate(std::string name) { return NewObject(std::move(name), nullptr, true); }

// Takes ownership of the component. The id, owner and type are set before anything else because
// Awake, which may run at the end of this method, can already rely on them.
void World::Attach(GameObject& object, std::unique_ptr<Behaviour> component, const ComponentType& type) {
    Behaviour& added = *component;
    registry_.Register(added);
    added.gameObject_ = &object;
    added.type_ = &type;
    object.components_.push_back(std::move(component));
    if (object.isTemplate_) return;  // templates never update
    // The usual case, a component on the newest object of the scene, goes last
    // in every list; anything else places it by a rebuild.
    if (object.transform_.children_.empty() && IsSceneTail(object.transform_)) {
        AppendToOrder(added);
    } else {
        orderDirty_ = true;
    }
    if (buildDepth_ > 0) {
        // The object may already be in the list from NewObject or an earlier Attach. Waking it
        // twice does no harm, because WakeComponent checks what has already been called on each
        // component.
        pendingWake_.push_back(object.id());
    } else if (object.activeInHierarchy_) {
        // On an inactive object nothing is called now; the component is woken when RefreshActivity
        // switches the object on.
        WakeComponent(added);
    }
}

// Remembers where this build's part of pendingWake_ begins, so a build opened from an Awake does
// not touch the entries of the one being finished.
World::BuildScope::BuildScope(World& world) : world_(world), firstPending_(world.pendingWake_.size()) {
    ++world_.buildDepth_;
}

// Scopes nest: only the one that brings the depth back to 0 wakes anything, and its starting point
// covers what the inner scopes added.
World::BuildScope::~BuildScope() {
    if (--world_.buildDepth_ == 0) world_.EndBuild(firstPending_);
}

void World::EndBuild(std::size_t firstPending) {
    // Only this build's objects: a copy made by an Awake below opens a build of
    // its own, which wakes that copy at once and leaves the rest of this list alone.
    const std::size_t end = pendingWake_.size();
    const auto first = pendingWake_.begin() + static_cast<std::ptrdiff_t>(firstPending);
    const auto last = pendingWake_.begin() + static_cast<std::ptrdiff_t>(end);
    // Creation order is hierarchy order unless the builder moved objects around.
    auto scenePreOrder = [this](ObjectId a, ObjectId b) {
        // The casts hold because pendingWake_ takes ids of game objects only. Ids that no longer
        // resolve sort behind all living objects, which keeps the ordering consistent.
        const auto* objectA = static_cast<const GameObject*>(registry_.Resolve(a));
        const auto* objectB = static_cast<const GameObject*>(registry_.Resolve(b));
        if (objectA == nullptr || objectB == nullptr) return objectA != nullptr;
        return PrecedesInScene(*objectA, *objectB);
    };
    // The check avoids a sort in the usual case where objects were created in hierarchy order.
    if (!std::is_sorted(first, last, scenePreOrder)) std::stable_sort(first, last, scenePreOrder);
    // By index: waking may append a nested build's objects, which it also removes.
    for (std::size_t i = firstPending; i < end; ++i) {
        auto* object = static_cast<GameObject*>(registry_.Resolve(pendingWake_[i]));
        // Wake covers the whole subtree, so a child listed on its own is often awake by the time
        // its turn comes, and its second visit calls nothing.
        if (object != nullptr) Wake(*object);
    }
    pendingWake_.resize(firstPending);
}

// Compares two places in scene pre-order without walking the scene. Both sides climb to the same
// depth, then together until they are siblings, whose order in their shared list decides. With a
// at depth 3 and b at depth 1, a climbs two steps first; if it lands on b, then b is its ancestor
// and comes first.
bool World::PrecedesInScene(const GameObject& a, const GameObject& b) const {
    auto depth = [](const Transform* t) {
        int d = 0;
        for (; t->parent_ != nullptr; t = t->parent_) ++d;
        return d;
    };
    const Transform* ta = &a.transform_;
    const Transform* tb = &b.transform_;
    int da = depth(ta);
    int db = depth(tb);
    for (; da > db; --da) ta = ta->parent_;
    for (; db > da; --db) tb = tb->parent_;
    if (ta == tb) return depth(&a.transform_) < depth(&b.transform_);  // an ancestor comes first
    // Ends at the latest with two roots, whose parents are both null; those are then compared by
    // their places in roots_.
    while (ta->parent_ != tb->parent_) {
        ta = ta->parent_;
        tb = tb->parent_;
    }
    auto indexIn = [](const auto& list, const auto* item) {
        return std::find(list.begin(), list.end(), item) - list.begin();
    };
    if (ta->parent_ != nullptr) return indexIn(ta->parent_->children_, ta) < indexIn(ta->parent_->children_, tb);
    return indexIn(roots_, ta->owner_) < indexIn(roots_, tb->owner_);
}

// ---------------------------------------------------------------- hierarchy

void World::Link(Transform& child, Transform* parent) {
    // The child becomes the last of its new siblings. It must not be in any list yet, so Reparent
    // calls Unlink first.
    child.parent_ = parent;
    child.MarkMoved();  // its world pose now follows another parent
    if (parent != nullptr) {
        parent->children_.push_back(&child);
    } else {
        roots_.push_back(child.owner_);
    }
}

// Takes the child out of whichever list holds it: its parent's children, the template roots or the
// scene roots. It must really be there, since erasing a position that was not found is undefined.
void World::Unlink(Transform& child) {
    if (child.parent_ != nullptr) {
        auto& siblings = child.parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &child));
    } else if (child.owner_->isTemplate_) {
        templates_.erase(std::find(templates_.begin(), templates_.end(), child.owner_));
    } else {
        roots_.erase(std::find(roots_.begin(), roots_.end(), child.owner_));
    }
    child.parent_ = nullptr;
    child.MarkMoved();
}

void World::Reparent(Transform& child, Transform* parent, bool worldPositionStays) {
    if (parent == child.parent_) return;
    // Hanging an object below itself would close a loop, and each walk up the parents would then
    // run forever.
    if (parent != nullptr && (parent == &child || parent->IsChildOf(child))) {
        Log::Error("SetParent: \"" + child.owner_->name + "\" cannot become a child of its own descendant");
        return;
    }
    if (parent != nullptr && parent->owner_->isTemplate_ != child.owner_->isTemplate_) {
        Log::Error("SetParent: \"" + child.owner_->name + "\" cannot move between a template and the scene");
        return;
    }
    // The world pose is read before the move, because it depends on the old parent and is gone
    // once Unlink has run.
    const Vector3 position = child.position();
    const Quaternion rotation = child.rotation();
    const Vector3 scale = child.lossyScale();
    Unlink(child);
    Link(child, parent);
    if (worldPositionStays) {
        child.SetPosition(position);
        child.SetRotation(rotation);
        const Vector3 parentScale = parent != nullptr ? parent->lossyScale() : Vector3::one();
        // Local scale is world scale divided by the new parent's, per axis: 6 under a parent of 2
        // becomes 3. An axis where the parent's scale is 0 keeps the world value, as there is
        // nothing to divide by.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        child.SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                            divide(scale.z, parentScale.z)});
    }
    orderDirty_ = true;
    // The new parent may differ in activity from the old one, so the move alone can wake the
    // subtree or put it to sleep.
    RefreshActivity(*child.owner_);
}

// The item is removed before the index is clamped, so the limit is the length of the shortened
// list: among 4 siblings, index 10 becomes 3, the last place, and -2 becomes 0. A template root
// keeps its place.
void World::SetSiblingIndex(Transform& child, int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        list.erase(it);
        const auto clamped = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(list.size()));
        list.insert(list.begin() + clamped, item);
    };
    if (child.parent_ != nullptr) {
        move(child.parent_->children_, &child);
    } else if (!child.owner_->isTemplate_) {
        move(roots_, child.owner_);
    }
    orderDirty_ = true;
}

// ---------------------------------------------------------------- activity

namespace {

// Lists a parent before its children and siblings in their order. RefreshActivity and CopyTree
// depend on this, as both need a parent's result before they reach its children.
void AppendPreOrder(std::vector<GameObject*>& list, GameObject& object) {
    list.push_back(&object);
    const Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) AppendPreOrder(list, transform.GetChild(i).gameObject());
}

}  // namespace

// Returns a snapshot of the subtree in pre-order. Callbacks can start another pass while a list is
// being walked, so each nesting level has a buffer of its own, reused later with its room. Every
// call needs one ReleaseCollected, innermost first, and the list must not be used after it.
std::vector<GameObject*>& World::Collect(GameObject& top) {
    if (collectBuffers_.size() <= collectDepth_) collectBuffers_.emplace_back().reserve(64);
    std::vector<GameObject*>& list = collectBuffers_[collectDepth_++];
    list.clear();
    AppendPreOrder(list, top);
    return list;
}

void World::ReleaseCollected() { --collectDepth_; }

// The object's own flag is stored even when an inactive parent hides its effect; it then counts as
// soon as that parent is switched on.
void World::SetActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    object.activeSelf_ = active;
    RefreshActivity(object);
}

// Brings a subtree in line after its top's own flag or parent has changed. If the top's effective
// state is the same as before, nothing below it can differ either: switching on a child of an
// inactive parent ends at the comparison.
void World::RefreshActivity(GameObject& top) {
    if (top.isTemplate_) return;
    const Transform* parent = top.transform_.parent_;
    const bool nowActive = top.activeSelf_ && (parent == nullptr || parent->owner_->activeInHierarchy_);
    if (nowActive == top.activeInHierarchy_) return;
    if (nowActive) {
        std::vector<GameObject*>& list = Collect(top);
        // All flags are settled before the first callback. Pre-order makes the parent's flag
        // current when a child reads it, and a child whose own flag is off stays inactive with
        // everything below it.
        for (GameObject* object : list) {
            const Transform* p = object->transform_.parent_;
            object->activeInHierarchy_ =
                object->activeSelf_ && (object == &top || (p != nullptr && p->owner_->activeInHierarchy_));
            SyncReadyOf(*object);
        }
        ReleaseCollected();
        if (buildDepth_ > 0) {
            // During a build the top alone is enough, since Wake visits everything below it.
            pendingWake_.push_back(top.id());
        } else {
            Wake(top);
        }
    } else {
        Sleep(top, true);
    }
}

// Visits the subtree parents first. Objects that are inactive themselves are passed over by the
// check in the inner loop.
void World::Wake(GameObject& top) {
    std::vector<GameObject*>& list = Collect(top);
    for (std::size_t i = 0; i < list.size(); ++i) {
        GameObject& object = *list[i];
        // By index and with the size read each time, because an Awake may attach further
        // components to this object, which would invalidate iterators.
        for (std::size_t c = 0; c < object.components_.size(); ++c) {
            // A callback earlier in the pass may have switched this object off.
            if (!object.activeInHierarchy_) break;
            WakeComponent(*object.components_[c]);
        }
    }
    ReleaseCollected();
}

// Brings one component as far as its state allows: Awake once in its life, then OnEnable if it is
// enabled and its object active. Safe to repeat, since each step has a flag that is set before its
// callback, so a callback leading back here does not run twice.
void World::WakeComponent(Behaviour& component) {
    if (component.destroyRequested_ && !component.gameObject_->activeInHierarchy_) return;
    if (!component.awoken_) {
        // A disabled component gets its Awake too. It is numbered and queued before the call, so
        // whatever its Awake creates and wakes comes after it in the start order.
        component.awoken_ = true;
        component.wakeOrder_ = nextWakeOrder_++;
        startQueue_.push_back({component.id(), component.wakeOrder_});
        component.Awake();
    } else if (component.waitingForStart_ && component.enabled_ && component.gameObject_->activeInHierarchy_) {
        // An earlier start pass found it switched off and set it aside, so it has to be put back
        // in the queue.
        RejoinStarts(component);
    }
    // The state is read again here because Awake may have disabled the component or switched its
    // object off.
    if (component.enabled_ && !component.onEnableCalled_ && component.gameObject_->activeInHierarchy_) {
        component.onEnableCalled_ = true;
        component.OnEnable();
    }
}

void World::Sleep(GameObject& top, bool stopRoutines) {
    std::vector<GameObject*>& list = Collect(top);
    // Every flag first, so no callback of this pass sees a half-switched tree.
    for (GameObject* object : list) {
        object->activeInHierarchy_ = false;
        SyncReadyOf(*object);
    }
    for (GameObject* object : list) {
        for (std::size_t c = 0; c < object->components_.size(); ++c) {
            Behaviour& component = *object->components_[c];
            // OnDisable answers an OnEnable that was delivered; a component that was disabled or
            // never woken gets none. Clearing the flag first keeps a nested switch-off from
            // calling it again.
            if (component.onEnableCalled_) {
                component.onEnableCalled_ = false;
                component.OnDisable();
            }
            // Comes after OnDisable, so a routine started in that callback is stopped as well.
            if (stopRoutines) routines_.StopAll(component);
        }
    }
    ReleaseCollected();
}

// Unlike Sleep, disabling leaves the component's routines running. Enabling one that has not had
// its Awake only stores the flag, and OnEnable follows when its object wakes.
void World::SetEnabled(Behaviour& component, bool enabled) {
    if (component.enabled_ == enabled) return;
    component.enabled_ = enabled;
    // Done before the callbacks, so an update pass already under way skips a component disabled
    // ahead of its turn.
    SyncReady(component);
    if (enabled) {
        if (component.awoken_ && component.gameObject_->activeInHierarchy_) WakeComponent(component);
    } else if (component.onEnableCalled_) {
        component.onEnableCalled_ = false;
        component.OnDisable();
    }
}

// ---------------------------------------------------------------- messages and lookups

void World::Send(GameObject& object, Name method, const MessageArg& arg, SendMessageOptions options) {
    bool answered = false;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        if (!object.activeInHierarchy_) return;  // switched off by an earlier receiver
        Behaviour& component = *object.components_[i];
        Routine routine;
        switch (component.type_->call(component, method, arg, &routine)) {
            case CallResult::Called: answered = true; break;
            case CallResult::StartedRoutine:
                answered = true;
                // A method that is a routine only hands it back; it runs on the component that
                // answered, and so stops along with it.
                component.StartRoutine(std::move(routine));
                break;
            case CallResult::WrongArgument:
                // Counts as answered, so the caller gets this error and not a second one about a
                // missing receiver.
                answered = true;
                Log::Error("SendMessage " + method.str() + " to \"" + object.name + "\": " + component.type_->name +
                           " takes another argument");
                break;
            case CallResult::NotFound: break;
        }
    }
    // An object that is inactive receives nothing and is not reported either.
    if (!answered && options == SendMessageOptions::RequireReceiver && object.activeInHierarchy_) {
        Log::Error("SendMessage " + method.str() + " has no receiver on \"" + object.name + "\"");
    }
}

namespace {

// Does the object's name and its parents' names end with the path's segments?
bool MatchesPath(const GameObject& object, std::string_view path) {
    // Compares from the last segment upwards. For "/A/B" the object must be named B, its parent A,
    // and A must be a root; "A/B" accepts any ancestors above A.
    const bool rooted = !path.empty() && path.front() == '/';
    if (rooted) path.remove_prefix(1);
    const Transform* t = &object.transform();
    while (true) {
        const auto slash = path.rfind('/');
        const std::string_view segment = slash == std::string_view::npos ? path : path.substr(slash + 1);
        // The transform is null when the path has more segments than the object has ancestors.
        if (t == nullptr || t->gameObject().name != segment) return false;
        if (slash == std::string_view::npos) return !rooted || t->parent() == nullptr;
        path = path.substr(0, slash);
        t = t->parent();
    }
}

}  // namespace

// Without a slash rfind returns npos, and npos + 1 wraps to 0, so a plain name is compared whole,
// while "A/B" is first compared as "B".
GameObject* World::Find(std::string_view nameOrPath) const {
    // The object's own name is the path's last segment: compared first, so
    // the walk spends a length comparison on most objects.
    const std::string_view ownName = nameOrPath.substr(nameOrPath.rfind('/') + 1);
    return FirstActive([&](const GameObject& object) {
        return object.name == ownName && MatchesPath(object, nameOrPath);
    });
}

GameObject* World::FindWithTag(Name tag) const {
    return FirstActive([tag](const GameObject& object) { return object.tag == tag; });
}

// ---------------------------------------------------------------- frame phases

bool World::IsSceneTail(const Transform& transform) const {
    // True if the object and each of its ancestors is the last of its siblings, up to the last
    // scene root. Its own children are not looked at, so a caller with a single component to place
    // has to check for those separately.
    const Transform* t = &transform;
    for (; t->parent_ != nullptr; t = t->parent_) {
        if (t->parent_->children_.back() != t) return false;
    }
    return !t->owner_->isTemplate_ && !roots_.empty() && roots_.back() == t->owner_;
}

void World::CallList::Reserve(std::size_t count) {
    entries_.reserve(count);
    ready_.reserve(count);
}

// Resets the stored place of each listed component, which means going through its pointer. A
// component must therefore leave the lists before its memory is freed, even when a rebuild is
// already due.
void World::CallList::Clear() {
    for (const Entry& entry : entries_) {
        if (entry.component != nullptr) (entry.component->*slot_).index = -1;
    }
    entries_.clear();
    ready_.clear();
}

void World::CallList::Append(Behaviour& component, bool ready) {
    // A type without this callback is left out, so a component appears only in the lists that have
    // something to call. Its place is stored in the component and indexes entries_ and ready_
    // alike.
    const Callback call = component.type_->*callback_;
    if (call == nullptr) return;
    (component.*slot_).index = static_cast<std::int32_t>(entries_.size());
    entries_.push_back({&component, call});
    ready_.push_back(ready ? 1 : 0);
}

// Leaves an empty entry instead of closing the gap, so the other places, and a pass walking them
// by index, are not disturbed. Returns false if the component was not listed.
bool World::CallList::Remove(Behaviour& component) {
    ListSlot& place = component.*slot_;
    if (!place.listed()) return false;
    const auto index = static_cast<std::size_t>(place.index);
    entries_[index] = {};
    ready_[index] = 0;
    place.index = -1;
    return true;
}

// Moves the remaining entries forward in order and updates their stored places. With A, a hole and
// C, C goes from 2 to 1 and the size becomes 2. Writing never overtakes reading, because kept is
// at most i.
void World::CallList::CloseHoles() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry entry = entries_[i];
        if (entry.component == nullptr) continue;
        entries_[kept] = entry;
        ready_[kept] = ready_[i];
        (entry.component->*slot_).index = static_cast<std::int32_t>(kept);
        ++kept;
    }
    entries_.resize(kept);
    ready_.resize(kept);
}

// A component is updated only while it is enabled, started and on an active object. Any change to
// one of the three has to come through here, as the passes read the stored result and not the
// flags.
void World::SyncReady(Behaviour& component) {
    const bool ready = component.enabled_ && component.started_ && component.gameObject_->activeInHierarchy_;
    updates_.SetReady(component, ready);
    lateUpdates_.SetReady(component, ready);
    fixedUpdates_.SetReady(component, ready);
}

void World::SyncReadyOf(GameObject& object) {
    for (const auto& component : object.components_) SyncReady(*component);
}

void World::AppendToOrder(Behaviour& component) {
    if (orderDirty_) return;  // the rebuild will place it
    const bool ready = component.enabled_ && component.started_ && component.gameObject_->activeInHierarchy_;
    updates_.Append(component, ready);
    lateUpdates_.Append(component, ready);
    fixedUpdates_.Append(component, ready);
}

void World::RemoveFromOrder(Behaviour& component) {
    // The entry is emptied now, while the address still means this component,
    // and the lists are closed up before their next pass. While the order is
    // dirty the lists stand unchanged until the rebuild, so the places still hold.
    if (updates_.Remove(component)) orderHoles_ = true;
    if (lateUpdates_.Remove(component)) orderHoles_ = true;
    if (fixedUpdates_.Remove(component)) orderHoles_ = true;
}

// A rebuild leaves no holes, so it replaces closing them. Both move entries, which is why this
// runs before a pass takes its count and not while one is walking the list.
void World::SettleOrder() {
    if (orderDirty_) {
        RebuildOrder();
    } else if (orderHoles_) {
        updates_.CloseHoles();
        lateUpdates_.CloseHoles();
        fixedUpdates_.CloseHoles();
    }
    orderHoles_ = false;
}

void World::RebuildOrder() {
    updates_.Clear();
    lateUpdates_.Clear();
    fixedUpdates_.Clear();
    // Must be cleared before the visit, because AppendToOrder does nothing while it is set and the
    // lists would stay empty.
    orderDirty_ = false;
    VisitScene([&](GameObject& object) {
        for (const auto& component : object.components_) AppendToOrder(*component);
        return true;
    });
}

// Puts back a component that was set aside, under its original wake number. If the pass is at
// number 5, a component with 8 is inserted ahead and still starts in this pass; one with 3 has
// missed its turn and waits for the next.
void World::RejoinStarts(Behaviour& component) {
    component.waitingForStart_ = false;
    const StartEntry entry{component.id(), component.wakeOrder_};
    auto byWakeOrder = [](const StartEntry& a, const StartEntry& b) { return a.wakeOrder < b.wakeOrder; };
    if (startTurn_ != kNoStartPass && entry.wakeOrder > startQueue_[startTurn_].wakeOrder) {
        // Switched on by a Start earlier in its turn: it still starts in this pass.
        const auto first = startQueue_.begin() + static_cast<std::ptrdiff_t>(startTurn_ + 1);
        const auto last = startQueue_.begin() + static_cast<std::ptrdiff_t>(startPassEnd_);
        startQueue_.insert(std::upper_bound(first, last, entry, byWakeOrder), entry);
        // The insertion pushed the end of this pass back by one; without this its last entry would
        // be left for the next pass.
        ++startPassEnd_;
    } else {
        rejoinedStarts_.push_back(entry);
    }
}

// startQueue_ is sorted by wake number, since new entries get rising numbers at the end. Inserting
// by that number keeps it sorted and lets a component that woke early start before newer ones.
void World::MergeRejoinedStarts() {
    if (rejoinedStarts_.empty()) return;
    auto byWakeOrder = [](const StartEntry& a, const StartEntry& b) { return a.wakeOrder < b.wakeOrder; };
    for (const StartEntry& entry : rejoinedStarts_) {
        startQueue_.insert(std::upper_bound(startQueue_.begin(), startQueue_.end(), entry, byWakeOrder), entry);
    }
    rejoinedStarts_.clear();
}

void World::RunStarts() {
    MergeRejoinedStarts();
    startPassEnd_ = startQueue_.size();  // what wakes during the pass starts in the next one
    for (startTurn_ = 0; startTurn_ < startPassEnd_; ++startTurn_) {
        const std::size_t i = startTurn_;
        auto* component = static_cast<Behaviour*>(registry_.Resolve(startQueue_[i].component));
        // Blanks only the id, marking the entry for removal after the pass. The wake number stays,
        // because RejoinStarts compares against the current turn's entry.
        startQueue_[i].component = {};
        // Null means it was destroyed while waiting.
        if (component == nullptr || component->started_) continue;
        if (!component->enabled_ || !component->gameObject_->activeInHierarchy_) {
            // Waits outside the queue; switching it on brings it back in its wake order.
            component->waitingForStart_ = true;
            continue;
        }
        // Set before SyncReady, which reads it; from here on the update passes may call the
        // component.
        component->started_ = true;
        SyncReady(*component);
        component->Start();
    }
    startTurn_ = kNoStartPass;
    // Entries added during the pass still hold their ids and stay for the next one.
    std::erase_if(startQueue_, [](const StartEntry& entry) { return !entry.component; });
}

void World::RunUpdates() {
    SettleOrder();
    // Who updates this frame is settled before the pass: what an Update creates,
    // switches on or enables updates from the next frame on.
    // By index over the entries settled here: components added meanwhile are
    // appended and have not started, and a removed one leaves an empty entry.
    const std::size_t count = updates_.size();
    mayUpdate_.assign(updates_.readiness().begin(), updates_.readiness().end());
    for (std::size_t i = 0; i < count; ++i) {
        updates_.Prefetch(i + CallList::kPrefetchAhead);
        // The snapshot keeps out what became ready during the pass, and the live flag keeps out
        // what was switched off or removed in the meantime.
        if (mayUpdate_[i] != 0 && updates_.ready(i)) updates_.Call(i);
    }
}

// There is no snapshot here as in RunUpdates: a started component that is switched on by an
// earlier LateUpdate and stands later in the list is still called in this pass.
void World::RunLateUpdates() {
    SettleOrder();
    const std::size_t count = lateUpdates_.size();  // what joins meanwhile has not started
    for (std::size_t i = 0; i < count; ++i) {
        lateUpdates_.Prefetch(i + CallList::kPrefetchAhead);
        if (lateUpdates_.ready(i)) lateUpdates_.Call(i);
    }
}

void World::RunFixedUpdates() {
    SettleOrder();
    // What a step creates joins from the next step on, when the list is rebuilt.
    const std::size_t count = fixedUpdates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (fixedUpdates_.ready(i)) fixedUpdates_.Call(i);
    }
}

// ---------------------------------------------------------------- destruction

void World::Destroy(GameObject& object, float delay) {
    // A repeated immediate request is dropped. A delayed one does not set the flag, so an object
    // waiting for its time can still be destroyed at once.
    if (object.destroyRequested_ && delay <= 0.0f) return;
    if (delay <= 0.0f) object.destroyRequested_ = true;
    // At time 10, a delay of 2.5 is due at 12.5; a negative delay counts as 0. Even then the
    // object lives until ProcessDestroys runs.
    destroys_.push_back({object.id(), time_.time + std::max(0.0f, delay)});
}

void World::Destroy(Behaviour& component, float delay) {
    if (component.destroyRequested_ && delay <= 0.0f) return;
    // WakeComponent also reads this flag: a component on its way out is not woken once its object
    // is inactive.
    if (delay <= 0.0f) component.destroyRequested_ = true;
    destroys_.push_back({component.id(), time_.time + std::max(0.0f, delay)});
}

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform_.root().gameObject();
    if (&root != &object) Log::Warning("DontDestroyOnLoad on \"" + object.name + "\" keeps its root \"" + root.name + "\"");
    // The mark goes on the root because UnloadScene decides root by root.
    root.keptAcrossLoads_ = true;
}

void World::ProcessDestroys() {
    // OnDestroy may destroy more; those go in the same pass, a bounded number of rounds.
    for (int round = 0; round < 16 && !destroys_.empty(); ++round) {
        dueDestroys_.clear();
        // Due entries are moved out before any callback runs, since an OnDestroy may add to
        // destroys_ while they are being worked through. Whatever is left after the last round
        // stays booked for the next call.
        std::erase_if(destroys_, [&](const PendingDestroy& pending) {
            if (pending.due > time_.time) return false;
            dueDestroys_.push_back(pending);
            return true;
        });
        if (dueDestroys_.empty()) return;
        for (const PendingDestroy& pending : dueDestroys_) {
            Object* target = registry_.Resolve(pending.target);
            // Already gone, for instance along with a parent destroyed earlier in this round.
            if (target == nullptr) continue;
            // Objects and components share this queue, so the type is found out only now.
            if (auto* object = dynamic_cast<GameObject*>(target)) {
                DestroyNow(*object);
            } else {
                DestroyComponentNow(static_cast<Behaviour&>(*target));
            }
        }
    }
}

// OnDisable runs through the whole subtree first, then OnDestroy, parents before children, and
// memory is freed last. Each callback can therefore still reach the rest of the tree.
void World::DestroyNow(GameObject& object) {
    object.destroyRequested_ = true;
    if (object.activeInHierarchy_) Sleep(object, true);
    // Collected after Sleep, whose callbacks may have changed the subtree.
    std::vector<GameObject*>& list = Collect(object);
    for (GameObject* member : list) {
        member->destroyRequested_ = true;
        for (std::size_t c = 0; c < member->components_.size(); ++c) {
            Behaviour& component = *member->components_[c];
            // Needed here as well, because Sleep is skipped for a tree that was already inactive.
            routines_.StopAll(component);
            // A component that never had its Awake, such as one on an object that was never
            // active, gets no OnDestroy.
            if (component.awoken_) component.OnDestroy();
        }
    }
    ReleaseCollected();
    Free(object);
}

void World::Free(GameObject& object) {
    // Children first, so every Ref into the tree is empty before memory goes.
    while (!object.transform_.children_.empty()) Free(*object.transform_.children_.back()->owner_);
    // This also shortens the parent's child list, which is what ends the loop above when Free was
    // called for a child.
    Unlink(object.transform_);
    for (auto& component : object.components_) {
        // Catches routines started by an OnDestroy, after the earlier stop.
        routines_.StopAll(*component);
        registry_.Unregister(component->id());
    }
    const ObjectId id = object.id();
    registry_.Unregister(id);
    --objectCount_;
    // Must precede the reset, which frees the object with its components, because Remove reads the
    // place stored in each component.
    for (auto& component : object.components_) RemoveFromOrder(*component);
    owned_[id.index].reset();
}

// Gives one component the same farewell as DestroyNow, while its object lives on.
void World::DestroyComponentNow(Behaviour& component) {
    GameObject& owner = *component.gameObject_;
    if (component.onEnableCalled_) {
        component.onEnableCalled_ = false;
        component.OnDisable();
    }
    routines_.StopAll(component);
    if (component.awoken_) component.OnDestroy();
    // Searched for only after the callbacks, as they may have changed the list and moved its
    // entries.
    auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it == owner.components_.end()) return;
    registry_.Unregister(component.id());
    RemoveFromOrder(component);
    owner.components_.erase(it);
}

void World::UnloadScene() {
    orderDirty_ = true;  // most of the lists go: rebuilt once rather than emptied entry by entry
    // By id: a dying object's callbacks may move or end other roots.
    std::vector<ObjectId> doomed;
    for (GameObject* root : roots_) {
        if (!root->keptAcrossLoads_) doomed.push_back(root->id());
    }
    for (const ObjectId id : doomed) {
        // Runs the callbacks and frees the tree right away, without going through destroys_. A
        // root that an earlier root's callbacks have ended resolves to null.
        if (auto* root = static_cast<GameObject*>(registry_.Resolve(id))) DestroyNow(*root);
    }
    // Delayed destroys of what went with the scene would otherwise wait forever in pause.
    std::erase_if(destroys_, [&](const PendingDestroy& p) { return registry_.Resolve(p.target) == nullptr; });
}

// ---------------------------------------------------------------- copies

GameObject& World::Instantiate(const GameObject& original, Transform* parent) {
    // Opened first so that it closes last: Awake runs as this method returns and sees the final
    // pose. Inside a surrounding build it waits for that one to close.
    BuildScope scope(*this);
    GameObject& copy = CopyTree(original, parent);
    // The copied local pose is relative to the original's parent, so a copy without a parent takes
    // the world pose instead. Under a given parent the local values stand.
    if (parent == nullptr) {
        copy.transform_.SetPosition(original.transform_.position());
        copy.transform_.SetRotation(original.transform_.rotation());
    }
    return copy;
}

GameObject& World::Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
    BuildScope scope(*this);
    GameObject& copy = CopyTree(original, parent);
    // Position and rotation are in world space, even under a parent, and replace the copied local
    // ones before anything wakes.
    copy.transform_.SetPosition(position);
    copy.transform_.SetRotation(rotation);
    return copy;
}

// Copies in three steps: the objects, then ids for their components, then the components. These
// are not added through Attach, so nothing here wakes them; the caller must hold a BuildScope,
// whose end wakes the objects NewObject has noted.
GameObject& World::CopyTree(const GameObject& original, Transform* parent) {
    if (parent != nullptr && parent->owner_->isTemplate_) parent = nullptr;  // copies live in the scene
    // Held until the copy is made: nothing below collects a subtree, and a
    // nested Collect would take a buffer of its own.
    const std::vector<GameObject*>& originals = Collect(const_cast<GameObject&>(original));
    // The lists are taken out for the copy and put back after, keeping their
    // room for the next one.
    CopyScratch scratch = std::move(copyScratch_);
    scratch.remap.clear();
    scratch.copies.clear();
    scratch.componentIds.clear();
    scratch.path.clear();
    scratch.remap.reserve(originals.size() * 3);
    scratch.copies.reserve(originals.size());

    for (GameObject* source : originals) {
        // Pre-order: the copy of the source's parent is on the path from the top.
        Transform* copyParent = parent;
        // For a tree A with children B and D, and C under B, the path is A, B, C when D is
        // reached. C and B are popped, and the copy of A becomes the parent of D's copy.
        if (source != &original) {
            while (scratch.path.back().first != source->transform_.parent_->owner_) scratch.path.pop_back();
            copyParent = &scratch.path.back().second->transform_;
        }
        // Only the top is renamed: "Ball" becomes "Ball(Clone)", and its children keep their names
        // so that paths below it still match.
        std::string name = source == &original ? source->name + "(Clone)" : source->name;
        GameObject& copy = NewObject(std::move(name), copyParent, false);
        copy.components_.reserve(source->components_.size());
        copy.transform_.children_.reserve(source->transform_.children_.size());
        copy.tag = source->tag;
        copy.layer = source->layer;
        copy.activeSelf_ = source->activeSelf_;
        // NewObject judged by the parent alone, before the source's own flag was copied, so the
        // result is worked out again. Pre-order makes the parent's value final by now.
        copy.activeInHierarchy_ = copy.activeSelf_ && (copyParent == nullptr || copyParent->owner_->activeInHierarchy_);
        copy.transform_.SetLocalPosition(source->transform_.localPosition());
        copy.transform_.SetLocalRotation(source->transform_.localRotation());
        copy.transform_.SetLocalScale(source->transform_.localScale());
        scratch.remap.push_back({source->id(), copy.id()});
        scratch.copies.push_back(&copy);
        scratch.path.emplace_back(source, &copy);
    }
    // Ids for the components first, so references between them can be re-pointed.
    for (GameObject* source : originals) {
        for (const auto& component : source->components_) {
            const ObjectId id = registry_.Reserve();
            scratch.componentIds.push_back(id);
            scratch.remap.push_back({component->id(), id});
        }
    }
    std::sort(scratch.remap.begin(), scratch.remap.end(), ObjectRegistry::RemapEntry::Before);
    // All pairs must be in place before this opens: it spans the clone calls below, where a
    // component may refer to one that is copied later.
    ObjectRegistry::RemapScope remapping(scratch.remap);
    std::size_t next = 0;
    for (std::size_t i = 0; i < originals.size(); ++i) {
        GameObject& copy = *scratch.copies[i];
        for (const auto& component : originals[i]->components_) {
            // Advances for types that cannot be copied too, so the ids stay in step with the
            // components they were reserved for.
            const ObjectId id = scratch.componentIds[next++];
            const ComponentType& type = *component->type_;
            if (type.clone == nullptr) {
                Log::Error("Instantiate: " + type.name + " on \"" + originals[i]->name + "\" cannot be copied");
                // Gives the reserved id back, so references to the component left out do not
                // resolve. The rest of the tree is still copied.
                registry_.Unregister(id);
                continue;
            }
            std::unique_ptr<Behaviour> cloned = type.clone(*component);
            registry_.Bind(id, *cloned);
            cloned->gameObject_ = &copy;
            cloned->type_ = &type;
            copy.components_.push_back(std::move(cloned));
        }
    }
    ReleaseCollected();
    GameObject& top = *scratch.copies.front();
    // A copy at the end of the scene (a new root, or under the newest object)
    // is last in hierarchy order: its components go at the end of the lists.
    if (IsSceneTail(top.transform_)) {
        // The copies are in pre-order, so appending them one after another gives the same order a
        // rebuild would.
        for (GameObject* copy : scratch.copies) {
            for (const auto& component : copy->components_) AppendToOrder(*component);
        }
    } else {
        orderDirty_ = true;
    }
    copyScratch_ = std::move(scratch);
    return top;
}

}  // namespace platform
