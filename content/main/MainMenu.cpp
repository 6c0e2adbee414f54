/*
 * Builds the logo, the settings and more-games buttons, the settings panel and three question
 * panels. Objects are first added by path and then placed by passing a table to Lay, so the paths
 * in a table must match those used when adding. A button is bound by naming a target object, a
 * component on it and a method. The canvas carries MainMenuButtons, which answers the question
 * panels and keeps pointers to them, while the settings panel answers its own switches through
 * PlaneControlSettings.
 */
#include "content/main/MainMenu.h"

#include <string>
#include <type_traits>

#include "content/canvas/Layout.h"
#include "content/canvas/Panels.h"
#include "core/screens/Menu.h"
#include "meta/LanguageManager.h"
#include "meta/MainMenuButtons.h"
#include "meta/PlaneControlSettings.h"
#include "meta/TweenMoveHelperSplash.h"
#include "meta/TweenRotateHelperSplash.h"
#include "meta/TweenScaleHelperSplash.h"
#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace content {

using namespace platform;
using gw::MainMenuButtons;
using gw::PlaneControlSettings;

namespace {

constexpr std::string_view kMenuButtons = "MainMenuButtons";
constexpr std::string_view kOffMarkSprite = "OffMark";

// Paths below the main menu panel. The two buttons are 320 wide and stand 400 apart, which leaves
// 80 units between them.
constexpr std::array<Placement, 3> kMainMenuLayout{{
    FromTop("Logo", 0.0f, 60.0f, 800.0f, 160.0f),
    Centred("ButtonSettings", -200.0f, -540.0f, 320.0f, 130.0f),
    Centred("ButtonMoreGames", 200.0f, -540.0f, 320.0f, 130.0f),
}};
// The switches stand two to a row, 400 wide and 460 apart, so 60 units lie between them. The off
// marks are placed relative to their own button, hence 0, 0 for its middle.
constexpr std::array<Placement, 9> kSettingsLayout{{
    FromTop("Header", 0.0f, 24.0f, 700.0f, 120.0f),
    TopLeft("ButtonBack", 24.0f, 130.0f, 130.0f),
    Centred(PlaneControlSettings::kFingerButton, -230.0f, 300.0f, 400.0f, 160.0f),
    Centred(PlaneControlSettings::kParallelButton, 230.0f, 300.0f, 400.0f, 160.0f),
    Centred("ButtonSound", -230.0f, -50.0f, 400.0f, 160.0f),
    Centred("ButtonSound/SoundOnOff", 0.0f, 0.0f, 120.0f, 120.0f),
    Centred("ButtonMusic", 230.0f, -50.0f, 400.0f, 160.0f),
    Centred("ButtonMusic/MusicOnOff", 0.0f, 0.0f, 120.0f, 120.0f),
    Centred("ControlsCaption", 0.0f, 450.0f, 800.0f, 100.0f),
}};
// Every panel: a veil that takes the touches behind it, a window and a
// question, and its two buttons side by side.
constexpr std::array<Placement, 5> kPanelLayout{{
    Fill("Veil"),
    Centred("Window", 0.0f, 0.0f, 900.0f, 700.0f),
    Centred("Window/Question", 0.0f, 120.0f, 800.0f, 250.0f),
    Centred("Window/ButtonLeft", -210.0f, -200.0f, 360.0f, 150.0f),
    Centred("Window/ButtonRight", 210.0f, -200.0f, 360.0f, 150.0f),
}};

// What differs from one question panel to the next; the window, the veil and the placements are
// the same for all three.
struct PanelButtons {
    std::string_view panel;
    std::string_view question;
    // Name the left button's object ends up with, in place of ButtonLeft.
    std::string_view left;
    // Method of MainMenuButtons that a press on the left button calls.
    Name leftMethod;
    std::string_view right;
    Name rightMethod;
};

// Builds one question panel below the canvas and returns it switched off, so the caller can keep
// its address and it stays hidden until something activates it. Both buttons call MainMenuButtons
// by component name, so the handler has to be the object that carries it.
GameObject& AddQuestionPanel(GameObject& canvas, GameObject& handler, const PanelButtons& panel) {
    GameObject& object = AddPath(canvas.transform(), panel.panel);
    AddImage(object.transform(), "Veil", "Veil");
    AddImage(object.transform(), "Window", "Window");
    AddLabel(object.transform(), "Window/Question", std::string(panel.question));
    const std::string component(kMenuButtons);
    GameObject& left = AddButton(object.transform(), "Window/ButtonLeft", handler, component, panel.leftMethod);
    GameObject& right = AddButton(object.transform(), "Window/ButtonRight", handler, component, panel.rightMethod);
    // The table looks for Window/ButtonLeft and Window/ButtonRight, so the placing has to come
    // before the renaming.
    Lay(object.transform(), kPanelLayout);
    // Placed, they take their own names: the window shows them.
    left.name = std::string(panel.left);
    right.name = std::string(panel.right);
    object.SetActive(false);
    return object;
}

// Fills the settings panel. Its switches call the component on the panel itself, while the back
// button goes through the canvas.
void BuildSettingsMenu(GameObject& canvas, gw::Menu& settings, gw::Menu& mainMenu) {
    Transform& panel = settings.transform();
    GameObject& owner = settings.gameObject();
    owner.AddComponent<PlaneControlSettings>();
    const std::string component = "PlaneControlSettings";
    AddLabel(panel, "Header", "Settings");
    AddLabel(panel, "ControlsCaption", "How the plane follows your finger");
    // Going back is an ordinary ShowMenu call on the canvas's MenuManager with the main menu's
    // object as its argument, so that panel must exist by now.
    AddButton(panel, "ButtonBack", canvas, "MenuManager", "ShowMenu", mainMenu.gameObject());
    // The names of the two control buttons come from PlaneControlSettings, so the builder and the
    // component share one spelling.
    AddButton(panel, PlaneControlSettings::kFingerButton, owner, component, PlaneControlSettings::kActivateFingerControl);
    AddButton(panel, PlaneControlSettings::kParallelButton, owner, component,
              PlaneControlSettings::kActivateParallelControl);
    AddButton(panel, "ButtonSound", owner, component, PlaneControlSettings::kSoundOnOff);
    AddButton(panel, "ButtonMusic", owner, component, PlaneControlSettings::kMusicOnOff);
    // The off marks: shown only while their switch is off.
    for (std::string_view mark : {"ButtonSound/SoundOnOff", "ButtonMusic/MusicOnOff"}) {
        Image& image = AddImage(panel, mark, std::string(kOffMarkSprite));
        // The mark lies over the middle of its button and must not take the touches meant for it.
        image.raycastTarget = false;
        image.SetEnabled(false);
    }
    Lay(panel, kSettingsLayout);
}

// Puts the helper for one kMenuTweens entry on the object at its path. The menu must be built and
// laid out first, because the tween works relative to where the object stands.
void AddTween(Transform& panel, const MenuTween& tween) {
    GameObject& object = AddPath(panel, tween.path);
    // The helpers share these field names, so one generic lambda fills them for all three kinds.
    // EaseOutBack runs a little past its goal before it settles.
    auto set = [&tween](auto& helper) {
        helper.EaseType = EaseType::EaseOutBack;
        helper.time = tween.time;
        helper.delay = tween.delay;
        // The cast goes to whatever type the helper declares for this field, so the same line
        // serves all of them; 1 stands for a tween from the value, 0 for one towards it.
        helper.toTransform = static_cast<std::remove_reference_t<decltype(helper.toTransform)>>(tween.from ? 1 : 0);
    };
    switch (tween.kind) {
        case MenuTween::Kind::Move: {
            auto& move = object.AddComponent<gw::TweenMoveHelperSplash>();
            set(move);
            move.EndPoint = tween.value;
            move.refislocal = true;  // interface units, from where the layout puts it
            // The rotate and scale cases do not read playOnce, so setting it on such an entry has
            // no effect.
            move.playOnce = tween.playOnce;
            break;
        }
        case MenuTween::Kind::Rotate: {
            auto& rotate = object.AddComponent<gw::TweenRotateHelperSplash>();
            set(rotate);
            // Degrees: the settings button's -180 about z is half a turn.
            rotate.EndingRotation = tween.value;
            break;
        }
        case MenuTween::Kind::Scale: {
            auto& scale = object.AddComponent<gw::TweenScaleHelperSplash>();
            set(scale);
            scale.EndPoint = tween.value;
            scale.refislocal = true;
            break;
        }
    }
}

}  // namespace

