#pragma once

#include "platform/Behaviour.h"
#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "platform/TweenArgs.h"
#include "platform/Vector3.h"

namespace gw {

// What the three tween components share: the values every one of them takes
// from the scene, and the call of the tween facility's "to" or "from"
// operation of their kind. `Traits` names the kind:
//   ToTransform           the component's own to/from enum (0 to, 1 from)
//   To, From              the facility's operations
//   kPassesZ              whether the set value's z is passed on
template <class Traits>
class TweenHelperSplash : public platform::Behaviour {
public:
    using ToTransform = typename Traits::ToTransform;

    platform::EaseType EaseType = platform::EaseType::Linear;
    platform::LoopType loopType = platform::LoopType::None;
    ToTransform toTransform = ToTransform{0};
    float time = 1.0f;   // seconds
    float delay = 0.0f;  // seconds before it begins

protected:
    // The arguments built from the fields: the set value's x and y (and z
    // where the kind passes it), the duration, the space, the easing, the
    // delay and, unless left out, the loop type.
    platform::TweenArgs Args(const platform::Vector3& value, bool isLocal, bool withLoop = true) const {
        platform::TweenArgs args{.x = value.x, .y = value.y, .isLocal = isLocal, .time = time, .delay = delay,
                                 .easeType = EaseType};
        if constexpr (Traits::kPassesZ) args.z = value.z;
        if (withLoop) args.loopType = loopType;
        return args;
    }

    void Launch(const platform::TweenArgs& args) {
        if (toTransform == ToTransform{0}) {
            Traits::To(gameObject(), args);
        } else if (toTransform == ToTransform{1}) {
            Traits::From(gameObject(), args);
        }
    }
};

struct MoveTweenTraits {
    enum class ToTransform { MoveTo = 0, MoveFrom = 1 };
    static constexpr auto To = &platform::Tween::MoveTo;
    static constexpr auto From = &platform::Tween::MoveFrom;
    static constexpr bool kPassesZ = false;
};

struct RotateTweenTraits {
    enum class ToTransform { RotateTo = 0, RotateFrom = 1 };
    static constexpr auto To = &platform::Tween::RotateTo;
    static constexpr auto From = &platform::Tween::RotateFrom;
    static constexpr bool kPassesZ = true;
};

struct ScaleTweenTraits {
    enum class ToTransform { ScaleTo = 0, ScaleFrom = 1 };
    static constexpr auto To = &platform::Tween::ScaleTo;
    static constexpr auto From = &platform::Tween::ScaleFrom;
    static constexpr bool kPassesZ = false;
};

}  // namespace gw
