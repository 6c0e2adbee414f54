/*
 * Launches one scaling at start; withLoop keeps its default, so the loop type set in the scene
 * applies.
 */
#include "meta/TweenScaleHelperSplash.h"

namespace gw {

void TweenScaleHelperSplash::Methods(platform::MethodTable<TweenScaleHelperSplash>& table) {
    table.Add(kPlayTween, &TweenScaleHelperSplash::PlayTween);
}

void TweenScaleHelperSplash::Start() { PlayTween(); }

void TweenScaleHelperSplash::PlayTween() { Launch(Args(EndPoint, refislocal)); }

}  // namespace gw
