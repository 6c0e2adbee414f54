#include "core/Interface.h"

#include "core/LevelGenerator.h"
#include "core/PlaneManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace gw {

void Interface::Methods(platform::MethodTable<Interface>& table) {
    table.Add("StartPlaying", &Interface::StartPlaying).Add("NormalTime", &Interface::NormalTime);
}

void Interface::Awake() { instance_.Set(this); }

void Interface::Start() {
    // On stage 1, and on a run just started from a menu, the player taps the
    // start circle instead.
    if (LevelGenerator::currentStage <= 1 || LevelGenerator::checkpoint) return;
    if (platform::Transform* circle = transform().Find(kStartCircle)) circle->gameObject().SetActive(false);
    Invoke("StartPlaying", kAutoStartDelay);
}

void Interface::StartPlaying() {
    if (PlaneManager* plane = PlaneManager::Instance()) plane->StartPlaying();
}

platform::Routine Interface::NormalTime() {
    if (normalTime) platform::Time::SetTimeScale(1.0f);
    co_await platform::NextFrame{};
}

}  // namespace gw
