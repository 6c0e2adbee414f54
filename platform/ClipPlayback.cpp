/*
 * Turns a clip's curves into writes on live objects, and its events into method calls. Bind
 * resolves paths and component names once and stores object ids and field accessors; Sample then
 * evaluates each bound curve and writes the value, looking the id up again because the target may
 * be gone. Rotation angles take a detour: they are gathered per object during the curve loop and
 * written together after it. Bind must run before Sample, with the same clip, since bound entries
 * refer to curves by index. Events do not pass through this bound state and need just the root and
 * the clip.
 */
#include "platform/ClipPlayback.h"

#include <algorithm>
#include <bit>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ObjectRegistry.h"
#include "platform/SameBits.h"
#include "platform/World.h"

namespace platform {

namespace {

// Groups properties that are bound the same way. The group decides whether a curve's target id
// names a GameObject or a component, and which field accessor is stored.
enum class Reach { Transform, Color, Alpha, Enabled, Active, Flag };

Reach ReachOf(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::ColorR:
        case AnimatedProperty::ColorG:
        case AnimatedProperty::ColorB:
        case AnimatedProperty::ColorA: return Reach::Color;
        case AnimatedProperty::Alpha: return Reach::Alpha;
        case AnimatedProperty::Enabled: return Reach::Enabled;
        case AnimatedProperty::Active: return Reach::Active;
        case AnimatedProperty::Interactable:
        case AnimatedProperty::BlocksRaycasts: return Reach::Flag;
        // Position, scale and Euler angles land here, and so would a new property not listed
        // above. A component property must get its own case, or Bind would store the object's id
        // where Sample expects a component's.
        default: return Reach::Transform;
    }
}

bool IsEuler(AnimatedProperty property) {
    return property == AnimatedProperty::EulerX || property == AnimatedProperty::EulerY ||
           property == AnimatedProperty::EulerZ;
}

// The named component class, or the first component for which `has` holds.
template <class Has>
Behaviour* FindComponent(GameObject& target, const std::string& className, Has&& has) {
    for (std::size_t i = 0; i < target.componentCount(); ++i) {
        Behaviour& component = target.componentAt(i);
        // An empty class name accepts any component. A given name must match exactly, and the
        // component must still pass `has`, so a named component without the wanted field is not a
        // match.
        if (!className.empty() && component.type().name != className) continue;
        if (has(component)) return &component;
    }
    return nullptr;
}

// Exact comparison, component by component. A quaternion and its negation describe the same turn
// but count as different here, which merely makes Prepare read the angles again.
bool SameRotation(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// The event's stored argument in the form a component call takes; an event without one gives an
// empty argument.
MessageArg ToMessageArg(const AnimationClip::EventArg& arg) {
    struct Convert {
        MessageArg operator()(std::monostate) const { return {}; }
        MessageArg operator()(int v) const { return v; }
        MessageArg operator()(float v) const { return v; }
        MessageArg operator()(const std::string& v) const { return v; }
        // An object that no longer exists is passed as an empty argument, so the receiver is still
        // called.
        MessageArg operator()(const Ref<GameObject>& v) const {
            GameObject* object = v.Get();
            return object != nullptr ? MessageArg(*object) : MessageArg();
        }
    };
    return std::visit(Convert{}, arg);
}

}  // namespace

// Both counts are upper bounds: Bind may leave curves out, and Euler curves of one object share an
// entry. X, y and z curves on one object reserve three rotation entries and use one.
void ClipPlayback::Reserve(const AnimationClip& clip) {
    const std::vector<AnimationClip::Curve>& curves = clip.curves();
    bound_.reserve(curves.size());
    rotations_.reserve(static_cast<std::size_t>(std::count_if(curves.begin(), curves.end(), [](const auto& curve) {
        return IsEuler(curve.binding.property);
    })));
}

void ClipPlayback::Bind(GameObject& root, const AnimationClip& clip) {
    // Clearing a vector keeps its capacity, so room reserved earlier is reused. It also drops
    // cached values and last written angles, so the new binding starts from what its objects show.
    bound_.clear();
    rotations_.clear();
    mayCallOut_ = !clip.events().empty();
    Reserve(clip);
    const std::vector<AnimationClip::Curve>& curves = clip.curves();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const AnimationClip::Binding& binding = curves[i].binding;
        // An empty path means the root itself; other paths are looked up from the root.
        Transform* transform = binding.path.empty() ? &root.transform() : root.transform().Find(binding.path);
        if (transform == nullptr) continue;
        GameObject& target = transform->gameObject();
        Bound bound;
        // The index into the clip's curves, not into bound_, as the two drift apart once a curve
        // is left out. If the second of three curves has no target, bound_ holds curves 0 and 2.
        bound.curve = static_cast<std::uint32_t>(i);
        bound.property = binding.property;
        switch (ReachOf(binding.property)) {
            case Reach::Transform:
                bound.target = target.id();
                if (IsEuler(binding.property)) {
                    bound.rotation = RotationSlot(target);
                }
                break;
            case Reach::Color: {
                Behaviour* component = FindComponent(target, binding.component,
                                                     [](Behaviour& c) { return c.type().colorField != nullptr; });
                // Inside this switch `continue` goes on to the next curve and skips the push_back
                // below, while `break` reaches it.
                if (component == nullptr) continue;
                bound.target = component->id();
                bound.color = component->type().colorField;
                break;
            }
            case Reach::Alpha: {
                // A fade on something without an alpha of its own fades its colour.
                Behaviour* component = FindComponent(target, binding.component,
                                                     [](Behaviour& c) { return c.type().alphaField != nullptr; });
                if (component != nullptr) {
                    bound.alpha = component->type().alphaField;
                } else {
                    // Tried after the whole object was searched for an alpha, so a later component
                    // with an alpha wins over an earlier one that has just a colour.
                    component = FindComponent(target, binding.component,
                                              [](Behaviour& c) { return c.type().colorField != nullptr; });
                    if (component == nullptr) continue;
                    bound.color = component->type().colorField;
                }
                bound.target = component->id();
                break;
            }
            case Reach::Enabled: {
                // This test accepts any component, so without a class name the first one on the
                // object would be switched. Such a curve is left out instead.
                Behaviour* component = binding.component.empty()
                                           ? nullptr
                                           : FindComponent(target, binding.component, [](Behaviour&) { return true; });
                if (component == nullptr) continue;
                bound.target = component->id();
                mayCallOut_ = true;
                break;
            }
            case Reach::Flag: {
                // One group serves two switches; the property picks the accessor used both to find
                // the component and to write it.
                const bool interactable = binding.property == AnimatedProperty::Interactable;
                auto fieldOf = [interactable](const Behaviour& c) {
                    return interactable ? c.type().interactableField : c.type().blocksRaycastsField;
                };
                Behaviour* component = FindComponent(target, binding.component,
                                                     [&](Behaviour& c) { return fieldOf(c) != nullptr; });
                if (component == nullptr) continue;
                bound.target = component->id();
                bound.flag = fieldOf(*component);
                break;
            }
            case Reach::Active:
                if (&target == &root) {
                    Log::Warning("clip " + clip.name() + " on \"" + root.name +
                                 "\": a curve cannot switch the animated object itself off; left out");
                    continue;
                }
                bound.target = target.id();
                mayCallOut_ = true;
                break;
        }
        bound_.push_back(std::move(bound));
    }
}

