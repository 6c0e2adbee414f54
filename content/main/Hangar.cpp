/*
 * Builds the shop screen, from the plane preview and the scrolling upgrade rows to the explanation
 * pop-up. BuildHangar runs the section builders, places their top-level objects and only then
 * attaches Shop and ScrollShop. Rows come from gw::kUpgradeRows, so names, buy operations and
 * markers follow that table. Objects are tied together by name: the layouts, the buttons and the
 * hidden pictures all depend on exact spelling. Prices, pips and pictures get only starting values
 * here.
 */
#include "content/main/Hangar.h"

#include <array>
#include <string>

#include "content/canvas/Layout.h"
#include "content/canvas/Panels.h"
#include "content/main/MenuClips.h"
#include "core/screens/Menu.h"
#include "meta/ScrollShop.h"
#include "meta/Shop.h"
#include "meta/ShopRules.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/Scrollbar.h"
#include "platform/Text.h"
#include "platform/Transform.h"

namespace content {

using namespace platform;
using gw::Shop;

namespace {

constexpr const char* kShopComponent = "Shop";
constexpr const char* kScrollComponent = "ScrollShop";
constexpr std::string_view kHeader = "HeaderShop/AnimationHolder";
constexpr std::string_view kPlaneHolder = "PlaneHolder";
constexpr std::string_view kReferences = "References";
constexpr std::string_view kThirdArmorLook = "TovikPlaneArmorLvl3";
constexpr std::string_view kMarker = "ExplanationMark";
constexpr std::array<const char*, 4> kParticles{"ArmorParticles", "MainGunParticles", "WingGunParticles",
                                                "SideGunParticles"};


// The list: twelve rows one under the other, the first just below the plane.
constexpr float kFirstRowY = 560.0f;
// Ten units more than a row's height, which leaves a gap of 10 between neighbours.
constexpr float kRowStep = 110.0f;
constexpr float kRowWidth = 1000.0f;
constexpr float kRowHeight = 100.0f;

constexpr std::array<Placement, 6> kPanelLayout{{
    FromTop("HeaderShop", 0.0f, 0.0f, 700.0f, 110.0f),
    TopLeft("ButtonBack", 24.0f, 130.0f, 130.0f),
    Centred("PlaneHolder", 0.0f, 740.0f, 300.0f, 160.0f),
    Centred("ScollingHolder", 0.0f, 0.0f, kRowWidth, 1400.0f),
    Centred("ButtonScrollUp", -300.0f, -800.0f, 300.0f, 120.0f),
    Centred("ButtonScrollDown", 300.0f, -800.0f, 300.0f, 120.0f),
}};
// Positions are relative to the plane holder. The reference pictures are never drawn, so their
// place and size do not show.
constexpr std::array<Placement, 7> kPlaneLayout{{
    Centred("TovikPlane", 0.0f, 0.0f, 160.0f, 160.0f),
    Centred("MainGun", 0.0f, 70.0f, 30.0f, 60.0f),
    Centred("WingGun", -60.0f, 30.0f, 26.0f, 50.0f),
    Centred("SideGun", 60.0f, 30.0f, 26.0f, 50.0f),
    Centred("GunLvl1Reference", 0.0f, 0.0f, 10.0f, 10.0f),
    Centred("GunLvl2Reference", 0.0f, 0.0f, 10.0f, 10.0f),
    Centred("GunLvl3Reference", 0.0f, 0.0f, 10.0f, 10.0f),
}};
// Within a row.
constexpr std::array<Placement, 4> kRowLayout{{
    FromLeft("UpgradeNameHolder", 0.0f, 300.0f, 90.0f),
    FromLeft("HeaderAndScaleHolder", 320.0f, 460.0f, 90.0f),
    FromLeft("HeaderAndScaleHolder/Price", 0.0f, 140.0f, 80.0f),
    FromLeft("HeaderAndScaleHolder/State", 150.0f, 300.0f, 40.0f),
}};
// The buy button, whose name differs from row to row, at the row's right end.
constexpr float kRowButtonX = 800.0f;
constexpr std::array<Placement, 6> kExplanationLayout{{
    Centred("UpgradeTitleText", 0.0f, 420.0f, 800.0f, 100.0f),
    Centred("ExplanationImage", 0.0f, 220.0f, 260.0f, 260.0f),
    Centred("UpgradeDescriptionText", 0.0f, -40.0f, 860.0f, 240.0f),
    Centred("UpgradePriceText", 0.0f, -230.0f, 300.0f, 90.0f),
    Centred("ButtonBuy", 0.0f, -400.0f, 400.0f, 140.0f),
    Centred("ButtonClose", 0.0f, -580.0f, 360.0f, 130.0f),
}};

void BuildHeader(Transform& panel) {
    GameObject& header = AddPath(panel, kHeader);
    AddImage(header.transform(), "", "StarsCounter");
    auto& animator = header.AddComponent<Animator>();
    animator.SetController(NoStarsController());
    // Unscaled time keeps the header's animation running even when the game's time scale is zero.
    animator.updateMode = AnimatorUpdateMode::UnscaledTime;
    AddLabel(header.transform(), "StarsNumber/StarsNumberShopText", "0");
}

// Switches off the image component and leaves the object active, unlike the armor looks, whose
// whole objects are deactivated.
Image& HiddenPicture(Transform& parent, std::string_view path, std::string sprite) {
    Image& image = AddImage(parent, path, std::move(sprite));
    // Found by name for its sprite, never drawn itself.
    image.SetEnabled(false);
    image.raycastTarget = false;
    return image;
}

// The plane as the scene loads it: only the first armor look up, the three
// gun images on with the scene's sprite, the main gun at scale 1.
void BuildPlane(Transform& panel) {
    Transform& holder = AddPath(panel, kPlaneHolder).transform();
    Transform& plane = AddPath(holder, Shop::kPlane).transform();
    // This look stays active while the next two are deactivated, so exactly one armor picture
    // shows at the start.
    AddImage(plane, Shop::kArmorLook1, "HangarPlaneArmor1").raycastTarget = false;
    AddImage(plane, Shop::kArmorLook2, "HangarPlaneArmor2").gameObject().SetActive(false);
    AddImage(plane, kThirdArmorLook, "HangarPlaneArmor3").gameObject().SetActive(false);
    for (const char* gun : {Shop::kMainGunImage, Shop::kWingGunImage, Shop::kSideGunImage}) {
        AddImage(holder, gun, "HangarGun").raycastTarget = false;
    }
    for (std::size_t i = 0; i < Shop::kGunReferences.size(); ++i) {
        // The sprite number is one above the index: reference 0 takes "HangarGun1", reference 2
        // "HangarGun3".
        HiddenPicture(holder, Shop::kGunReferences[i], "HangarGun" + std::to_string(i + 1));
    }
    for (const char* particles : kParticles) {
        auto& system = AddPath(holder, particles).AddComponent<ParticleSystem>();
        // Neither starts by itself nor repeats: each system stays quiet until played, then runs
        // once.
        system.playOnAwake = false;
        system.loop = false;
    }
    Lay(holder, kPlaneLayout);
}

// One row: its name plate with the explanation marker, the price and ten
// pips, and the buy button with its plus.
void BuildRow(Transform& list, GameObject& panel, const gw::UpgradeRow& row) {
    // The holder and button names are both made from the row's name, so two rows with the same
    // name would clash.
    const std::string holderName = std::string("Upgrade") + row.rowName + "Holder";
    const std::string buttonName = std::string("Upgrade") + row.rowName + "Button";
    Transform& holder = AddPath(list, holderName).transform();

    Transform& scale = AddPath(holder, "HeaderAndScaleHolder").transform();
    AddLabel(scale, "Price", "0");
    Transform& pips = AddPath(scale, "State").transform();
    for (int pip = 0; pip < gw::kFullUpgradeLevel; ++pip) {
        Image& image = AddImage(pips, "Pip" + std::to_string(pip), "HangarPip");
        image.raycastTarget = false;
        // Pips start hidden, so a fresh row shows level zero until its pips are switched on.
        image.gameObject().SetActive(false);
        // Pips are 24 wide and 30 apart, leaving gaps of 6. The tenth starts at 270 and ends at
        // 294, just inside the 300 wide "State" holder.
        Lay(pips, FromLeft(image.gameObject().name, static_cast<float>(pip) * 30.0f, 24.0f, 24.0f));
    }

    Transform& plate = AddPath(holder, Shop::kRowNamePlate).transform();
    AddImage(plate, "", "HangarNamePlate").raycastTarget = false;
    AddLabel(plate, "UpgradeName", row.rowName);
    // The marker exists only on rows that have an explanation, so code looking for it must expect
    // it to be absent on others.
    if (row.explained) {
        Image& marker = AddImage(plate, kMarker, "HangarExplanationMark");
        marker.raycastTarget = false;
        Lay(plate, TopRight(kMarker, 0.0f, 40.0f, 40.0f));
    }

    // Each row's button calls its own operation, passed as text. Shop is not attached to the panel
    // yet at this point; only its name is needed.
    GameObject& button = AddButton(holder, buttonName, panel, kShopComponent, Name{row.operation});
    AddImage(button.transform(), Shop::kBuyPlus, "HangarBuyPlus").raycastTarget = false;
    Lay(button.transform(), Centred(Shop::kBuyPlus, 0.0f, 0.0f, 50.0f, 50.0f));

    Lay(holder, kRowLayout);
    // Placed apart from the shared table because the name varies. From 800 with a width of 180 it
    // ends at 980, inside the row's 1000, and clears the price and pips, which end at 780.
    Lay(holder, FromLeft(buttonName, kRowButtonX, 180.0f, 90.0f));
}

void BuildList(Transform& panel, GameObject& panelObject) {
    Transform& list = AddPath(panel, Shop::kScrollList).transform();
    for (const gw::UpgradeRow& row : gw::kUpgradeRows) {
        BuildRow(list, panelObject, row);
        // Must be spelled exactly as in BuildRow, or the row just built is not the one being
        // placed.
        const std::string holderName = std::string("Upgrade") + row.rowName + "Holder";
        // The height follows the upgrade's index, not its position in the table, so reordering the
        // table leaves the rows where they are. Index 3 gives 560 - 330 = 230. Two upgrades with
        // one index would overlap.
        const float y = kFirstRowY - kRowStep * static_cast<float>(gw::IndexOf(row.upgrade));
        Lay(list, Placement{.path = holderName,
                            .anchorMin = {0.5f, 0.5f},
                            .anchorMax = {0.5f, 0.5f},
                            .position = {0.0f, y},
                            .size = {kRowWidth, kRowHeight}});
    }
    // Path and component only: the scrollbar gets no picture or placement here.
    AddPath(panel, gw::ScrollShop::kScrollbar).AddComponent<Scrollbar>();
    AddButton(panel, "ButtonScrollUp", panelObject, kScrollComponent, Name{"ScrollUp"});
    AddButton(panel, "ButtonScrollDown", panelObject, kScrollComponent, Name{"ScrollDown"});
}

// The explanation pop-up, below the screen until its clip brings it in, and
// the eleven pictures it takes its image from.
void BuildExplanation(Transform& panel, GameObject& panelObject) {
    GameObject& holder = AddPath(panel, Shop::kExplanationHolder);
    auto& animation = holder.AddComponent<Animation>();
    animation.playAutomatically = false;
    // The clip moves the pop-up from the off-screen height to 0, its shown position.
    animation.SetClip(Slide(Shop::kExplanationClip, kMenuOffScreenY, 0.0f));
    const Vector3 placed = holder.transform().localPosition();
    // Only the height changes; x and z are kept. This matches the clip's first position, so the
    // pop-up does not jump when the clip starts, and it stays out of view because the clip does
    // not play by itself.
    holder.transform().SetLocalPosition({placed.x, kMenuOffScreenY, placed.z});
    Transform& popUp = holder.transform();
    AddImage(popUp, "Veil", "Veil");
    AddImage(popUp, "Window", "Window");
    AddLabel(popUp, Shop::kTitleText);
    AddImage(popUp, Shop::kExplanationImage, "HangarExplanation").raycastTarget = false;
    AddLabel(popUp, Shop::kDescriptionText);
    AddLabel(popUp, Shop::kPriceText);
    AddButton(popUp, "ButtonBuy", panelObject, kShopComponent, Name{"BuyFromInfoScreen"});
    AddButton(popUp, "ButtonClose", panelObject, kShopComponent, Name{"HideExplanationPopUp"});
    Lay(popUp, kExplanationLayout);

    Transform& references = AddPath(panel, kReferences).transform();
    // Starts at 1 because index 0 has no picture to add. Every index from 1 up must have both an
    // explanation and a row, since both results are used unchecked; an upgrade added without an
    // explanation would break here.
    for (int index = 1; index < static_cast<int>(gw::kUpgradeCount); ++index) {
        const gw::Explanation& explanation = *gw::ExplanationOf(index);
        // The object is named after the explanation's picture, while its sprite is
        // "HangarExplanation" followed by the row's name. A new upgrade needs a sprite named that
        // way.
        HiddenPicture(references, explanation.picture, std::string("HangarExplanation") + gw::RowAt(index)->rowName);
    }
}

}  // namespace

// The shop menu's own object serves as the panel and carries both components, so the row, scroll
// and pop-up buttons target it. The back button targets the canvas instead, where it calls
// MenuManager with the main menu as its argument.
void BuildHangar(GameObject& canvas, gw::Menu& shopMenu, gw::Menu& mainMenu) {
    Transform& panel = shopMenu.transform();
    GameObject& panelObject = shopMenu.gameObject();
    BuildHeader(panel);
    AddButton(panel, "ButtonBack", canvas, "MenuManager", "ShowMenu", mainMenu.gameObject());
    BuildPlane(panel);
    BuildList(panel, panelObject);
    BuildExplanation(panel, panelObject);
    // Placed after the builders have run, because the table names objects that three of them
    // create, along with the back button.
    Lay(panel, kPanelLayout);
    // Last: every object it finds is in place when it wakes with the scene.
    panelObject.AddComponent<Shop>();
    panelObject.AddComponent<gw::ScrollShop>();
}

}  // namespace content
