#pragma once

#include <array>
#include <string_view>

namespace platform {
class GameObject;
class World;
}  // namespace platform

namespace content {

// What each element of the plane's display is.
enum class DisplayPart {
    Frame,      // a picture behind a bar
    Bar,        // filled to the share of health or armor left
    Label,      // a text
    Indicator,  // a power-up indicator with its animator
    Warning,    // the low-health warning with its animator
};

struct DisplayElement {
    std::string_view path;  // below the display's holder
    DisplayPart part = DisplayPart::Label;
    float x = 0.0f;  // local position, world units of the interface camera's view
    float y = 0.0f;
    std::string_view sprite = {};
};

inline constexpr std::string_view kPlaneDisplayHolder = "PlaneDisplay";
// The holder sits this far in front of the interface camera, like the
// loading curtain's.
inline constexpr float kPlaneDisplayDepth = 50.0f;

inline constexpr std::array<DisplayElement, 11> kPlaneDisplay{{
    {.path = "TovikHealth", .part = DisplayPart::Frame, .x = -4.2f, .y = 11.9f, .sprite = "HealthFrame"},
    {.path = "TovikHealth/TovikHealthBar", .part = DisplayPart::Bar, .sprite = "HealthBar"},
    {.path = "TovikHealth/TovikHealthBar/HealthBarText", .part = DisplayPart::Label},
    {.path = "TovikArmor", .part = DisplayPart::Frame, .x = -4.2f, .y = 11.1f, .sprite = "ArmorFrame"},
    {.path = "TovikArmor/TovikArmorBar", .part = DisplayPart::Bar, .sprite = "ArmorBar"},
    {.path = "TovikArmor/TovikArmorBar/ArmorBarText", .part = DisplayPart::Label},
    {.path = "ScoreText", .part = DisplayPart::Label, .x = 3.6f, .y = 11.9f},
    {.path = "IndicatorDoubleStars", .part = DisplayPart::Indicator, .x = -5.4f, .y = 9.8f,
     .sprite = "IndicatorDoubleStars"},
    {.path = "IndicatorMagnet", .part = DisplayPart::Indicator, .x = -4.2f, .y = 9.8f, .sprite = "IndicatorMagnet"},
    {.path = "IndicatorShield", .part = DisplayPart::Indicator, .x = -3.0f, .y = 9.8f, .sprite = "IndicatorShield"},
    {.path = "DangerZone", .part = DisplayPart::Warning, .sprite = "DangerZone"},
}};

inline constexpr float kIndicatorArrivalLength = 0.4f;
inline constexpr float kIndicatorDepartingLength = 2.0f;  // the power-up's last two seconds
inline constexpr int kIndicatorDepartingBlinks = 8;
inline constexpr float kDangerBlinkPeriod = 0.8f;
inline constexpr float kDangerBlinkAlpha = 0.6f;

// The plane's bars, texts, power-up indicators and low-health warning, below
// the interface camera "GUICamera" (at the scene's root when there is none).
// The health and armor bars are "TovikHealthBar" and "TovikArmorBar" with
// their texts below them; the armor part "TovikArmor" is what the plane hides
// when it has no armor.
platform::GameObject& BuildPlaneDisplay(platform::World& world);

}  // namespace content
