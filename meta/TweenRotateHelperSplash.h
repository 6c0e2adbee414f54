#pragma once

#include "meta/TweenHelperSplash.h"
#include "platform/MethodTable.h"
#include "platform/Vector3.h"

namespace gw {

// Turns its object to `EndingRotation` (Euler angles), or from it back to
// where the object is turned, when it starts.
class TweenRotateHelperSplash : public TweenHelperSplash<RotateTweenTraits> {
public:
    static constexpr const char* kPlayTween = "PlayTween";

    platform::Vector3 EndingRotation{};

    static void Methods(platform::MethodTable<TweenRotateHelperSplash>& table);

    void Start() override;

private:
    void PlayTween();
};

}  // namespace gw
