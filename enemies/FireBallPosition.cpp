/*
 * Draws a lane for each child in turn, passing the last draw along so that neighbours differ.
 */
#include "enemies/FireBallPosition.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/Vector3.h"

namespace gw {

int DrawFireBallLane(int previous, int lanes) {
    if (lanes <= 1) return 0;
    // The initial -1 matches no lane, so the first child may get any of them.
    int lane = previous;
    while (lane == previous) lane = platform::Random::Range(0, lanes);
    return lane;
}

void FireBallPosition::Start() {
    for (platform::Transform* child : transform().children()) {
        randomNumber = DrawFireBallLane(randomNumberOld, static_cast<int>(positions.size()));
        randomNumberOld = randomNumber;
        // Overwrites the whole local position, so a child's own height and depth become 0.
        child->SetLocalPosition(platform::Vector3{static_cast<float>(positions[static_cast<std::size_t>(randomNumber)]),
                                                 0.0f, 0.0f});
    }
}

}  // namespace gw
