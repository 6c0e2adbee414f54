/*
 * Launches one rotation at start, with isLocal fixed at false and the angles' z passed on too.
 */
#include "meta/TweenRotateHelperSplash.h"

namespace gw {

void TweenRotateHelperSplash::Methods(platform::MethodTable<TweenRotateHelperSplash>& table) {
    table.Add(kPlayTween, &TweenRotateHelperSplash::PlayTween);
}

void TweenRotateHelperSplash::Start() { PlayTween(); }

void TweenRotateHelperSplash::PlayTween() { Launch(Args(EndingRotation, false)); }

}  // namespace gw