// Finds the object's entry by id or appends one, so all Euler curves of one object share it. An
// index is returned because a pointer would dangle when the vector grows.
std::int32_t ClipPlayback::RotationSlot(GameObject& target) {
    for (std::size_t i = 0; i < rotations_.size(); ++i) {
        if (rotations_[i].object.id() == target.id()) return static_cast<std::int32_t>(i);
    }
    RotationTarget rotation;
    rotation.object = target;
    rotations_.push_back(std::move(rotation));
    return static_cast<std::int32_t>(rotations_.size() - 1);
}

bool ClipPlayback::Prepare(RotationTarget& rotation) {
    // The angles are read at most once per Sample. Had the object been turned from outside, a
    // second read for the y curve would discard the x value just gathered.
    if (rotation.ready) return true;
    GameObject* object = rotation.object.Get();
    // The entry stays unready, so the final pass of Sample skips it.
    if (object == nullptr) return false;
    const Quaternion& current = object->transform().localRotation();
    // Someone else turned it since: start from what it shows now.
    if (!rotation.haveWritten || !SameRotation(current, rotation.written)) {
        rotation.euler = object->transform().localEulerAngles();
    }
    rotation.ready = true;
    return true;
}

// Clears the ready marks, goes through the curves in clip order, then writes the gathered
// rotations. When two curves drive the same value, the later one wins.
void ClipPlayback::Sample(const AnimationClip& clip, float time) {
    // Compared by their bits: the same time, whatever its sign or kind, gives the same value.
    const auto at = std::bit_cast<std::uint32_t>(time);
    const ObjectRegistry* registry = ObjectRegistry::Current();
    // Gives null for a missing registry as well, and each case below tests for null before
    // writing.
    auto resolve = [registry](ObjectId id) { return registry != nullptr ? registry->Resolve(id) : nullptr; };
    for (RotationTarget& rotation : rotations_) rotation.ready = false;
    // By index, re-reading the size: switching a component or an object may
    // run callbacks that play this clip again.
    for (std::size_t i = 0; i < bound_.size(); ++i) {
        // This reference may dangle once a callback binds again, so nothing below uses it after
        // SetEnabled or SetActive.
        Bound& bound = bound_[i];
        // haveSampled is needed because sampledAt starts at 0, which is also the bit pattern of
        // time 0.0. Without it, a first sample at 0 would write the initial 0 instead of the
        // curve's value.
        if (!bound.haveSampled || bound.sampledAt != at) {
            const std::vector<AnimationClip::Curve>& curves = clip.curves();
            if (bound.curve >= curves.size()) continue;
            bound.sampled = curves[bound.curve].curve.Evaluate(time, bound.segment);
            bound.sampledAt = at;
            bound.haveSampled = true;
        }
        const float value = bound.sampled;
        switch (bound.property) {
            case AnimatedProperty::PositionX:
            case AnimatedProperty::PositionY:
            case AnimatedProperty::PositionZ:
            case AnimatedProperty::ScaleX:
            case AnimatedProperty::ScaleY:
            case AnimatedProperty::ScaleZ: {
                // The cast relies on Bind having stored a GameObject id for these properties; the
                // colour, enabled and flag cases store component ids.
                auto* object = static_cast<GameObject*>(resolve(bound.target));
                if (object == nullptr) break;
                Transform& t = object->transform();
                const bool moves = bound.property == AnimatedProperty::PositionX ||
                                   bound.property == AnimatedProperty::PositionY ||
                                   bound.property == AnimatedProperty::PositionZ;
                // Reads the whole vector and replaces one axis, so axes without a curve keep their
                // current value. At (1, 2, 3), a PositionX value of 5 gives (5, 2, 3).
                Vector3 v = moves ? t.localPosition() : t.localScale();
                switch (bound.property) {
                    case AnimatedProperty::PositionX:
                    case AnimatedProperty::ScaleX: v.x = value; break;
                    case AnimatedProperty::PositionY:
                    case AnimatedProperty::ScaleY: v.y = value; break;
                    default: v.z = value; break;
                }
                if (moves) {
                    t.SetLocalPosition(v);
                } else {
                    t.SetLocalScale(v);
                }
                break;
            }
            case AnimatedProperty::EulerX:
            case AnimatedProperty::EulerY:
            case AnimatedProperty::EulerZ: {
                if (bound.rotation < 0 || static_cast<std::size_t>(bound.rotation) >= rotations_.size()) break;
                RotationTarget& rotation = rotations_[static_cast<std::size_t>(bound.rotation)];
                if (!Prepare(rotation)) break;
                // Gathered here and not yet written. With angles (10, 20, 30) and a lone z curve
                // giving 90, the pass after this loop writes (10, 20, 90).
                if (bound.property == AnimatedProperty::EulerX) rotation.euler.x = value;
                if (bound.property == AnimatedProperty::EulerY) rotation.euler.y = value;
                if (bound.property == AnimatedProperty::EulerZ) rotation.euler.z = value;
                break;
            }
            case AnimatedProperty::ColorR:
            case AnimatedProperty::ColorG:
            case AnimatedProperty::ColorB:
            case AnimatedProperty::ColorA:
            case AnimatedProperty::Alpha: {
                auto* component = static_cast<Behaviour*>(resolve(bound.target));
                if (component == nullptr) break;
                // Set just for an Alpha curve whose component has its own alpha. Otherwise Bind
                // has stored a colour accessor, and the default case below writes its alpha for
                // both ColorA and Alpha.
                if (bound.alpha != nullptr) {
                    *bound.alpha(*component) = value;
                    break;
                }
                Color& color = *bound.color(*component);
                switch (bound.property) {
                    case AnimatedProperty::ColorR: color.r = value; break;
                    case AnimatedProperty::ColorG: color.g = value; break;
                    case AnimatedProperty::ColorB: color.b = value; break;
                    default: color.a = value; break;
                }
                break;
            }
            case AnimatedProperty::Enabled: {
                auto* component = static_cast<Behaviour*>(resolve(bound.target));
                // Exactly 0.5 counts as off. The setter is called just on a change, so a held pose
                // does not switch the component again each frame.
                const bool on = value > 0.5f;
                if (component != nullptr && component->enabled() != on) component->SetEnabled(on);
                break;
            }
            case AnimatedProperty::Active: {
                auto* object = static_cast<GameObject*>(resolve(bound.target));
                const bool on = value > 0.5f;
                // Compares the object's own switch, not its state in the hierarchy, so an object
                // under an inactive parent is still set.
                if (object != nullptr && object->activeSelf() != on) object->SetActive(on);
                break;
            }
            case AnimatedProperty::Interactable:
            case AnimatedProperty::BlocksRaycasts: {
                if (auto* component = static_cast<Behaviour*>(resolve(bound.target))) {
                    *bound.flag(*component) = value > 0.5f;
                }
                break;
            }
        }
    }
    // Runs after all curves, so an object never shows a rotation with some of its angles still
    // old.
    for (RotationTarget& rotation : rotations_) {
        if (!rotation.ready) continue;
        GameObject* object = rotation.object.Get();
        if (object == nullptr) continue;
        // The same angles as last time make the same rotation.
        if (!rotation.haveWritten || !SameBits(rotation.euler, rotation.writtenEuler)) {
            rotation.written = Quaternion::Euler(rotation.euler);
            rotation.writtenEuler = rotation.euler;
            rotation.haveWritten = true;
        }
        // Written even when the angles are unchanged, since something else may have turned the
        // object in between.
        object->transform().SetLocalRotation(rotation.written);
    }
}

