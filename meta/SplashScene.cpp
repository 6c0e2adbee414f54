#include "meta/SplashScene.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"

namespace gw {

void SplashScene::Methods(platform::MethodTable<SplashScene>& table) { table.Add(kLoadScene, &SplashScene::LoadScene); }

void SplashScene::Start() {
    platform::Preferences& prefs = platform::Engine::Current().preferences();
    // Tutorial done, then the hangar's explanation shown: the splash always
    // sends a player on to the main menu.
    prefs.SetInt(kTutorialCompletedKey, 1);
    prefs.SetInt(kTutorialCompletedKey, 2);
    sceneToLoad = prefs.HasKey(kTutorialCompletedKey) ? kMainScene : kTutorialScene;

    if (platform::GameObject* bar = platform::GameObject::Find(kProgressBar)) {
        progressBar = bar->GetComponent<platform::Image>();
    }

    // Kept in memory until the app pauses or quits, as the store is then saved.
    appStartedNumber = prefs.HasKey(kAppStartedNumberKey) ? prefs.GetInt(kAppStartedNumberKey) + 1 : 1;
    prefs.SetInt(kAppStartedNumberKey, appStartedNumber);

    StartRoutine(LoadScene());
}

platform::Routine SplashScene::LoadScene() {
    co_await platform::Seconds{kFirstWait};
    for (;;) {
        if (progress < 1.0f) {
            progress += kStep;
            if (platform::Image* bar = progressBar.Get()) bar->SetFillAmount(progress);
            co_await platform::Seconds{kStepWait};
        } else {
            platform::SceneManager::LoadScene(sceneToLoad);
            co_return;
        }
    }
}

}  // namespace gw
