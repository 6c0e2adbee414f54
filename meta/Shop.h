#pragma once

#include <array>
#include <string>

#include "core/ProcessState.h"
#include "core/profile/SaveStrings.h"
#include "meta/ShopRules.h"
#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"

namespace platform {
class Animation;
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Text;
class Transform;
}  // namespace platform

namespace gw {

// The menus' copy of the purse and of the four super-weapon levels: the stage
// map, the checkpoints, the daily rewards and the free stars reach them here.
struct ShopStatics {
    int stars = 0;
    int highScore = 0;
    int laserNumber = 0;
    int teslaNumber = 0;
    int bladesNumber = 0;
    int bombNumber = 0;
    int currentStateTesla = 0;
    int currentStateBomb = 0;
    int currentStateLaser = 0;
    int currentStateBlades = 0;
};

// The hangar, on the panel "ShopMenu" of "MainScene". At every wake it loads
// the menus' profile from the two save strings (or writes the new-game one),
// then shows the plane's looks, the twelve rows with their prices, pips and
// colours, and the badge count. It sells the twelve upgrades, each through
// one routine over the row table; all but health stand behind an explanation
// pop-up until their first purchase. Every purchase saves the whole profile.
class Shop : public platform::Behaviour {
    inline static ProcessStatics<ShopStatics> statics_{"Shop"};

public:
    // Objects of the main scene the hangar finds when it wakes.
    static constexpr const char* kExplanationHolder = "ExplanationPopUp/AnimationHolder";
    static constexpr const char* kExplanationClip = "ExplanationPopUpArrival";
    static constexpr const char* kTitleText = "UpgradeTitleText";
    static constexpr const char* kDescriptionText = "UpgradeDescriptionText";
    static constexpr const char* kPriceText = "UpgradePriceText";
    static constexpr const char* kExplanationImage = "ExplanationImage";
    static constexpr const char* kStarsText = "StarsNumberShopText";
    static constexpr const char* kScrollList = "ScollingHolder";
    static constexpr const char* kHeaderAnimator = "HeaderShop/AnimationHolder";
    static constexpr const char* kNotEnoughStarsState = gw::kNotEnoughStarsState;
    static constexpr const char* kFull = "FULL";
    static constexpr const char* kPlane = "TovikPlane";
    static constexpr const char* kArmorLook1 = "TovikPlaneArmorLvl1";
    static constexpr const char* kArmorLook2 = "TovikPlaneArmorLvl2";
    static constexpr const char* kMainGunImage = "MainGun";
    static constexpr const char* kWingGunImage = "WingGun";
    static constexpr const char* kSideGunImage = "SideGun";
    static constexpr std::array<const char*, 3> kGunReferences{"GunLvl1Reference", "GunLvl2Reference",
                                                               "GunLvl3Reference"};
    // Below "Upgrade" X "Holder".
    static constexpr const char* kRowPrice = "HeaderAndScaleHolder/Price";
    static constexpr const char* kRowPips = "HeaderAndScaleHolder/State";
    static constexpr const char* kRowNamePlate = "UpgradeNameHolder";
    static constexpr const char* kBuyPlus = "BuyPlus";
    static constexpr float kArrivalEnd = 0.99999f;

    static constexpr int& stars = statics_.values.stars;
    static constexpr int& highScore = statics_.values.highScore;
    static constexpr int& laserNumber = statics_.values.laserNumber;
    static constexpr int& teslaNumber = statics_.values.teslaNumber;
    static constexpr int& bladesNumber = statics_.values.bladesNumber;
    static constexpr int& bombNumber = statics_.values.bombNumber;
    static constexpr int& currentStateTesla = statics_.values.currentStateTesla;
    static constexpr int& currentStateBomb = statics_.values.currentStateBomb;
    static constexpr int& currentStateLaser = statics_.values.currentStateLaser;
    static constexpr int& currentStateBlades = statics_.values.currentStateBlades;

    static constexpr const PriceTable& healthPrice = kHealthPrice;
    static constexpr const PriceTable& armorPrice = kArmorPrice;
    static constexpr const PriceTable& mainGunPrice = kMainGunPrice;
    static constexpr const PriceTable& wingGunPrice = kWingGunPrice;
    static constexpr const PriceTable& sideGunPrice = kSideGunPrice;
    static constexpr const PriceTable& magnetPrice = kPowerUpPrice;
    static constexpr const PriceTable& shieldPrice = kPowerUpPrice;
    static constexpr const PriceTable& doubleStarsPrice = kPowerUpPrice;
    static constexpr const PriceTable& bombPrice = kBombPrice;
    static constexpr const PriceTable& teslaPrice = kTeslaLaserPrice;
    static constexpr const PriceTable& laserPrice = kTeslaLaserPrice;
    static constexpr const PriceTable& bladesPrice = kBladesPrice;

