#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/Image.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace gw {

// The first scene of the app: it counts the start, marks the tutorial and the
// hangar's explanation as seen, fills the progress bar and goes on to the main
// scene.
class SplashScene : public platform::Behaviour {
public:
    static constexpr const char* kProgressBar = "ProgressBar";
    static constexpr const char* kTutorialCompletedKey = "TutorialCompleted";
    static constexpr const char* kAppStartedNumberKey = "appStartedNumber";
    static constexpr const char* kMainScene = "MainScene";
    static constexpr const char* kTutorialScene = "TutorialLevel";
    static constexpr const char* kLoadScene = "LoadScene";

    static constexpr float kFirstWait = 2.0f;   // seconds before the bar moves
    static constexpr float kStep = 0.05f;       // of the bar's fill
    static constexpr float kStepWait = 0.05f;   // seconds between steps

    int appStartedNumber = 0;
    // Single precision on purpose: twenty steps of 0.05 come to just above 1.
    float progress = 0.0f;
    platform::Ref<platform::Image> progressBar;
    std::string sceneToLoad;

    static void Methods(platform::MethodTable<SplashScene>& table);

    void Start() override;
    platform::Routine LoadScene();
};

}  // namespace gw
