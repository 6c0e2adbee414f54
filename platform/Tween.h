#pragma once

#include "platform/TweenArgs.h"

namespace platform {

class GameObject;

// Moves, turns and scales objects over time. "To" goes from where the object
// is to the given value; "From" puts it on the given value and goes back to
// where it was; "By" moves or turns by the given amount (degrees for a turn)
// and scales by the given factors. Rotations are Euler angles; a "to" turn
// takes the short way round on each axis.
class Tween {
public:
    static void MoveTo(GameObject& object, const TweenArgs& args);
    static void MoveFrom(GameObject& object, const TweenArgs& args);
    static void MoveBy(GameObject& object, const TweenArgs& args);
    static void RotateTo(GameObject& object, const TweenArgs& args);
    static void RotateFrom(GameObject& object, const TweenArgs& args);
    static void RotateBy(GameObject& object, const TweenArgs& args);
    static void ScaleTo(GameObject& object, const TweenArgs& args);
    static void ScaleFrom(GameObject& object, const TweenArgs& args);
    static void ScaleBy(GameObject& object, const TweenArgs& args);

    // Ends the object's tweens where they stand.
    static void Stop(GameObject& object);
    // The object's tweens, waiting or running.
    static int Count(const GameObject& object);
};

}  // namespace platform
