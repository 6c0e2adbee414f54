#pragma once

#include "platform/Behaviour.h"
#include "platform/SceneSingleton.h"

namespace gw {

// The camera rig of a stage scene: it climbs at `speed` late in every frame
// while play is allowed. The main camera is its child.
class GameManager : public platform::Behaviour {
public:
    // The rig may scroll: false when a stage scene comes up, set when play starts.
    inline static bool canMove = false;
    static void ResetStatics();

    static GameManager* Instance() { return instance_.Get(); }

    float speed = 4.0f;     // world units per second of game time
    bool bossTime = false;  // boss time of this stage scene

    void Awake() override;
    void LateUpdate() override;

private:
    inline static platform::SceneSingleton<GameManager> instance_{};
};

}  // namespace gw
