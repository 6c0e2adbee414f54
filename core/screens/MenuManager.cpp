/*
 * Switches between the panels of a scene, sets up the first one, and answers the back key.
 * ShowMenu closes the panel in CurrentMenu, opens the new one and, depending on the panel's object
 * name, refreshes its texts or schedules a delayed call. The shared popupType records what the
 * back key should do next; ShowMenu and CloseMenu update it and HandleBackKey acts on it. Start
 * switches the listed panels off before it shows the first one. Buttons, clip events and delayed
 * calls reach the methods by the names registered in Methods.
 */
#include "core/screens/MenuManager.h"

#include <optional>
#include <string>

#include "ads/AdsManager.h"
#include "core/profile/SaveStrings.h"
#include "core/screens/Menu.h"
#include "core/screens/PopUpHandler.h"
#include "core/sound/SoundManager.h"
#include "core/stage/LevelGenerator.h"
#include "meta/FreeCoins.h"
#include "meta/Shop.h"
#include "meta/ShopNotificationClass.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/CanvasGroup.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace gw {

namespace {

// Panels are told apart by their object's name, so renaming one in a scene changes how ShowMenu
// treats it.
bool IsNamed(const Menu& menu, const char* name) { return menu.gameObject().name == name; }

void PlayClick() { SoundManager::Call(&SoundManager::Play_ButtonClick); }

void SetTextOf(platform::GameObject* object, int value) {
    if (object == nullptr) return;
    if (auto* text = object->GetComponent<platform::Text>()) text->text = std::to_string(value);
}

void SetChildText(const Menu& menu, const char* path, int value) {
    if (platform::Transform* child = menu.transform().Find(path)) SetTextOf(&child->gameObject(), value);
}

// Names the scene when there is one to load, or says why there is none.
bool CanLoad(const std::string& levelName) {
    if (levelName.empty()) {
        platform::Log::Warning("Can't load scene: Level name to set");
        return false;
    }
    if (platform::Engine::Current().scenes().Find(levelName) == nullptr) {
        platform::Log::Warning("Can't load scene: no scene named \"" + levelName + "\"");
        return false;
    }
    return true;
}

}  // namespace

void MenuManager::Methods(platform::MethodTable<MenuManager>& table) {
    // Some names lead to forms that take an object, since the scenes pass a panel's object. The
    // two constants at the end must stay listed, because Invoke is given those names.
    table.Add("ShowMenu", &MenuManager::ShowMenuOf)
        .Add("CloseMenu", &MenuManager::CloseMenuOf)
        .Add("ShowMenuMapBottom", &MenuManager::ShowMenuMapBottom)
        .Add("ShowMenuStory", &MenuManager::ShowMenuStory)
        .Add("PlayOpenAnimation", &MenuManager::PlayOpenAnimationOf)
        .Add("PlayStopAnimation", &MenuManager::PlayStopAnimationOf)
        .Add("EnableObject", &MenuManager::EnableObjectOf)
        .Add("DisableObject", &MenuManager::DisableObjectOf)
        .Add("PlayAnimation", &MenuManager::PlayAnimation)
        .Add("LoadScene", &MenuManager::LoadScene)
        .Add("LoadSceneAsync", &MenuManager::LoadSceneAsync)
        .Add("ShowMessage", &MenuManager::ShowMessage)
        .Add(kSecurityCheckSlowTimeScreen, &MenuManager::SecurityCheckSlowTimeScreen)
        .Add(kSenseiExplane, &MenuManager::SenseiExplane);
}

// ---------------------------------------------------------------- panels

void MenuManager::ShowMenu(Menu* menu) {
    if (menu == nullptr) {
        platform::Log::Warning("MenuManager on \"" + gameObject().name + "\": no panel to show");
        return;
    }
    // The old panel is not switched off: its animator closes it.
    if (Menu* current = CurrentMenu.Get()) current->SetIsOpen(false);
    // The main menu's click is decided further down; the empty and slow-time screens open
    // silently.
    if (!IsNamed(*menu, kMainMenu) && !IsNamed(*menu, kEmptyMenu) && !IsNamed(*menu, kSlowTimeScreen)) PlayClick();

    CurrentMenu = menu;
    menu->gameObject().SetActive(true);
    // Raised after the old panel was closed, so showing the current panel again leaves it open
    // rather than closed.
    menu->SetIsOpen(true);

    // Leaves before popupType is touched, so this screen does not change what the back key does.
    if (IsNamed(*menu, kSlowTimeScreen)) {
        // The slow-time screen opens at a time scale of 0.1: this is 0.8 s of real time.
        Invoke(kSecurityCheckSlowTimeScreen, kSlowTimeCheckDelay);
        return;
    }
    if (IsNamed(*menu, kMainMenu)) {
        // Back from another panel: the click of the way back.
        if (popupType != MenuPopup::MainMenu) PlayClick();
        ShowBadgeCount();
        popupType = MenuPopup::MainMenu;
        return;
    }
    popupType = MenuPopup::OtherPanel;
    if (IsNamed(*menu, kShopMenu)) {
        SetChildText(*menu, kShopStarsText, Shop::stars);
        platform::Preferences& prefs = platform::Engine::Current().preferences();
        // Exactly 1 triggers the hint; the value becomes 2 before the call is scheduled, so a
        // second visit within the half second does not schedule it again.
        if (prefs.GetInt(kTutorialCompletedKey) == static_cast<int>(TutorialProgress::Done)) {
            // Stored without a save of its own: the store is saved on pause and quit.
            prefs.SetInt(kTutorialCompletedKey, static_cast<int>(TutorialProgress::HangarExplained));
            Invoke(kSenseiExplane, kSenseiDelay);
        }
    } else if (IsNamed(*menu, kFreeCoinsMenu)) {
        SetChildText(*menu, kFreeCoinsStarsText, Shop::stars);
        if (auto* freeCoins = menu->GetComponent<FreeCoins>()) freeCoins->ResetWatchVideoObjects();
    }
}

