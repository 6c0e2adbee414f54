/*
 * Starts play after a short delay on later stages of a run, restores normal time on request, and
 * toggles the pause. Start schedules StartPlaying by name, which hands over to the plane.
 * PauseGame keeps no flag of its own: the global time scale says whether the game is paused, and
 * the slow-time screen's tint says which speed to return to.
 */
#include "core/screens/Interface.h"

#include "core/plane/PlaneManager.h"
#include "core/stage/LevelGenerator.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace gw {

void Interface::Methods(platform::MethodTable<Interface>& table) {
    table.Add(kStartPlaying, &Interface::StartPlaying).Add("NormalTime", &Interface::NormalTime)
        .Add("PauseGame", &Interface::PauseGame);
}

void Interface::Awake() { statics_.values.instance.Set(this); }

void Interface::Start() {
    // On stage 1, and on a run just started from a menu, the player taps the
    // start circle instead.
    if (LevelGenerator::currentStage <= 1 || LevelGenerator::checkpoint) return;
    // Hidden at once, since play starts without a tap here.
    if (platform::Transform* circle = transform().Find(kStartCircle)) circle->gameObject().SetActive(false);
    Invoke(kStartPlaying, kAutoStartDelay);
}

void Interface::StartPlaying() {
    if (PlaneManager* plane = PlaneManager::Instance()) plane->StartPlaying();
}

platform::Routine Interface::NormalTime() {
    // The flag is read when the routine runs, so slow time that began before then is not cut
    // short.
    if (normalTime) platform::Time::SetTimeScale(1.0f);
    co_await platform::NextFrame{};
}

void Interface::PauseGame() {
    PlaneManager* plane = PlaneManager::Instance();
    platform::Transform* menu = transform().Find(kPauseMenu);
    // Any scale other than 0 counts as running, so pausing during slow time takes this branch too.
    if (platform::Time::timeScale() != 0.0f) {
        platform::Time::SetTimeScale(0.0f);
        if (plane != nullptr) plane->PauseSteering();
        if (platform::Transform* selection = transform().Find(kControlsSelection)) {
            const float x = PlaneManager::controlType == ControlType::Finger ? -0.25f : 0.25f;
            selection->SetLocalPosition({x, 0.0f, -0.1f});
        }
        if (menu != nullptr) {
            if (auto* animator = menu->gameObject().GetComponent<platform::Animator>()) {
                animator->Play(platform::Name{kPauseState});
            }
        }
        return;
    }
    const platform::GameObject* screen = slowTimeScreen.Get();
    // Its tint is a sprite's, or an interface picture's.
    const platform::Color* tint = nullptr;
    if (screen != nullptr) {
        if (const auto* sprite = screen->GetComponent<platform::SpriteRenderer>()) {
            tint = &sprite->color;
        } else if (const auto* picture = screen->GetComponent<platform::Image>()) {
            tint = &picture->color;
        }
    }
    // Time stands at 0 by now, so the earlier speed cannot be read from it; a tint with alpha 0,
    // or no tint, means normal speed.
    const bool slowTimeWasOn = tint != nullptr && tint->a != 0.0f;
    platform::Time::SetTimeScale(slowTimeWasOn ? PlaneManager::kSlowTimeScale : 1.0f);
    if (plane != nullptr) plane->ResumeSteering();
    if (menu != nullptr) {
        if (auto* animator = menu->gameObject().GetComponent<platform::Animator>()) {
            animator->Play(platform::Name{kUnPauseState});
        }
    }
}

}  // namespace gw
