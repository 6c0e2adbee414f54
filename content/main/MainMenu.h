#pragma once

#include <array>
#include <string_view>

#include "platform/Vector3.h"

namespace platform {
class GameObject;
class World;
}  // namespace platform

namespace gw {
class Menu;
}

namespace content {

// The main menu's consent, rate-us and exit panels, over everything else.
inline constexpr std::string_view kConsentPanel = "GDPRPanel";
inline constexpr std::string_view kRateUsPanel = "RateUsPanel";
inline constexpr std::string_view kExitPanel = "ExitPanel";
inline constexpr std::string_view kSettingsMenu = "SettingsMenu";

// What a menu object's tween does when it comes up.
struct MenuTween {
    std::string_view path;  // below the main menu panel
    enum class Kind { Move, Rotate, Scale } kind;
    bool from;                  // from the value back to where it stands
    platform::Vector3 value;    // interface units, degrees or factors
    float time;
    float delay;
    bool playOnce = false;      // the move waits for the process's once-routine
};
inline constexpr std::array<MenuTween, 3> kMenuTweens{{
    // The title drops in from above, the first time the menu comes up in a run of the app.
    {.path = "Logo", .kind = MenuTween::Kind::Move, .from = true, .value = {0.0f, 900.0f, 0.0f}, .time = 0.8f,
     .delay = 0.2f, .playOnce = true},
    {.path = "ButtonSettings", .kind = MenuTween::Kind::Rotate, .from = true, .value = {0.0f, 0.0f, -180.0f},
     .time = 0.6f, .delay = 0.3f},
    {.path = "ButtonMoreGames", .kind = MenuTween::Kind::Scale, .from = true, .value = {0.2f, 0.2f, 1.0f},
     .time = 0.5f, .delay = 0.4f},
}};

// The rest of the main menu: its link and settings buttons, the settings
// panel, the consent and back-key panels with `MainMenuButtons` on the
// canvas, the tweens of the menu's objects and the `LanguageManager`.
void BuildMainMenuButtons(platform::World& world, platform::GameObject& canvas, gw::Menu& mainMenu);

}  // namespace content
