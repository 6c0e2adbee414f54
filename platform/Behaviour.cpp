/*
 * Gives components their routines, delayed calls and enabled switch by passing each request on to
 * the world of their game object. The component itself is handed over as the owner, which is how
 * the calls that stop, cancel or query by owner find its entries. The methods reach the world
 * through gameObject_ without a check, so the component must be attached to an object before they
 * are used.
 */
#include "platform/Behaviour.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace platform {

void Behaviour::SetEnabled(bool value) { gameObject_->world().SetEnabled(*this, value); }

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // Only the object's activity is asked for, so a disabled component on an active object may
    // still start routines.
    if (!gameObject_->activeInHierarchy()) {
        // As on the phone: an inactive object runs no routine.
        Log::Warning("StartRoutine on inactive \"" + gameObject_->name + "\" (" + type_->name + ") ignored");
        return {};
    }
    World& world = gameObject_->world();
    return world.routines().Start(*this, std::move(routine), {}, world.time().frameCount);
}

RoutineHandle Behaviour::StartRoutine(Name method, const MessageArg& arg) {
    if (!gameObject_->activeInHierarchy()) {
        Log::Warning("StartRoutine " + method.str() + " on inactive \"" + gameObject_->name + "\" ignored");
        return {};
    }
    // Checked before the call below, so that naming an ordinary method here is an error and does
    // not run that method.
    if (!type_->hasRoutine(method)) {
        Log::Error("StartRoutine: " + type_->name + " has no routine " + method.str());
        return {};
    }
    Routine routine;
    const CallResult result = type_->call(*this, method, arg, &routine);
    // The name can be known and the argument still not fit; then there is no routine to hand to
    // the scheduler, and the caller gets an empty handle.
    if (result != CallResult::StartedRoutine) {
        Log::Error("StartRoutine: " + type_->name + " has no routine " + method.str() + " for that argument");
        return {};
    }
    World& world = gameObject_->world();
    // Passes the method name along, unlike the overload above, so that StopRoutine can find the
    // routine by name.
    return world.routines().Start(*this, std::move(routine), method, world.time().frameCount);
}

void Behaviour::StopRoutine(RoutineHandle handle) { gameObject_->world().routines().Stop(handle); }

void Behaviour::StopRoutine(Name method) { gameObject_->world().routines().StopNamed(*this, method); }

void Behaviour::StopAllRoutines() { gameObject_->world().routines().StopAll(*this); }

bool Behaviour::IsRunning(RoutineHandle handle) const { return gameObject_->world().routines().IsRunning(handle); }

void Behaviour::Invoke(Name method, float delay) {
    World& world = gameObject_->world();
    // The due time is absolute: a delay of 0.5 at game time 10 is stored as 10.5. The last two
    // arguments mark a call without repetition.
    world.invokes().Add(*this, method, world.time().time + delay, 0.0f, false);
}

void Behaviour::InvokeRepeating(Name method, float delay, float rate) {
    World& world = gameObject_->world();
    // At game time 10, a delay of 2 and a rate of 0.5 give a first due time of 12, with 0.5 passed
    // on for the repeats.
    world.invokes().Add(*this, method, world.time().time + delay, rate, true);
}

void Behaviour::CancelInvoke() { gameObject_->world().invokes().Cancel(*this); }

void Behaviour::CancelInvoke(Name method) { gameObject_->world().invokes().Cancel(*this, method); }

bool Behaviour::IsInvoking() const { return gameObject_->world().invokes().IsInvoking(*this); }

bool Behaviour::IsInvoking(Name method) const { return gameObject_->world().invokes().IsInvoking(*this, method); }

}  // namespace platform
