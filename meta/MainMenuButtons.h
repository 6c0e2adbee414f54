#pragma once

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"

namespace gw {

// The main menu's extra panels and outside links: the consent panel until
// the player accepts the privacy terms, the back key's rate-us panel (until
// the player went to rate the game) or exit panel, quitting, and the
// more-games, store-page and privacy-policy links.
class MainMenuButtons : public platform::Behaviour {
public:
    static constexpr const char* kPrivacyKey = "privacy";
    static constexpr const char* kRateUsKey = "rateus";

    static constexpr const char* kClosePanel = "ClosePanel";
    static constexpr const char* kExitApplication = "ExitApplication";
    static constexpr const char* kRateUsPanelOpen = "RateUsPanelOpen";
    static constexpr const char* kCloseGDPRPanel = "CloseGDPRPanel";
    static constexpr const char* kMoreGames = "MoreGames";
    static constexpr const char* kRateUsLink = "RateUsLink";
    static constexpr const char* kPrivacyPolicyLink = "PrivacyPolicyLink";

    platform::Ref<platform::GameObject> ExistPanel;
    platform::Ref<platform::GameObject> RateUs;
    platform::Ref<platform::GameObject> GDPRPanel;
    // Whether the back key counts a panel as open.
    bool ispanel = false;

    static void Methods(platform::MethodTable<MainMenuButtons>& table);

    void Start() override;
    void Update() override;

    void ClosePanel();
    void ExitApplication();
    void RateUsPanelOpen();
    void CloseGDPRPanel();
    void MoreGames();
    void RateUsLink();
    void PrivacyPolicyLink();
};

}  // namespace gw
