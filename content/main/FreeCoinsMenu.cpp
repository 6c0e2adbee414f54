/*
 * Builds the contents of the free-coins menu inside a menu object that already exists. It attaches
 * FreeCoins, creates the header, the video offer and the page buttons, hands FreeCoins the two
 * objects it needs, and places everything last. Buttons refer to their handlers by component and
 * method name, so the compiler does not notice when one of those is renamed.
 */
#include "content/main/FreeCoinsMenu.h"

#include <array>
#include <string>

#include "content/canvas/Layout.h"
#include "content/canvas/Panels.h"
#include "content/main/MenuPieces.h"
#include "core/screens/Menu.h"
#include "core/screens/MenuManager.h"
#include "meta/FreeCoins.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Transform.h"

namespace content {

using namespace platform;
using gw::FreeCoins;

namespace {

constexpr const char* kContent = "ContentHolder/ContentHolder/AnimationHolder";
// The full path from the panel. The content layout names the same button plain "WatchVideo",
// because its paths start at the content holder.
constexpr const char* kWatchVideo = "ContentHolder/ContentHolder/AnimationHolder/WatchVideo";
constexpr const char* kFollowTovik = "ButtonFollowTovik";
constexpr const char* kFollowCorvanta = "ButtonFollowCorvanta";

constexpr std::array<Placement, 3> kMenuLayout{{
    FromTop("HeaderFreeCoins", 0.0f, 24.0f, 700.0f, 120.0f),
    TopLeft("ButtonBack", 24.0f, 130.0f, 130.0f),
    Fill(kContent),
}};
// In the content, below the header: the video, then the two pages.
constexpr std::array<Placement, 3> kContentLayout{{
    Centred("WatchVideo", 0.0f, 250.0f, 820.0f, 300.0f),
    Centred(kFollowTovik, 0.0f, -100.0f, 820.0f, 200.0f),
    Centred(kFollowCorvanta, 0.0f, -350.0f, 820.0f, 200.0f),
}};
constexpr std::array<Placement, 3> kVideoLayout{{
    FromTop("WatchVideoText", 0.0f, 20.0f, 760.0f, 120.0f),
    Centred("StarsValue", 0.0f, -70.0f, 400.0f, 100.0f),
    Fill("TransparentBgNotAvailable"),
}};

}  // namespace

void BuildFreeCoinsMenu(gw::Menu& freeCoinsMenu, gw::Menu& mainMenu) {
    GameObject& menu = freeCoinsMenu.gameObject();
    // The menu must already hang under the canvas, since its parent is used without a check and
    // becomes the back button's target.
    GameObject& canvas = menu.transform().parent()->gameObject();
    Transform& panel = menu.transform();
    FreeCoins& freeCoins = menu.AddComponent<FreeCoins>();
    AddLabel(panel, gw::MenuManager::kFreeCoinsStarsText, "0");
    AddButton(panel, "ButtonBack", canvas, "MenuManager", "ShowMenu", mainMenu.gameObject());

    Transform& content = AddPath(panel, kContent).transform();
    Transform& video = AddButton(panel, kWatchVideo, menu, "FreeCoins", "CheckWatchVideo").transform();
    // FreeCoins keeps plain pointers to the label and, further down, the overlay, so both objects
    // have to stay alive as long as it uses them.
    freeCoins.watchVideoText = &Caption(video, "WatchVideoText", "Watch a video").gameObject();
    Caption(video, "StarsValue", std::to_string(FreeCoins::watchVideoReward));
    GameObject& notAvailable = AddImage(video, "TransparentBgNotAvailable", "Veil").gameObject();
    Caption(notAvailable.transform(), "Message", "No video available now");
    // The overlay starts hidden, message included, because the caption is its child. The offer
    // therefore shows as available at first.
    notAvailable.SetActive(false);
    freeCoins.videoNotAvailable = &notAvailable;

    AddButton(content, kFollowTovik, menu, "FreeCoins", "OpenPageTovik");
    Caption(content, std::string(kFollowTovik) + "/Label", "Visit Gruffwhisk's page: +500");
    AddButton(content, kFollowCorvanta, menu, "FreeCoins", "OpenPageCorvanta");
    Caption(content, std::string(kFollowCorvanta) + "/Label", "Visit Corvanta's page: +500");

    // Each table is applied to the transform its paths start from: the panel, the content holder,
    // then the video button. A new child belongs in the table of its own parent.
    Lay(panel, kMenuLayout);
    Lay(content, kContentLayout);
    Lay(video, kVideoLayout);
}

}  // namespace content
