/*
 * Runs a short timed scene. Start sets off a repeating Tick and the Blink routine by the names
 * that Methods registers, and the last Tick stops the repetition and loads the end scene.
 */
#include "content/demo/DemoCountdown.h"

#include "content/demo/DemoScenes.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace content {

using namespace platform;

void DemoCountdown::Methods(MethodTable<DemoCountdown>& table) {
    table.Add("Tick", &DemoCountdown::Tick).Add("Blink", &DemoCountdown::Blink);
}

void DemoCountdown::Start() {
    InvokeRepeating("Tick", tickRate, tickRate);
    StartRoutine("Blink", 0.5f);
}

void DemoCountdown::Tick() {
    ++ticks_;
    Preferences& prefs = Engine::Current().preferences();
    prefs.SetInt("demoTicks", prefs.GetInt("demoTicks") + 1);
    // With the defaults this holds on the third tick, three seconds in; testing for equality asks
    // for the load only once.
    if (ticks_ == ticksBeforeLeaving) {
        CancelInvoke("Tick");
        SceneManager::LoadScene(kDemoEndScene);
    }
}

Routine DemoCountdown::Blink(float period) {
    Transform* light = transform().Find("Light");
    if (light == nullptr) co_return;
    // The light object is looked up once; a Ref would be needed if it could be destroyed.
    Ref<GameObject> lamp(light->gameObject());
    while (lamp) {
        co_await Seconds{period};
        // Tested again because the lamp may be destroyed during the wait.
        if (lamp) lamp->SetActive(!lamp->activeSelf());
    }
}

}  // namespace content
