#pragma once

#include "meta/TweenHelperSplash.h"
#include "platform/MethodTable.h"
#include "platform/Vector3.h"

namespace gw {

// Scales its object to `EndPoint`, or from it back to its own scale, when it
// starts. Only x and y are scaled.
class TweenScaleHelperSplash : public TweenHelperSplash<ScaleTweenTraits> {
public:
    static constexpr const char* kPlayTween = "PlayTween";

    platform::Vector3 EndPoint{};  // x and y are used
    bool refislocal = false;

    static void Methods(platform::MethodTable<TweenScaleHelperSplash>& table);

    void Start() override;
    void PlayTween();
};

}  // namespace gw
