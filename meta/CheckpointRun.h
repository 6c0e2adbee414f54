#pragma once

#include <functional>

#include "core/stage/LevelGenerator.h"
#include "meta/ShopRules.h"
#include "platform/Routine.h"

namespace platform {
class Behaviour;
class Text;
}  // namespace platform

namespace gw {

// What the stage map and its checkpoint buttons do alike when a run starts:
// the paid start, the star count-down on the checkpoint panel, and the scene
// drawn from the map's bag and loaded.

inline constexpr const char* kCheckpoints = "Checkpoints";
inline constexpr const char* kStarsCheckpointAnimator = "StarsCheckpoint/AnimationHolder";
inline constexpr const char* kCheckpointStarsText = "StarsNumberCheckpointText";
inline constexpr const char* kLoadingHolder = "LoadingHolder/AnimationHolder";
inline constexpr const char* kLoadingClip = "LoadingArrival2New";
inline constexpr float kCountDownStepTime = 0.07f;
inline constexpr float kSceneLoadDelay = 2.0f;

// The text of the checkpoint panel's star count, as each caller finds it.
using ShownStars = std::function<platform::Text*()>;

// A paid run at `start.stage`: checks the balance, counts the play, starts the
// count-down on `owner`, writes the purse, disables the checkpoint buttons and
// writes the run-start state. False (and nothing paid, counted or saved) for a
// stage below 1 or a balance that cannot pay; the latter plays "HangarNoStars".
bool StartPaidRun(platform::Behaviour& owner, const RunStart& start, int& plays, ShownStars shown,
                  int& minimalLevel);

// The shown number counts from what the panel shows (the balance when it
// shows no number) to `newBalance` in tenths of the way, one every 0.07 s;
// then the balance becomes `newBalance`, the purse is saved, the curtain
// closes and the scene is drawn.
platform::Routine CountDownAndDraw(platform::Behaviour& owner, int newBalance, ShownStars shown, int& minimalLevel);

// "VremeQuit", the door, a scene from the map's bag, the menu music off, and
// the scene 2 s later.
platform::Routine DrawAndLoadScene(int& minimalLevel);

// Every entry of "Checkpoints" stops taking clicks.
void DisableCheckpointButtons();

// Plays the curtain of the main scene.
void PlayLoadingCurtain();

}  // namespace gw
