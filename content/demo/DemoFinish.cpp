/*
 * On waking, calls Finish through the name Methods registers; Finish raises the stored "demoRuns"
 * by one and saves the preferences at once.
 */
#include "content/demo/DemoFinish.h"

#include "platform/Engine.h"

namespace content {

using namespace platform;

void DemoFinish::Methods(MethodTable<DemoFinish>& table) { table.Add("Finish", &DemoFinish::Finish); }

void DemoFinish::Awake() { gameObject().SendMessage("Finish", {}, SendMessageOptions::RequireReceiver); }

void DemoFinish::Finish() {
    Preferences& prefs = Engine::Current().preferences();
    prefs.SetInt("demoRuns", prefs.GetInt("demoRuns") + 1);
    prefs.Save();
}

}  // namespace content