// Offers the event to the root's own components in order, including those added by an earlier
// receiver, and logs an error if none of them knows the method.
void ClipPlayback::FireEvent(GameObject& root, const AnimationClip& clip, const AnimationClip::Event& event) {
    const MessageArg arg = ToMessageArg(event.arg);
    bool answered = false;
    // By index: a receiver may add components.
    for (std::size_t i = 0; i < root.componentCount(); ++i) {
        // Also leaves without the "no receiver" error, as the remaining components were never
        // asked.
        if (!root.activeInHierarchy()) return;  // an earlier receiver switched it off
        Behaviour& component = root.componentAt(i);
        Routine routine;
        // `routine` is an output of the call, and its content is used just when the result is
        // StartedRoutine.
        switch (component.type().call(component, event.method, arg, &routine)) {
            case CallResult::Called: answered = true; break;
            case CallResult::StartedRoutine: {
                answered = true;
                // Started by name, so the game can stop it by that name.
                World& world = root.world();
                world.routines().Start(component, std::move(routine), event.method, world.time().frameCount);
                break;
            }
            case CallResult::WrongArgument:
                // The method exists, so this counts as answered; otherwise the same event would
                // also be reported as having no receiver.
                answered = true;
                Log::Error("animation event " + event.method.str() + " of clip " + clip.name() + " on \"" +
                           root.name + "\": " + component.type().name + " takes another argument");
                break;
            // Normal for a single component: another one may have the method.
            case CallResult::NotFound: break;
        }
    }
    if (!answered) {
        Log::Error("animation event " + event.method.str() + " of clip " + clip.name() + " on \"" + root.name +
                   "\" has no receiver");
    }
}

}  // namespace platform