void MenuManager::CloseMenu(Menu* menu) {
    if (menu == nullptr) return;
    // CurrentMenu still points to this panel and its object is not switched off here; the flag
    // alone drops. With popupType back at MainMenu, the back key asks for an ad instead of showing
    // the main menu.
    menu->SetIsOpen(false);
    popupType = MenuPopup::MainMenu;
}

// Entries count from 0: a list of ten satisfies the map panel's entry 9 but not the story panel's
// 10, which warns and gives null. An empty reference or an object without a Menu gives null
// without a warning.
Menu* MenuManager::EntryMenu(std::size_t entry) const {
    if (entry >= disabledObjects.size()) {
        platform::Log::Warning("MenuManager on \"" + gameObject().name + "\": disabledObjects has no entry " +
                               std::to_string(entry));
        return nullptr;
    }
    platform::GameObject* object = disabledObjects[entry].Get();
    return object != nullptr ? object->GetComponent<Menu>() : nullptr;
}

void MenuManager::ShowMenuMapBottom() {
    Menu* next = EntryMenu(kMapBottomEntry);
    if (next == nullptr) return;
    // Unlike ShowMenu, this switches the old panel off at once without waiting for its closing
    // animation, and leaves popupType alone.
    if (Menu* current = CurrentMenu.Get()) current->gameObject().SetActive(false);
    CurrentMenu = next;
    next->gameObject().SetActive(true);
    next->SetIsOpen(true);
}

void MenuManager::ShowMenuStory() {
    Menu* next = EntryMenu(kStoryEntry);
    if (next == nullptr) return;
    // The old panel closes through its animator, while the new one is just switched on; its IsOpen
    // flag is not raised here.
    if (Menu* current = CurrentMenu.Get()) current->SetIsOpen(false);
    CurrentMenu = next;
    next->gameObject().SetActive(true);
}

// Acts as a toggle that remembers one open object: a different animator closes the remembered one
// and opens, and the same animator again closes.
void MenuManager::PlayOpenAnimation(platform::Animator* animator) {
    if (animator == nullptr) return;
    if (!animator->gameObject().activeSelf()) animator->gameObject().SetActive(true);
    if (animator != openObject.Get()) {
        // Must come before openObject is set, because PlayStopAnimation clears that reference.
        if (platform::Animator* open = openObject.Get()) PlayStopAnimation(open);
        animator->SetBool(Menu::kIsOpenParameter, true);
        openObject = animator;
    } else {
        PlayStopAnimation(animator);
    }
}

void MenuManager::PlayStopAnimation(platform::Animator* animator) {
    // Forgotten whichever animator is passed, null included, so the next PlayOpenAnimation opens
    // rather than toggles.
    openObject.Reset();
    if (animator != nullptr) animator->SetBool(Menu::kIsOpenParameter, false);
}

void MenuManager::EnableObject(platform::GameObject* object) {
    if (object != nullptr && !object->activeSelf()) object->SetActive(true);
}

void MenuManager::DisableObject(platform::GameObject* object) {
    if (object != nullptr && object->activeSelf()) object->SetActive(false);
}

void MenuManager::PlayAnimation(const std::string& stateName) {
    // The name is used as a trigger parameter, not as the name of a state to jump to.
    if (platform::Animator* animator = menuAnimator.Get()) animator->SetTrigger(stateName);
}

void MenuManager::LoadScene(const std::string& levelName) {
    if (CanLoad(levelName)) platform::SceneManager::LoadScene(levelName);
}

// The engine builds a scene at the end of the frame either way; that is the
// background load as the buttons see it.
void MenuManager::LoadSceneAsync(const std::string& levelName) { LoadScene(levelName); }

void MenuManager::ShowMessage(const std::string& message) { platform::Log::Info(message); }

