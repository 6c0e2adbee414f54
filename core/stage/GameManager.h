#pragma once

#include "core/ProcessState.h"
#include "platform/Behaviour.h"
#include "platform/Routine.h"
#include "platform/SceneSingleton.h"

namespace gw {

class GameManager;

struct GameManagerStatics {
    // The rig may scroll: false when a stage scene comes up, set when play starts.
    bool canMove = false;
    platform::SceneSingleton<GameManager> instance{};
};

// The camera rig of a stage scene: it climbs at `speed` late in every frame
// while play is allowed. The main camera is its child.
class GameManager : public platform::Behaviour {
    inline static ProcessStatics<GameManagerStatics> statics_{"GameManager"};

public:
    static constexpr bool& canMove = statics_.values.canMove;
    static void ResetStatics() { statics_.Reset(); }

    static GameManager* Instance() { return statics_.values.instance.Get(); }

    static constexpr float kSpeedEaseStep = 0.2f;  // scroll speed per frame of an easing

    float speed = 4.0f;     // world units per second of game time
    bool bossTime = false;  // boss time of this stage scene

    void Awake() override;
    void LateUpdate() override;

    // Moves `speed` toward `target` by kSpeedEaseStep a frame, from the next
    // frame on, also in pause, until they are equal. One easing at a time: a
    // new one replaces the one running. The handle ends with the easing.
    platform::RoutineHandle EaseSpeedTo(float target);

    // The strip has reached the boss: from now on every counted piece is
    // followed by one more, and power-ups stop dropping.
    void EnterBossTime() { bossTime = true; }
    // The boss is gone.
    void EndBossTime() { bossTime = false; }

private:
    platform::Routine EaseSpeed(float target);

    platform::RoutineHandle speedEasing_{};
};

}  // namespace gw
