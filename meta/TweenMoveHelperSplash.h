#pragma once

#include "core/ProcessState.h"
#include "meta/TweenHelperSplash.h"
#include "platform/MethodTable.h"
#include "platform/Routine.h"
#include "platform/Vector3.h"

namespace gw {

struct TweenMoveHelperSplashStatics {
    bool playTweenForOnce = true;
};

// Moves its object to `EndPoint`, or from it back to where the object is,
// when it starts; with `playOnce` it waits instead for the once-routine, which
// the first move component to update in the process runs.
class TweenMoveHelperSplash : public TweenHelperSplash<MoveTweenTraits> {
    inline static ProcessStatics<TweenMoveHelperSplashStatics> statics_{"TweenMoveHelperSplash"};

public:
    static constexpr const char* kPlayTween = "PlayTween";
    static constexpr const char* kPlayTweenForOnce = "PlayTweenForOnce";

    // Shared by every move component of the process; cleared on the first
    // frame a move component updates, and never set again.
    static constexpr bool& playTweenForOnce = statics_.values.playTweenForOnce;
    static void ResetStatics() { statics_.Reset(); }

    platform::Vector3 EndPoint{};  // x and y are used
    bool refislocal = false;
    bool playOnce = false;

    static void Methods(platform::MethodTable<TweenMoveHelperSplash>& table);

    void Start() override;
    void Update() override;

    void PlayTween();
    platform::Routine PlayTweenForOnce();
};

}  // namespace gw
