#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/ProcessState.h"
#include "core/screens/PopupCodes.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

namespace gw {

class Menu;

struct MenuManagerStatics {
    // What the main scene's back key does.
    MenuPopup popupType = MenuPopup::MainMenu;
};

// What "TutorialCompleted" holds: the tutorial is done, and then the hangar's
// hint has been given too (it is given once, on the first visit). Stored
// values: never renumber.
enum class TutorialProgress { Done = 1, HangarExplained = 2 };

// The screen and panel switch of every scene lives in this same class. It also
// holds the new-game profile that every profile owner (run, hangar, tutorial)
// falls back to when no upgrade record is stored: everything zero, never
// written after start-up.
class MenuManager : public platform::Behaviour {
    inline static ProcessStatics<MenuManagerStatics> statics_{"MenuManager"};

public:
    static constexpr int defaultStarsNumber = 0;
    static constexpr int defaultHealthLvl = 0;
    static constexpr int defaultArmorLvl = 0;
    static constexpr int defaultMainGunLvl = 0;
    static constexpr int defaultWingGunLvl = 0;
    static constexpr int defaultSideGunLvl = 0;
    static constexpr int defaultMagnetLvl = 0;
    static constexpr int defaultShieldLvl = 0;
    static constexpr int defaultDoubleStarsLvl = 0;
    static constexpr int defaultBombLvl = 0;
    static constexpr int defaultTeslaLvl = 0;
    static constexpr int defaultLaserLvl = 0;
    static constexpr int defaultBladesLvl = 0;
    static constexpr int defaultTeslaWeaponNumber = 0;
    static constexpr int defaultLaserWeaponNumber = 0;
    static constexpr int defaultBladesWeaponNumber = 0;
    static constexpr int defaultBombWeaponNumber = 0;

    // Panel and object names the scenes give.
    static constexpr const char* kMainMenu = "MainMenu";
    static constexpr const char* kShopMenu = "ShopMenu";
    static constexpr const char* kFreeCoinsMenu = "FreeCoinsMenu";
    static constexpr const char* kSlowTimeScreen = "SlowTimeScreen";
    static constexpr const char* kEmptyMenu = "EmptyMenu";
    static constexpr const char* kMainScene = "MainScene";
    static constexpr const char* kMapScene = "MapScene";
    static constexpr const char* kAvailablePurchases = "AvailablePurchases";
    static constexpr const char* kBestScoreText = "BestScoreText";
    static constexpr const char* kBestScore = "BestScore";
    static constexpr const char* kShopButtonHolder = "ButtonShop/AnimationHolder";
    static constexpr const char* kSenseiHolder = "BossHealthArmorScoreHolder/AnimationHolder";
    static constexpr const char* kBlackBackground = "BlackBackground";
    static constexpr const char* kShopStarsText = "HeaderShop/AnimationHolder/StarsNumber/StarsNumberShopText";
    static constexpr const char* kFreeCoinsStarsText =
        "HeaderFreeCoins/AnimationHolder/StarsNumber/StarsNumberFreeCoinsText";
    static constexpr const char* kOpenState = "Open";
    static constexpr const char* kTutorialCompletedKey = "TutorialCompleted";  // a TutorialProgress
    static constexpr float kSlowTimeCheckDelay = 0.08f;
    static constexpr float kSenseiDelay = 0.5f;
    // The panels of ShowMenuMapBottom and ShowMenuStory in disabledObjects.
    static constexpr std::size_t kMapBottomEntry = 9;
    static constexpr std::size_t kStoryEntry = 10;

    // Methods reached by name.
    static constexpr const char* kSecurityCheckSlowTimeScreen = "SecurityCheckSlowTimeScreen";
    static constexpr const char* kSenseiExplane = "SenseiExplane";

    static constexpr MenuPopup& popupType = statics_.values.popupType;
    static void ResetStatics() { statics_.Reset(); }

    // Scene values.
    platform::Ref<Menu> CurrentMenu;
    platform::Ref<Menu> EmptyMenu;
    platform::Ref<platform::Animator> openObject;
    std::vector<platform::Ref<platform::GameObject>> disabledObjects;
    platform::Ref<platform::Animator> menuAnimator;

    // A missing panel, animator or object is passed over: nothing changes.
    void ShowMenu(Menu* menu);
    void CloseMenu(Menu* menu);
    void ShowMenuMapBottom();
    void ShowMenuStory();
    void PlayOpenAnimation(platform::Animator* animator);
    void PlayStopAnimation(platform::Animator* animator);
    void EnableObject(platform::GameObject* object);
    void DisableObject(platform::GameObject* object);
    void PlayAnimation(const std::string& stateName);
    void LoadScene(const std::string& levelName);
    void LoadSceneAsync(const std::string& levelName);
    void ShowMessage(const std::string& message);
    void SecurityCheckSlowTimeScreen();
    void SenseiExplane();

    void Start() override;
    void Update() override;

    static void Methods(platform::MethodTable<MenuManager>& table);

private:
    // Button and clip-event forms: the scenes pass the panel's object.
    void ShowMenuOf(platform::GameObject& panel);
    void CloseMenuOf(platform::GameObject& panel);
    void PlayOpenAnimationOf(platform::GameObject& target);
    void PlayStopAnimationOf(platform::GameObject& target);
    void EnableObjectOf(platform::GameObject& object) { EnableObject(&object); }
    void DisableObjectOf(platform::GameObject& object) { DisableObject(&object); }

    Menu* ChildMenu(const char* name) const;
    Menu* EntryMenu(std::size_t entry) const;
    void ShowMainMenuStart();
    void ShowBadgeCount() const;
    void HandleBackKey();
};

}  // namespace gw
