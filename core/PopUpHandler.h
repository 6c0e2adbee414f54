#pragma once

#include "core/Menu.h"
#include "core/MenuManager.h"
#include "core/PlaneManager.h"
#include "core/TovikPlane.h"
#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneSingleton.h"
#include "platform/Time.h"

namespace gw {

// The in-run pop-ups of a stage scene, on its "Canvas". For now only the run
// flag that the screen switch sets when a later stage comes up.
// Stand-in until the in-run pop-ups land: they replace it with the full component.
class PopUpHandler : public platform::Behaviour {
public:
    // The run has passed its start: the weapon screen's use buttons are live.
    inline static bool gameStarted = false;

    static void ResetStatics() {
        gameStarted = false;
        popupType = kPopupQuitConfirmation;
        instance_.Reset();
    }

    // ----- Stand-in for the plane controller, until the in-run pop-ups land:
    // the least the controller needs of them. The pop-ups replace all of it.

    // popupType: what the back key sees.
    static constexpr int kPopupPlay = 0;
    static constexpr int kPopupWeaponScreenFromPause = 1;
    static constexpr int kPopupPause = 2;
    static constexpr int kPopupKeepPlaying = 3;
    static constexpr int kPopupGameOver = 4;
    static constexpr int kPopupQuitConfirmation = 5;  // also the value at process start
    static constexpr int kPopupNoVideo = 6;
    static constexpr float kResumeDelay = 0.5f;  // game seconds before the use buttons go live
    inline static int popupType = kPopupQuitConfirmation;

    static PopUpHandler* Instance() { return instance_.Get(); }

    // Set by the scene.
    platform::Ref<Menu> slowTimeMenu;
    platform::Ref<Menu> resume;  // the in-run display
    platform::Ref<MenuManager> menuMngr;
    bool bossDestroyed = false;

    static void Methods(platform::MethodTable<PopUpHandler>& table) {
        table.Add("ShowSlowTimeScreen", &PopUpHandler::ShowSlowTimeScreen)
            .Add("ShowMenu", &PopUpHandler::ShowMenu)
            .Add("ResumeGame", &PopUpHandler::ResumeGame)
            .Add("Resume", &PopUpHandler::Resume)
            .Add("ShowPauseScreen", &PopUpHandler::ShowPauseScreen)
            .Add("ResumeGameFromPause", &PopUpHandler::ResumeGameFromPause)
            .Add("ShowGameOverScreen", &PopUpHandler::ShowGameOverScreen)
            .Add("LoadMainScene", &PopUpHandler::LoadMainScene)
            .Add("CloseConfirmationMessagePopup", &PopUpHandler::CloseConfirmationMessagePopup)
            .Add("CloseNoVideoAvailablePopUp", &PopUpHandler::CloseNoVideoAvailablePopUp);
    }

    void Awake() override {
        instance_.Set(this);
        if (!menuMngr) menuMngr = GetComponent<MenuManager>();
    }

    // The weapon screen; the controller has already slowed time.
    void ShowSlowTimeScreen() {
        if (TovikPlane::health <= 0) {
            ShowGameOverScreen();
            return;
        }
        Open(slowTimeMenu);
    }
    // Back to the in-run display.
    void ShowMenu() {
        Open(resume);
        popupType = kPopupPlay;
    }
    void ResumeGame() { StartRoutine(Resume()); }
    platform::Routine Resume() {
        if (PlaneManager* plane = PlaneManager::Instance()) plane->menuIsActive = false;
        if (gameStarted) co_return;
        gameStarted = true;
        Open(resume);
        co_await platform::Seconds{kResumeDelay};
        popupType = kPopupPlay;
    }
    void ShowPauseScreen() {
        if (PlaneManager* plane = PlaneManager::Instance()) plane->menuIsActive = true;
        popupType = kPopupPause;
        platform::Time::SetTimeScale(0.0f);
    }
    // Leaving the pause always returns to the weapon screen in slow time.
    void ResumeGameFromPause() {
        Open(slowTimeMenu);
        platform::Time::SetTimeScale(PlaneManager::kSlowTimeScale);
        popupType = kPopupWeaponScreenFromPause;
    }
    void ShowGameOverScreen() {
        platform::Time::SetTimeScale(1.0f);
        popupType = kPopupGameOver;
    }
    void LoadMainScene() {
        platform::Time::SetTimeScale(1.0f);
        platform::SceneManager::LoadScene(MenuManager::kMainScene);
        popupType = kPopupQuitConfirmation;
    }
    void CloseConfirmationMessagePopup() { popupType = kPopupPause; }
    void CloseNoVideoAvailablePopUp() { popupType = kPopupKeepPlaying; }
    // The boss dialog's pace; the dialog lands with the bosses.
    void SpeedUpDialog() {}
    void NormalDialog() {}

private:
    void Open(const platform::Ref<Menu>& panel) {
        MenuManager* menus = menuMngr.Get();
        Menu* menu = panel.Get();
        if (menus != nullptr && menu != nullptr) menus->ShowMenu(menu);
    }

    inline static platform::SceneSingleton<PopUpHandler> instance_{};
};

}  // namespace gw
