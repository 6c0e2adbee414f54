#pragma once

#include <array>

#include "platform/Behaviour.h"

namespace gw {

// A row of fireballs, each child put in one of five lanes across when the row
// starts, drawn at random: a child never takes the lane of the child before
// it, though children further apart may share one.
class FireBallPosition : public platform::Behaviour {
public:
    std::array<int, 5> positions{-10, -5, 0, 5, 10};  // lane offsets across, world units before the row's scale
    int randomNumber = 0;      // the lane drawn last
    int randomNumberOld = -1;  // the lane of the child before

    void Start() override;
};

// A lane from 0 to `lanes` - 1 other than `previous`, drawn again and again
// until it differs (a single lane has nothing else to give and is taken).
int DrawFireBallLane(int previous, int lanes);

}  // namespace gw
