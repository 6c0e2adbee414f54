#pragma once

#include <cstdint>

#include "platform/ComponentType.h"
#include "platform/ListSlot.h"
#include "platform/MessageArg.h"
#include "platform/Name.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace platform {

class GameObject;
class Transform;
class World;
class RoutineScheduler;

// The base of every component. The engine callbacks below are its only
// virtual operations; a component overrides those it needs.
class Behaviour : public Object {
public:
    ~Behaviour() override = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // Once per physics step, before that step moves the rigid bodies.
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(class Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(class Collider2D& other) { (void)other; }
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    GameObject& gameObject() const { return *gameObject_; }
    // Inline, defined in GameObject.h: per-frame code asks for it all the time.
    inline Transform& transform() const;

    // Switches Update and LateUpdate off; routines and delayed calls go on.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Routines: the first segment runs before StartRoutine returns.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(Name method, const MessageArg& arg = {});
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(Name method);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;

    // Delayed calls by name, in scaled game time.
    void Invoke(Name method, float delay);
    void InvokeRepeating(Name method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(Name method);
    bool IsInvoking() const;
    bool IsInvoking(Name method) const;

    const ComponentType& type() const { return *type_; }

protected:
    Behaviour() = default;
    // A copy keeps the settings, not the engine's bookkeeping of the original.
    Behaviour(const Behaviour& other) : Object(other), enabled_(other.enabled_) {}
    Behaviour& operator=(const Behaviour&) = delete;

private:
    friend class World;
    friend class RoutineScheduler;

    GameObject* gameObject_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::int32_t firstRoutine_ = -1;  // head of this component's routines in the scheduler
    // Where the component sits in the world's Update, LateUpdate and FixedUpdate lists.
    ListSlot updateSlot_;
    ListSlot lateUpdateSlot_;
    ListSlot fixedUpdateSlot_;
    std::uint64_t wakeOrder_ = 0;  // when it woke: Start goes in this order
    bool waitingForStart_ = false;  // woken, but switched off when its turn to start came
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyRequested_ = false;
};

}  // namespace platform