    static void ResetStatics() { statics_.Reset(); }

    // The purse as the menus hold it, for the writers of the purse record.
    static Purse CurrentPurse();
    // Writes the purse record from the statics and saves the store.
    static void SavePurse();
    // The hangar of the loaded main scene ("Canvas/ShopMenu"), also while its
    // panel is hidden; null in any other scene.
    static Shop* InScene();

    const platform::Color Blue{0.0f, 0.92549f, 1.0f, 1.0f};
    const platform::Color Green{0.63529f, 0.99216f, 0.36863f, 1.0f};
    const platform::Color Grey{0.8f, 0.8f, 0.8f, 1.0f};

    // The eight levels the component holds itself.
    int currentStateHealth = 0;
    int currentStateArmor = 0;
    int currentStateMainGun = 0;
    int currentStateWingGun = 0;
    int currentStateSideGun = 0;
    int currentStateMagnet = 0;
    int currentStateShield = 0;
    int currentStateDoubleStars = 0;

    ExplanationFlags upgradesStatesInfo{};
    int clickedUpgrade = 0;
    int availablePurchases = 0;

    void Awake() override;

    void SavePlaneState();
    void AnaliticForHangarUpgrades(int levelOfUpgrade, const std::string& nameOfUpgrade);

    // The twelve buy operations, bound to the rows' buttons.
    void UpgradeHealth() { Buy(Upgrade::Health); }
    void UpgradeArmor() { Buy(Upgrade::Armor); }
    void UpgradeMainGun() { Buy(Upgrade::MainGun); }
    void UpgradeWingGun() { Buy(Upgrade::WingGun); }
    void UpgradeSideGun() { Buy(Upgrade::SideGun); }
    void UpgradeMagnet() { Buy(Upgrade::Magnet); }
    void UpgradeShield() { Buy(Upgrade::Shield); }
    void UpgradeDoubleStars() { Buy(Upgrade::DoubleStars); }
    void UpgradeBomb() { Buy(Upgrade::Bomb); }
    void UpgradeTesla() { Buy(Upgrade::Tesla); }
    void UpgradeLaser() { Buy(Upgrade::Laser); }
    void UpgradeBlades() { Buy(Upgrade::Blades); }

    void SetClickedUpgrade(int number);
    void ShowExplanationPopUp();
    void HideExplanationPopUp();
    void BuyFromInfoScreen();
    void DeactivateUpgradeButton() {}

    void SetColorStateShop();
    int ShopNotification();

    // The twelve levels as the upgrade record holds them.
    UpgradeLevels CurrentLevels() const;
    int LevelOf(Upgrade upgrade) const;

    static void Methods(platform::MethodTable<Shop>& table);

private:
    // What the hangar keeps of one row once it has found it.
    struct RowObjects {
        platform::Ref<platform::Text> price;
        platform::Ref<platform::GameObject> pips;
        platform::Ref<platform::Image> buttonImage;
        platform::Ref<platform::Image> buyPlus;
        platform::Ref<platform::Image> namePlate;
        platform::Ref<platform::Button> button;
    };

    int& Level(Upgrade upgrade);
    void Buy(Upgrade upgrade);
    void OpenExplanation(Upgrade upgrade);
    void NotEnoughStars();
    void PlayExplanation(bool forwards);

    void LoadProfile();
    void LoadExplanationFlags();
    void StoreExplanationFlags();
    void HideExplanationMarker(int index);
    void FindRows();
    void ShowStars();
    void ShowRowPrice(Upgrade upgrade);
    void ShowPip(Upgrade upgrade, int pip);
    void FindPlane();
    void ShowLook();

    platform::Ref<platform::Animation> explanationPopUp_;
    platform::Ref<platform::Text> title_;
    platform::Ref<platform::Text> description_;
    platform::Ref<platform::Text> priceText_;
    platform::Ref<platform::Image> explanationImage_;
    platform::Ref<platform::Text> starsText_;
    std::array<RowObjects, kUpgradeCount> rows_{};
    platform::Ref<platform::Image> MainGun;
    platform::Ref<platform::Image> WingGun;
    platform::Ref<platform::Image> SideGun;
    // The plane's three armor looks, the gun images' own sprites and the
    // three reference sprites, as the scene loaded them.
    std::array<platform::Ref<platform::GameObject>, 3> armorLooks_{};
    std::array<std::string, 3> sceneGunSprites_{};
    std::array<std::string, 3> referenceSprites_{};
    PlaneLook look_{};
};

}  // namespace gw
