/*
 * Builds a clip's curve and event lists; both adding calls return the clip, so they can be
 * chained.
 */
#include "platform/AnimationClip.h"

#include <algorithm>

namespace platform {

// nameId_ is made from name_, not from the moved-from parameter, so name_ must stay declared
// before it.
AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : name_(std::move(name)), nameId_(name_), length_(length), wrapMode_(wrapMode) {}

AnimationClip& AnimationClip::Animate(std::string path, AnimatedProperty property, AnimationCurve curve,
                                      std::string component) {
    curves_.push_back({Binding{std::move(path), property, std::move(component)}, std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, Name method, EventArg arg) {
    // Finds the first later event: with events at 0, 0.5 and 1, another at 0.5 goes in at index 2,
    // behind its equal.
    auto at = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const Event& event) { return t < event.time; });
    events_.insert(at, Event{time, method, std::move(arg)});
    return *this;
}

}  // namespace platform
