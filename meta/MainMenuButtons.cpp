/*
 * Shows and hides the main menu's panels and opens its outside links. Start brings up the consent
 * panel while its key reads 0, and Update answers the back key by closing panels or opening one,
 * with ispanel choosing between the two. The consent and rating choices are kept in preferences,
 * where later starts and key presses read them.
 */
#include "meta/MainMenuButtons.h"

#include "ads/AdsIds.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Preferences.h"

namespace gw {

namespace {

// An empty reference is passed over, so callers need not test their panels first.
void Show(const platform::Ref<platform::GameObject>& panel, bool shown) {
    if (platform::GameObject* object = panel.Get()) object->SetActive(shown);
}

platform::Preferences& Prefs() { return platform::Engine::Current().preferences(); }

}  // namespace

void MainMenuButtons::Methods(platform::MethodTable<MainMenuButtons>& table) {
    table.Add(kClosePanel, &MainMenuButtons::ClosePanel)
        .Add(kExitApplication, &MainMenuButtons::ExitApplication)
        .Add(kRateUsPanelOpen, &MainMenuButtons::RateUsPanelOpen)
        .Add(kCloseGDPRPanel, &MainMenuButtons::CloseGDPRPanel)
        .Add(kMoreGames, &MainMenuButtons::MoreGames)
        .Add(kRateUsLink, &MainMenuButtons::RateUsLink)
        .Add(kPrivacyPolicyLink, &MainMenuButtons::PrivacyPolicyLink);
}

void MainMenuButtons::Start() {
    if (Prefs().GetInt(kPrivacyKey) == 0) {
        Show(GDPRPanel, true);
        ispanel = true;
    }
}

void MainMenuButtons::Update() {
    // The screen switch reads the same key for its own menus.
    if (!platform::Input::GetKeyDown(platform::KeyCode::Escape)) return;
    // Returning here keeps one key press from closing a panel and opening the next in the same
    // call.
    if (ispanel) {
        ClosePanel();
        return;
    }
    ispanel = true;
    // With "rateus" at 0 the rate-us panel comes up; once RateUsLink has set it to 1, the exit
    // panel does.
    if (Prefs().GetInt(kRateUsKey) != 0) {
        Show(ExistPanel, true);
    } else {
        Show(RateUs, true);
    }
}

void MainMenuButtons::ClosePanel() {
    Show(RateUs, false);
    Show(ExistPanel, false);
    ispanel = false;
}

void MainMenuButtons::ExitApplication() { platform::Application::Quit(); }

void MainMenuButtons::RateUsPanelOpen() { Show(RateUs, true); }

void MainMenuButtons::CloseGDPRPanel() {
    // Saved with the rest of the store when the app pauses or quits.
    Prefs().SetInt(kPrivacyKey, 1);
    Show(GDPRPanel, false);
}

void MainMenuButtons::MoreGames() { platform::Application::OpenURL(AdsIds::more_games); }

void MainMenuButtons::RateUsLink() {
    // Set on the way to the store page, whether or not a rating follows.
    Prefs().SetInt(kRateUsKey, 1);
    platform::Application::OpenURL(AdsIds::rates_us);
}

void MainMenuButtons::PrivacyPolicyLink() { platform::Application::OpenURL(AdsIds::privacy_policy); }

}  // namespace gw
