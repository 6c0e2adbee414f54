#include "meta/TweenMoveHelperSplash.h"

#include "platform/Transform.h"

namespace gw {

void TweenMoveHelperSplash::Methods(platform::MethodTable<TweenMoveHelperSplash>& table) {
    table.Add(kPlayTween, &TweenMoveHelperSplash::PlayTween)
        .Add(kPlayTweenForOnce, &TweenMoveHelperSplash::PlayTweenForOnce);
}

void TweenMoveHelperSplash::Start() {
    if (!playOnce) PlayTween();
}

void TweenMoveHelperSplash::Update() {
    if (!playTweenForOnce) return;
    StartRoutine(PlayTweenForOnce());
    playTweenForOnce = false;
}

void TweenMoveHelperSplash::PlayTween() { Launch(Args(EndPoint, refislocal)); }

platform::Routine TweenMoveHelperSplash::PlayTweenForOnce() {
    Launch(Args(EndPoint, refislocal, false));
    co_await platform::Seconds{time};
    // Again in the same direction, to where the object stands now in the
    // world, whatever space the first move was in.
    Launch(Args(transform().position(), refislocal, false));
}

}  // namespace gw