// An object without a Menu passes null on: ShowMenu logs a warning, CloseMenu returns quietly.
void MenuManager::ShowMenuOf(platform::GameObject& panel) { ShowMenu(panel.GetComponent<Menu>()); }
void MenuManager::CloseMenuOf(platform::GameObject& panel) { CloseMenu(panel.GetComponent<Menu>()); }
void MenuManager::PlayOpenAnimationOf(platform::GameObject& target) {
    PlayOpenAnimation(target.GetComponent<platform::Animator>());
}
void MenuManager::PlayStopAnimationOf(platform::GameObject& target) {
    PlayStopAnimation(target.GetComponent<platform::Animator>());
}

// ---------------------------------------------------------------- delayed calls

Menu* MenuManager::ChildMenu(const char* name) const {
    platform::Transform* child = transform().Find(name);
    return child != nullptr ? child->gameObject().GetComponent<Menu>() : nullptr;
}

// Runs shortly after ShowMenu opened the slow-time screen and checks that it came up: an object
// switched off meanwhile is switched on and opened again.
void MenuManager::SecurityCheckSlowTimeScreen() {
    platform::Transform* child = transform().Find(kSlowTimeScreen);
    if (child == nullptr) return;
    platform::GameObject& screen = child->gameObject();
    if (!screen.activeSelf()) {
        screen.SetActive(true);
        if (auto* menu = screen.GetComponent<Menu>()) menu->SetIsOpen(true);
    }
    auto* group = screen.GetComponent<platform::CanvasGroup>();
    auto* animator = screen.GetComponent<platform::Animator>();
    // Alpha still under 1 means the screen is not fully shown, so its opening plays from the
    // beginning; at 1 it is left alone.
    if (group != nullptr && group->alpha < 1.0f && animator != nullptr) animator->Play(kOpenState, 0, 0.0f);
}

void MenuManager::SenseiExplane() {
    platform::GameObject* holder = platform::GameObject::Find(kSenseiHolder);
    if (holder == nullptr) return;
    if (auto* animation = holder->GetComponent<platform::Animation>()) animation->Play();
    if (platform::Transform* black = holder->transform().Find(kBlackBackground)) black->gameObject().SetActive(true);
}

// ---------------------------------------------------------------- scene start and back key

void MenuManager::Start() {
    // Done first, because the panel to show may itself be in this list and ShowMenu switches it on
    // again.
    for (const platform::Ref<platform::GameObject>& entry : disabledObjects) {
        if (platform::GameObject* object = entry.Get()) object->SetActive(false);
    }
    if (platform::SceneManager::GetActiveSceneName() != kMapScene) ShowMenu(CurrentMenu.Get());

    const Menu* first = CurrentMenu.Get();
    // Judged by the first panel's name, not the scene's; an unset CurrentMenu counts as not the
    // main scene.
    const bool mainScene = first != nullptr && IsNamed(*first, kMainMenu);
    if (!mainScene && !LevelGenerator::checkpoint) {
        // A later stage of a run: play goes on, the screen starts clear.
        PopUpHandler::gameStarted = true;
        ShowMenu(EmptyMenu.Get());
    }
    if (mainScene) ShowMainMenuStart();
}

void MenuManager::ShowMainMenuStart() {
    // A record that cannot be read shows no best score rather than a wrong one.
    const std::optional<Purse> purse = ReadPurseRecord(platform::Engine::Current().preferences());
    const int bestScore = purse ? purse->highScore : 0;
    if (bestScore > 0) {
        SetTextOf(platform::GameObject::Find(kBestScoreText), bestScore);
    } else if (platform::GameObject* bestScoreHolder = platform::GameObject::Find(kBestScore)) {
        bestScoreHolder->SetActive(false);
    }

    ShowBadgeCount();
    if (ShopNotificationClass::numberNotification >= 1) {
        if (platform::GameObject* holder = platform::GameObject::Find(kShopButtonHolder)) {
            if (auto* animation = holder->GetComponent<platform::Animation>()) animation->Play();
        }
    }
}

void MenuManager::ShowBadgeCount() const {
    SetTextOf(platform::GameObject::Find(kAvailablePurchases), ShopNotificationClass::numberNotification);
}

void MenuManager::Update() {
    // The same class serves the other scenes too, and there the key is ignored here.
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape) &&
        platform::SceneManager::GetActiveSceneName() == kMainScene) {
        HandleBackKey();
    }
}

void MenuManager::HandleBackKey() {
    switch (popupType) {
        case MenuPopup::MainMenu:
            if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial();
            break;
        // popupType is still OtherPanel when ShowMenu runs, so the click sounds; it then becomes
        // MainMenu, and the next press asks for the ad.
        case MenuPopup::OtherPanel: ShowMenu(ChildMenu(kMainMenu)); break;
        case MenuPopup::Explanation: {
            platform::Transform* shopMenu = transform().Find(kShopMenu);
            Shop* shop = shopMenu != nullptr ? shopMenu->gameObject().GetComponent<Shop>() : nullptr;
            if (shop != nullptr) shop->HideExplanationPopUp();
            break;
        }
        default: break;
    }
}

}  // namespace gw
