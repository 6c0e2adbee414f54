#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/AnimatedProperty.h"
#include "platform/AnimationCurve.h"
#include "platform/Name.h"
#include "platform/Ref.h"
#include "platform/WrapMode.h"

namespace platform {

class GameObject;

// A keyframed animation, shared by every object that plays it: content builds
// it once and hands out std::shared_ptr<const AnimationClip>. Curves name
// their target by a path relative to the animated object ("" is the object
// itself, "Holder/Sprite" a descendant) and, for colour, alpha and enabled,
// optionally the component class ("SpriteRenderer"). Events call a method by
// name on the animated object's components when the clip's time crosses them.
class AnimationClip {
public:
    struct Binding {
        std::string path;
        AnimatedProperty property = AnimatedProperty::PositionX;
        // Class name as the components report it (`type().name`); empty takes
        // the first component that has the field. Enabled needs one.
        std::string component;
    };

    struct Curve {
        Binding binding;
        AnimationCurve curve;
    };

    // An object argument is held by Ref and looked up when the event fires.
    using EventArg = std::variant<std::monostate, int, float, std::string, Ref<GameObject>>;

    struct Event {
        float time = 0.0f;
        Name method;
        EventArg arg;
    };

    AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once);

    AnimationClip& Animate(std::string path, AnimatedProperty property, AnimationCurve curve,
                           std::string component = {});
    // Events are kept in time order; two at the same time fire in the order added.
    AnimationClip& AddEvent(float time, Name method, EventArg arg = {});

    const std::string& name() const { return name_; }
    Name nameId() const { return nameId_; }
    float length() const { return length_; }
    WrapMode wrapMode() const { return wrapMode_; }
    const std::vector<Curve>& curves() const { return curves_; }
    const std::vector<Event>& events() const { return events_; }

private:
    std::string name_;
    Name nameId_;
    float length_;
    WrapMode wrapMode_;
    std::vector<Curve> curves_;
    std::vector<Event> events_;
};

}  // namespace platform
