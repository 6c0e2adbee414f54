#pragma once

#include <array>
#include <string>

#include "core/ProcessState.h"
#include "core/screens/Menu.h"
#include "core/screens/MenuManager.h"
#include "core/screens/PopUpRules.h"
#include "core/screens/PopupCodes.h"
#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneSingleton.h"
#include "platform/Text.h"

namespace gw {

class PopUpHandler;

struct PopUpHandlerStatics {
    // The run has passed its start: the weapon screen's use buttons are live.
    bool gameStarted = false;
    PopupType popupType = PopupType::QuitConfirmation;
    platform::SceneSingleton<PopUpHandler> instance{};
};

// Every screen of a stage scene that interrupts play: pause with its quit
// confirmation, the slow-time weapon screen, the keep-playing offer and the
// game-over screen. It lives on "Canvas", beside the screen switch, where the
// ad service sends its answers.
class PopUpHandler : public platform::Behaviour {
    inline static ProcessStatics<PopUpHandlerStatics> statics_{"PopUpHandler"};

public:
    static constexpr float kResumeDelay = 0.5f;  // game seconds before the use buttons go live
    static constexpr float kLeaveDelay = 2.0f;   // game seconds of closed curtain before a scene load
    static constexpr int kKeepPlayingVideoId = 4;

    // The object it lives on.
    static constexpr const char* kCanvas = "Canvas";
    // Methods reached by name: the plane's loss, the ad service's answer and its reward.
    static constexpr const char* kShowKeepPlayingScreen = "ShowKeepPlayingScreen";
    static constexpr const char* kIsKeepPlayingVideoAvailable = "IsKeepPlayingVideoAvailable";
    static constexpr const char* kWatchVideoCompleted = "WatchVideoCompleted";

    // Names the scenes give.
    static constexpr const char* kStarsCounter = "StarsCounterHolder";
    static constexpr const char* kStarsInSlowScreen = "StarsNumberTextInSlowScreen";
    static constexpr const char* kButtonBuy = "ButtonBuy";
    static constexpr const char* kButtonUse = "ButtonUse";
    static constexpr const char* kPowerUpIcon = "PowerUpIcon";
    static constexpr const char* kConfirmationAnimator =
        "PausePopUp/AnimationHolder/PopUpHolderConfirmationMessage/AnimationHolder";
    static constexpr const char* kNoVideoAnimator = "KeepPlayingPopUp/AnimationHolder/PopUpHolderNoVideo/AnimationHolder";
    static constexpr const char* kVideoOr = "KeepPlayingPopUp/AnimationHolder/PopUpHolder/AnimationHolder/Or";
    static constexpr const char* kVideoButton =
        "KeepPlayingPopUp/AnimationHolder/PopUpHolder/AnimationHolder/WatchVideoButton";
    static constexpr const char* kCurrentStarsKeep = "CurrentStarsTextKeep";
    static constexpr const char* kKeepPlayingPriceText = "StarsNumberTextKeepPlaying";
    static constexpr const char* kCurrentStarsHolder = "CurrentStarsHolder";
    static constexpr const char* kHighScoreStamp = "HighScoreStamp";
    static constexpr const char* kHighScoreClip = "HighScoreHolder/AnimationHolder";
    static constexpr const char* kGameOverScoreText = "GameOverScoreText";
    static constexpr const char* kWoods = "Woods";
    // Animator states and clips.
    static constexpr const char* kConfirmationShow = "ConfirmationMessageShow";
    static constexpr const char* kConfirmationClose = "ConfirmationMessageClose";
    static constexpr const char* kStarsCounterScale = "StarsCounterGamePlayScale";
    static constexpr const char* kBuyButtonScale = "BuyButtonGamePlayScale";
    static constexpr const char* kNotEnoughStars = "NotEnoughStars";

    static constexpr bool& gameStarted = statics_.values.gameStarted;
    // What the back key sees.
    static constexpr PopupType& popupType = statics_.values.popupType;

    static void ResetStatics() { statics_.Reset(); }
    static PopUpHandler* Instance() { return statics_.values.instance.Get(); }
    // A new run starts (LevelGenerator::StartRun): the weapon screen waits
    // for the start circle again.
    static void StartRun() { gameStarted = false; }