// The canvas must already carry the MenuManager that the buttons name. The settings panel is
// created before the button that opens it, since the binding takes its object, and filled at the
// end.
void BuildMainMenuButtons(World& world, GameObject& canvas, gw::Menu& mainMenu) {
    world.Create(gw::LanguageManager::kObjectName).AddComponent<gw::LanguageManager>();

    MainMenuButtons& buttons = canvas.AddComponent<MainMenuButtons>();
    Transform& menu = mainMenu.transform();
    AddImage(menu, "Logo", "GameLogo").raycastTarget = false;
    gw::Menu& settings = AddPanel(canvas, std::string(kSettingsMenu));
    AddButton(menu, "ButtonSettings", canvas, "MenuManager", "ShowMenu", settings.gameObject());
    AddButton(menu, "ButtonMoreGames", canvas, std::string(kMenuButtons), MainMenuButtons::kMoreGames);
    Lay(menu, kMainMenuLayout);
    // With the present table the logo is done at 0.2 + 0.8 = 1.0, and both buttons at 0.9 (0.3 +
    // 0.6 and 0.4 + 0.5).
    for (const MenuTween& tween : kMenuTweens) AddTween(menu, tween);
    BuildSettingsMenu(canvas, settings, mainMenu);

    // Over every other panel of the canvas.
    buttons.RateUs = &AddQuestionPanel(canvas, canvas,
                                       {.panel = kRateUsPanel, .question = "Enjoying the flight? Rate the game!",
                                        .left = "ButtonLater", .leftMethod = MainMenuButtons::kClosePanel,
                                        .right = "ButtonRate", .rightMethod = MainMenuButtons::kRateUsLink});
    buttons.ExistPanel = &AddQuestionPanel(canvas, canvas,
                                           {.panel = kExitPanel, .question = "Leave the game?", .left = "ButtonNo",
                                            .leftMethod = MainMenuButtons::kClosePanel, .right = "ButtonYes",
                                            .rightMethod = MainMenuButtons::kExitApplication});
    // Here the left button opens the privacy policy instead of closing the panel; the right one is
    // bound to the closing method.
    buttons.GDPRPanel = &AddQuestionPanel(
        canvas, canvas,
        {.panel = kConsentPanel, .question = "We use your data as our privacy policy says.",
         .left = "ButtonPrivacyPolicy", .leftMethod = MainMenuButtons::kPrivacyPolicyLink, .right = "ButtonAccept",
         .rightMethod = MainMenuButtons::kCloseGDPRPanel});
}

}  // namespace content
