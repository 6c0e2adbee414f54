#pragma once

#include <cstdint>
#include <vector>

#include "platform/AnimatedProperty.h"
#include "platform/AnimationClip.h"
#include "platform/ClipStep.h"
#include "platform/Color.h"
#include "platform/ObjectId.h"
#include "platform/Quaternion.h"
#include "platform/Ref.h"
#include "platform/Vector3.h"

namespace platform {

class Behaviour;
class GameObject;

// One clip playing on one object: the targets of its curves, found when the
// clip starts (never per frame), and the calls of its events. Shared by the
// legacy Animation and the Animator.
class ClipPlayback {
public:
    // Finds every curve's target under `root`. Curves whose target is missing
    // are left out, as the engine the game was made for does; a curve that
    // would switch `root` itself off is refused, since that would stop the
    // clip that drives it.
    void Bind(GameObject& root, const AnimationClip& clip);
    // Room for the clip's targets, taken when the playback is made, so that
    // binding it later (a pooled object's first play) allocates nothing.
    void Reserve(const AnimationClip& clip);
    // Writes the curves' values at clip time `time` into their targets
    // (`clip` is the one bound). Each curve's last value is kept with the
    // time it was taken at, so a clip holding its pose (clamped at its end,
    // stood still) writes it again without going through its keys.
    void Sample(const AnimationClip& clip, float time);

    // Fires the clip's events crossed by `span`, in the order travelled, on
    // every component of `root`. Stops as soon as `keepGoing()` turns false
    // (a handler stopped or restarted the clip, or switched the object off).
    template <class KeepGoing>
    static void FireEvents(GameObject& root, const AnimationClip& clip, const ClipSpan& span, KeepGoing&& keepGoing);

    std::size_t boundCount() const { return bound_.size(); }
    // Sampling or stepping the bound clip may run game code: it has events,
    // or curves that switch components or objects (their callbacks run).
    bool mayCallOut() const { return mayCallOut_; }

private:
    // One curve and its target, kept small: a clip holding its pose goes
    // through these every frame without looking at the clip.
    struct Bound {
        // The object (transform, active) or the component (colour, alpha,
        // enabled, switches), looked up each time it is written: it may be gone.
        ObjectId target;
        std::uint32_t curve = 0;
        AnimatedProperty property = AnimatedProperty::PositionX;
        std::int32_t rotation = -1;   // entry of rotations_
        std::uint32_t segment = 0;    // where the curve's last evaluation started
        std::uint32_t sampledAt = 0;  // the bits of the clip time of `sampled`
        float sampled = 0.0f;
        bool haveSampled = false;
        Color* (*color)(Behaviour&) = nullptr;
        float* (*alpha)(Behaviour&) = nullptr;
        bool* (*flag)(Behaviour&) = nullptr;
    };

    // Euler curves of one transform are gathered and written as one rotation.
    // The angles last written are kept, so a clip that turns only z keeps the
    // x and y it found instead of reading them back from the quaternion (which
    // may give another, equivalent triple).
    struct RotationTarget {
        Ref<GameObject> object;
        Vector3 euler{};
        Quaternion written{};
        Vector3 writtenEuler{};  // the angles `written` was made from
        bool haveWritten = false;
        bool ready = false;
    };

    static void FireEvent(GameObject& root, const AnimationClip& clip, const AnimationClip::Event& event);
    std::int32_t RotationSlot(GameObject& target);
    bool Prepare(RotationTarget& rotation);

    std::vector<Bound> bound_;
    std::vector<RotationTarget> rotations_;
    bool mayCallOut_ = false;
};

template <class KeepGoing>
void ClipPlayback::FireEvents(GameObject& root, const AnimationClip& clip, const ClipSpan& span,
                              KeepGoing&& keepGoing) {
    // Standing on one moment it has already passed (a clip held at its end)
    // crosses nothing.
    if (span.from == span.to && !span.includeFrom) return;
    const std::vector<AnimationClip::Event>& events = clip.events();
    if (span.to >= span.from) {
        for (std::size_t i = 0; i < events.size(); ++i) {
            const float t = events[i].time;
            if (t > span.to) break;
            if (t < span.from || (t == span.from && !span.includeFrom)) continue;
            if (!keepGoing()) return;
            FireEvent(root, clip, events[i]);
        }
    } else {
        for (std::size_t i = events.size(); i-- > 0;) {
            const float t = events[i].time;
            if (t < span.to) break;
            if (t > span.from || (t == span.from && !span.includeFrom)) continue;
            if (!keepGoing()) return;
            FireEvent(root, clip, events[i]);
        }
    }
}

}  // namespace platform