    // Set by the scene.
    platform::Ref<Menu> pauseMenu;
    platform::Ref<Menu> slowTimeMenu;
    platform::Ref<Menu> gameOverMenu;
    platform::Ref<Menu> keepPlayingMenu;
    platform::Ref<Menu> resume;  // the in-run display
    platform::Ref<MenuManager> menuMngr;
    platform::Ref<platform::Image> GreenButton;
    platform::Ref<platform::Image> GrayButton;
    platform::Color buttonUseActiveColor{0.92941f, 0.93333f, 0.0f, 1.0f};
    // Found when the object wakes (the scene may set them instead).
    platform::Ref<platform::GameObject> teslaWeapon, laserWeapon, bladesWeapon, bombWeapon;
    platform::Ref<platform::Text> teslaWeaponNumberText, laserWeaponNumberText, bladesWeaponNumberText,
        bombWeaponNumberText, StarsNumberTextInSlowScreen;
    platform::Ref<platform::GameObject> starsCounter;

    bool bossDestroyed = false;  // the back key is then ignored
    bool videoReady = false;     // a rewarded video was offered on this scene's keep-playing screen
    bool progressQuit = false;   // no pause when the application goes to the background

    static void Methods(platform::MethodTable<PopUpHandler>& table);

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    // Pause.
    void ShowPauseScreen();
    void ResumeGameFromPause();
    platform::Routine ResumeFromPause();
    void OpenConfirmationMessagePopup();
    void CloseConfirmationMessagePopup();

    // Play and the weapon screen.
    void ShowSlowTimeScreen();
    void ShowMenu();
    void ResumeGame();
    platform::Routine Resume();
    void BuyTesla() { Buy(WeaponKind::Tesla); }
    void BuyLaser() { Buy(WeaponKind::Laser); }
    void BuyBlades() { Buy(WeaponKind::Blades); }
    void BuyBomb() { Buy(WeaponKind::Bomb); }
    void UseTesla() { Use(WeaponKind::Tesla); }
    void UseLaser() { Use(WeaponKind::Laser); }
    void UseBlades() { Use(WeaponKind::Blades); }
    void UseBomb() { Use(WeaponKind::Bomb); }
    void Buy(WeaponKind kind);
    void Use(WeaponKind kind);

    // Keep playing.
    static int CalculateStarsForKeepPlaying();
    void ShowKeepPlayingScreen();
    void IsKeepPlayingVideoAvailable(bool status);
    void ShowNoVideoAvailablePopUp();
    void CloseNoVideoAvailablePopUp();
    void Ressurect();
    // Pays and revives exactly like Ressurect: a button bound to it must not
    // take the stars and leave the plane down.
    void KeepPlaying();
    void ShowWatchVideo();
    void WatchVideoCompleted(const std::string& nista);

    // Game over and the ways out of the run.
    void ShowGameOverScreen();
    void LoadMainScene();
    platform::Routine LoadMain();
    void RestartGame();
    platform::Routine Restart();
    void ShowInterstitial();
    void ProgresQuitChange(bool newValue) { progressQuit = newValue; }

    // The boss dialog's pace; the dialog lands with the bosses.
    // The boss dialog types faster while the player holds the screen, and the
    // plane waits; the normal pace gives the plane back.
    void SpeedUpDialog();
    void NormalDialog();

    bool keepPlayingOfferOpen() const { return offerOpen_; }
    bool gameOverShown() const { return gameOverShown_; }
    bool leaving() const { return leaving_; }

private:
    void Open(const platform::Ref<Menu>& panel);
    void RefreshCounts();
    void RefreshBuyButtons();
    void RefreshUseButtons();
    platform::GameObject* Holder(WeaponKind kind) const;
    platform::Text* NumberText(WeaponKind kind) const;
    platform::GameObject* HolderPart(WeaponKind kind, const char* part) const;
    void PlayAnimatorState(const char* path, const char* state);
    // Before play has started in this scene, or once a scene change is under
    // way, the pause and its way back have nothing to act on.
    bool PauseAllowed() const;
    // The one revive the offer grants, if it is still open for a plane that is down.
    bool Revive();
    void Leave();

    bool offerOpen_ = false;
    bool gameOverShown_ = false;
    bool leaving_ = false;
};

}  // namespace gw
