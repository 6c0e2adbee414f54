/*
 * Exercises the hangar shop in the main scene: what waking does with the stored records,
 * purchases, explanation pop-ups, the plane's looks and the scroll buttons. A typical test writes
 * levels and a purse with Store, calls Start, opens the hangar, presses a row's button and
 * compares the static balance, the Shop component, the objects on screen and the stored records.
 * Records must be stored before Start, because waking reads them. While its flag in
 * upgradesStatesInfo is unset, a row with a pop-up opens that instead of buying, which is why
 * several tests set all the flags first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/screens/MenuManager.h"
#include "meta/ScrollShop.h"
#include "meta/ShopNotificationClass.h"
#include "meta/ShopRules.h"
#include "platform/Animation.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/Preferences.h"
#include "platform/Scrollbar.h"
#include "tests/meta/MainSceneFixture.h"

namespace {

using gw::MenuManager;
using gw::Shop;
using gw::UpgradeLevels;

class HangarTest : public gwtest::MainSceneTest {
protected:
    std::string PriceOf(const char* row) { return TextOf(Row(row) + "/HeaderAndScaleHolder/Price"); }
    // Counts the pips by their own active flags, so it also works before the hangar has been
    // opened.
    int PipsShown(const char* row) {
        platform::Transform& pips = Object(Row(row) + "/HeaderAndScaleHolder/State").transform();
        int shown = 0;
        for (int i = 0; i < pips.childCount(); ++i) shown += pips.GetChild(i).gameObject().activeSelf() ? 1 : 0;
        return shown;
    }
    bool MarkerShown(const char* row) { return Object(Row(row) + "/UpgradeNameHolder/ExplanationMark").activeSelf(); }
    // One component gives access to both things the tests look at: the pop-up's position, through
    // its transform, and the speed of its clip.
    platform::Animation& PopUp() {
        return *Object("ShopMenu/ExplanationPopUp/AnimationHolder").GetComponent<platform::Animation>();
    }
    std::string PopUpText(const char* name) { return TextOf(std::string("ShopMenu/ExplanationPopUp/AnimationHolder/") + name); }
    // A refused purchase is recognised by this animator state on the shop's header.
    bool Reacted() { return AnimatorIn("ShopMenu/HeaderShop/AnimationHolder", Shop::kNotEnoughStarsState); }
    // Decoded from the preferences and not taken from the Shop component, so that the two can be
    // compared.
    std::optional<UpgradeLevels> StoredLevels() { return gw::ReadUpgradeRecord(h().prefs()); }
    std::optional<gw::Purse> StoredPurse() { return gw::ReadPurseRecord(h().prefs()); }
};

// ---------------------------------------------------------------- wake

TEST_F(HangarTest, AFreshStoresFirstWakeWritesTheNewGameProfileAndSavesIt) {
    // The process id in the name keeps test processes that run at the same time from sharing a
    // file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("gw-hangar-" + std::to_string(::getpid()) + ".json");
    // A file left behind by an aborted run with the same id would make the store no longer fresh.
    std::filesystem::remove(file);
    {
        // The fixture's own harness is destroyed before the next one is built, so the two engines
        // do not exist at the same time.
        harness_.reset();
        platform::Harness withFile(platform::EngineConfig{.preferencesFile = file});
        content::RegisterMainScene(withFile.engine());
        ASSERT_TRUE(withFile.LoadScene("MainScene"));

        // A second store opened on the same file sees what has reached the disk, not what the
        // running game holds in memory.
        platform::Preferences saved(file);
        EXPECT_EQ(gw::ReadUpgradeRecord(saved), UpgradeLevels{});
        EXPECT_EQ(gw::ReadPurseRecord(saved), gw::Purse{});
        for (const gw::UpgradeRow& row : gw::kUpgradeRows) {
            EXPECT_TRUE(saved.HasKey(row.mirrorKey)) << row.mirrorKey;
            EXPECT_EQ(saved.GetInt(row.mirrorKey, -1), 0) << row.mirrorKey;
        }
        // The expected value is 0, so the default of -1 makes a missing key fail.
        EXPECT_EQ(saved.GetInt("Stars", -1), 0);
        EXPECT_EQ(saved.GetInt("HighScore", -1), 0);
        EXPECT_EQ(saved.GetInt(MenuManager::kTutorialCompletedKey), 1);
        // The flags wait for the store's next save.
        EXPECT_EQ(withFile.prefs().GetString("UpgradesStatesInfo"), "0#0#0#0#0#0#0#0#0#0#0#0#");
        EXPECT_EQ(gw::ShopNotificationClass::numberNotification, 0);
    }
    std::filesystem::remove(file);
}

TEST_F(HangarTest, TutorialCompletedIsMarkedOnlyWhenAbsent) {
    // Waking would write 1 if the key were absent, so a 2 shows whether an existing value is
    // overwritten.
    h().prefs().SetInt(MenuManager::kTutorialCompletedKey, 2);
    Start();
    EXPECT_EQ(h().prefs().GetInt(MenuManager::kTutorialCompletedKey), 2);
}

TEST_F(HangarTest, WakeTurnsForcedOffSoundBackOnAndPlaysTheMenuMusic) {
    // The two variables together describe a forced silence, and waking has to lift both.
    gw::SoundManager::soundOn = 0;
    gw::SoundManager::forceTurnOff = true;
    Start();
    EXPECT_EQ(gw::SoundManager::soundOn, 1);
    EXPECT_FALSE(gw::SoundManager::forceTurnOff);
    EXPECT_TRUE(Playing(Sounds().menuMusic));
}

struct RecordCase {
    const char* name;
    // Raw record text. An empty optional leaves the key absent, which is a different case from
    // damaged text.
    std::optional<std::string> sarma;
    std::optional<std::string> uzengije;
    // Expected after waking, in the Shop and in the store alike.
    UpgradeLevels levels;
    gw::Purse purse;
};

TEST_F(HangarTest, RecordsAreReadAsTheRunReadsThemAndRepairedOnes) {
    const UpgradeLevels some{.healthLvl = 3, .laserLvl = 4, .bombLvl = 2};
    const gw::Purse purse{.stars = 1234, .highScore = 900, .laser = 1, .tesla = 2, .blades = 3, .bomb = 4};
    // The two records fail independently: a bad one is replaced by new-game values while the other
    // is kept. A single level out of range, such as armor at 11, discards the whole upgrade
    // record; it is not cut down to 10.
    const std::vector<RecordCase> cases{
        {"both good", gw::EncodeUpgradeLevels(some), gw::EncodePurse(purse), some, purse},
        {"no upgrade record: new levels, the purse kept", std::nullopt, gw::EncodePurse(purse), {}, purse},
        {"a bad upgrade record: new levels, the purse kept", std::string("1#2#x"), gw::EncodePurse(purse), {}, purse},
        {"a level out of range: new levels", gw::EncodeUpgradeLevels({.armorLvl = 11}), gw::EncodePurse(purse), {},
         purse},
        {"a bad purse: the new-game purse", gw::EncodeUpgradeLevels(some), std::string("7#7"), some, {}},
        {"no purse: the new-game purse", gw::EncodeUpgradeLevels(some), std::nullopt, some, {}},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Waking repairs the stored records, so each row needs a store without the previous row's
        // results.
        Fresh();
        if (c.sarma) h().prefs().SetString(gw::kUpgradeRecordKey, *c.sarma);
        if (c.uzengije) h().prefs().SetString(gw::kPurseRecordKey, *c.uzengije);

        Start();

        EXPECT_EQ(Hangar().CurrentLevels(), c.levels);
        EXPECT_EQ(Shop::CurrentPurse(), c.purse);
        // What is stored is what the hangar shows.
        EXPECT_EQ(StoredLevels(), c.levels);
        EXPECT_EQ(StoredPurse(), c.purse);
    }
}

TEST_F(HangarTest, TheLaserIsFieldNineAndTheBombFieldTwelveOfTheRecord) {
    Store({}, {.stars = 5000});
    Start();
    OpenHangar();
    // Past their pop-ups.
    Hangar().upgradesStatesInfo.fill(true);
    // One laser against two bombs: the different counts would reveal swapped fields.
    Buy("Laser");
    Buy("Bomb");
    Buy("Bomb");
    const std::string record = h().prefs().GetString(gw::kUpgradeRecordKey);
    std::vector<int> fields;
    // Splits the record at each '#'. At the last field find returns npos, so the length given to
    // substr reaches past the end and simply takes the rest of the text, after which the loop
    // breaks.
    for (std::size_t start = 0; start <= record.size();) {
        const std::size_t end = record.find('#', start);
        fields.push_back(std::stoi(record.substr(start, end - start)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    ASSERT_EQ(fields.size(), 12u);
    // A stored field is the level plus an addend that depends on its position, so the addend is
    // taken off first. Indices 8 and 11 are the ninth and twelfth fields.
    EXPECT_EQ(fields[8] - gw::save_addends::kLevel[8], 1);
    EXPECT_EQ(fields[11] - gw::save_addends::kLevel[11], 2);
    // The mirror keys hold the bare level, without an addend.
    EXPECT_EQ(h().prefs().GetInt("LaserLvl"), 1);
    EXPECT_EQ(h().prefs().GetInt("BombLvl"), 2);
}

TEST_F(HangarTest, WakeShowsPricesPipsColoursMarkersAndTheBadge) {
    // Flags 1 and 11 are set, which hides the markers of armor and blades. The flags have an order
    // of their own: index 11 is the blades here but the bomb in the upgrade record.
    h().prefs().SetString("UpgradesStatesInfo", "0#1#0#0#0#0#0#0#0#0#0#1#");
    Store({.healthLvl = 10, .armorLvl = 3, .magnetLvl = 2}, {.stars = 200});
    Start();

    EXPECT_EQ(PriceOf("Health"), "FULL");
    EXPECT_FALSE(Object(RowButton("Health")).GetComponent<platform::Button>()->interactable);
    // The price shown is that of the next level: armor at 3 asks 1000, and magnet at 2 asks 450.
    EXPECT_EQ(PriceOf("Armor"), "1000");
    EXPECT_EQ(PriceOf("Magnet"), "450");
    EXPECT_EQ(PriceOf("Bomb"), "600");
    EXPECT_EQ(PipsShown("Health"), 10);
    EXPECT_EQ(PipsShown("Armor"), 3);
    EXPECT_EQ(PipsShown("Bomb"), 0);
    EXPECT_FALSE(MarkerShown("Armor"));
    EXPECT_FALSE(MarkerShown("Blades"));
    EXPECT_TRUE(MarkerShown("MainGun"));
    EXPECT_EQ(TextOf("ShopMenu/HeaderShop/AnimationHolder/StarsNumber/StarsNumberShopText"), "200");

    const Shop& shop = Hangar();
    // Pairs the colour of a row's button with that of its name strip, so one comparison covers
    // both.
    auto colours = [&](const char* row) {
        return std::pair{Object(RowButton(row)).GetComponent<platform::Image>()->color,
                         Object(Row(row) + "/UpgradeNameHolder").GetComponent<platform::Image>()->color};
    };
    // Full health stays grey; 200 pays the shield but not the bomb.
    EXPECT_EQ(colours("Health"), (std::pair{shop.Grey, platform::Color::white()}));
    EXPECT_EQ(colours("Shield"), (std::pair{shop.Green, shop.Blue}));
    EXPECT_EQ(colours("Bomb"), (std::pair{shop.Grey, platform::Color::white()}));
    EXPECT_EQ(Object(RowButton("Shield") + "/BuyPlus").GetComponent<platform::Image>()->color, shop.Green);
    // The three guns, the shield and double stars; health is full, armor
    // (1000), magnet (450) and the four super weapons too dear.
    EXPECT_EQ(gw::ShopNotificationClass::numberNotification, 5);
    EXPECT_EQ(TextOf("MainMenu/ButtonShop/AnimationHolder/Badge/AvailablePurchases"), "5");
}

TEST_F(HangarTest, PlaneLooksAtWakeFollowTheLevels) {
    Store({.armorLvl = 8, .mainGunLvl = 8, .wingGunLvl = 0, .sideGunLvl = 1}, {});
    Start();
    // At armor level 8 the first two armor objects are off and the child at index 2, the third, is
    // on.
    EXPECT_FALSE(Object("ShopMenu/PlaneHolder/TovikPlane/TovikPlaneArmorLvl1").activeSelf());
    EXPECT_FALSE(Object("ShopMenu/PlaneHolder/TovikPlane/TovikPlaneArmorLvl2").activeSelf());
    EXPECT_TRUE(Object("ShopMenu/PlaneHolder/TovikPlane").transform().GetChild(2).gameObject().activeSelf());
    platform::GameObject& mainGun = Object("ShopMenu/PlaneHolder/MainGun");
    EXPECT_EQ(mainGun.GetComponent<platform::Image>()->sprite, "HangarGun3");
    EXPECT_FLOAT_EQ(mainGun.transform().localScale().x, 1.3f);
    // A gun at level 0 is hidden by disabling its image; the object itself can still be found.
    EXPECT_FALSE(Object("ShopMenu/PlaneHolder/WingGun").GetComponent<platform::Image>()->enabled());
    // The sprite does not follow from the level alone: at level 1 the side gun shows HangarGun3,
    // while the wing gun shows HangarGun1.
    EXPECT_EQ(Object("ShopMenu/PlaneHolder/SideGun").GetComponent<platform::Image>()->sprite, "HangarGun3");
}

// ---------------------------------------------------------------- purchases

TEST_F(HangarTest, ABalanceEqualToThePriceBuysAndLeavesNothing) {
    // Exactly the first health price, so the comparison with the balance has to allow equality.
    // The row then asks 350 for the second level, and the empty purse brings the badge to 0.
    Store({}, {.stars = 200});
    Start();
    OpenHangar();
    Buy("Health");
    EXPECT_EQ(Shop::stars, 0);
    EXPECT_EQ(Hangar().currentStateHealth, 1);
    EXPECT_EQ(PriceOf("Health"), "350");
    EXPECT_EQ(PipsShown("Health"), 1);
    EXPECT_TRUE(Playing(Sounds().upgradePlane));
    EXPECT_EQ(StoredPurse()->stars, 0);
    EXPECT_EQ(StoredLevels()->healthLvl, 1);
    EXPECT_EQ(gw::ShopNotificationClass::numberNotification, 0);
}

TEST_F(HangarTest, HealthFromNineToTenShowsFullAndSwitchesItsButtonOff) {
    // 7000 is the whole price of the tenth level, so the purchase leaves 0.
    Store({.healthLvl = 9}, {.stars = 7000});
    Start();
    OpenHangar();
    Buy("Health");
    EXPECT_EQ(Hangar().currentStateHealth, 10);
    EXPECT_EQ(Shop::stars, 0);
    EXPECT_EQ(PriceOf("Health"), "FULL");
    EXPECT_FALSE(Object(RowButton("Health")).GetComponent<platform::Button>()->interactable);
    EXPECT_EQ(PipsShown("Health"), 10);
    // A call that still reaches it: the reaction, nothing bought.
    Shop::stars = 100000;
    // Called directly, because the button is switched off. With 100000 stars, the full level is
    // the only reason left for the refusal.
    Hangar().UpgradeHealth();
    EXPECT_EQ(Shop::stars, 100000);
    EXPECT_TRUE(Reacted());
}

TEST_F(HangarTest, TheMagnetIsBoughtFromItsPopUpFirstThenAtOnce) {
    Store({}, {.stars = 150});
    Start();
    OpenHangar();

    // The balance would pay the 150, but the magnet's flag is still unset, so the press opens the
    // pop-up and spends nothing.
    Buy("Magnet");
    EXPECT_EQ(MenuManager::popupType, gw::MenuPopup::Explanation);
    EXPECT_EQ(Shop::stars, 150);
    EXPECT_EQ(Hangar().clickedUpgrade, 5);
    EXPECT_EQ(PopUpText("UpgradeTitleText"), "Magnet");
    EXPECT_EQ(PopUpText("UpgradePriceText"), "150");
    EXPECT_EQ(PopUpText("UpgradeDescriptionText"), gw::ExplanationDescription(5));
    EXPECT_EQ(Object("ShopMenu/ExplanationPopUp/AnimationHolder/ExplanationImage").GetComponent<platform::Image>()->sprite,
              "HangarExplanationMagnet");
    // Half a second is enough for the opening clip to end, with the pop-up resting at height 0.
    h().Run(0.5f);
    EXPECT_FLOAT_EQ(PopUp().transform().localPosition().y, 0.0f);

    Click("ShopMenu/ExplanationPopUp/AnimationHolder/ButtonBuy");
    EXPECT_EQ(Shop::stars, 0);
    EXPECT_EQ(Hangar().currentStateMagnet, 1);
    // The purchase from the pop-up sets the flag, and index 5 is the sixth field of the stored
    // string. From here on the row buys directly.
    EXPECT_TRUE(Hangar().upgradesStatesInfo[5]);
    EXPECT_EQ(h().prefs().GetString("UpgradesStatesInfo"), "0#0#0#0#0#1#0#0#0#0#0#0#");
    EXPECT_FALSE(MarkerShown("Magnet"));
    EXPECT_EQ(MenuManager::popupType, gw::MenuPopup::OtherPanel);
    // Closing plays the opening clip backwards, which takes the pop-up back down, past -1000.
    EXPECT_LT(PopUp()[Shop::kExplanationClip].speed, 0.0f);
    h().Run(0.5f);
    EXPECT_LT(PopUp().transform().localPosition().y, -1000.0f);

    // Exactly the second magnet price. With the flag set, the press buys at once and popupType
    // stays at OtherPanel.
    Shop::stars = 300;
    Buy("Magnet");
    EXPECT_EQ(Hangar().currentStateMagnet, 2);
    EXPECT_EQ(Shop::stars, 0);
    EXPECT_EQ(MenuManager::popupType, gw::MenuPopup::OtherPanel);
}

TEST_F(HangarTest, TheBombsPopUpCannotBuyWithTooFewStars) {
    Store({}, {.stars = 100});
    Start();
    OpenHangar();

    Buy("Bomb");
    EXPECT_EQ(PopUpText("UpgradePriceText"), "600");
    // The refusal leaves the pop-up open and the flag unset, so after closing it the same row
    // opens the pop-up again instead of buying.
    Click("ShopMenu/ExplanationPopUp/AnimationHolder/ButtonBuy");
    EXPECT_TRUE(Reacted());
    EXPECT_TRUE(Playing(Sounds().notEnoughStars));
    EXPECT_EQ(MenuManager::popupType, gw::MenuPopup::Explanation);
    EXPECT_FALSE(Hangar().upgradesStatesInfo[8]);
    EXPECT_EQ(Shop::stars, 100);

    Click("ShopMenu/ExplanationPopUp/AnimationHolder/ButtonClose");
    EXPECT_EQ(MenuManager::popupType, gw::MenuPopup::OtherPanel);
    Buy("Bomb");
    EXPECT_EQ(MenuManager::popupType, gw::MenuPopup::Explanation);
    EXPECT_EQ(Hangar().currentStateBomb, 0);
}

TEST_F(HangarTest, ThePopUpsBuyButtonGoesByTheTablesPriceNotTheShownText) {
    Store({}, {.stars = 100});
    Start();
    OpenHangar();
    Buy("Magnet");
    // Whatever the text says, 100 does not pay 150.
    Object("ShopMenu/ExplanationPopUp/AnimationHolder/UpgradePriceText").GetComponent<platform::Text>()->text = "50";
    // Goes by clickedUpgrade, which the row press above left at the magnet. If the text decided,
    // 100 stars would cover the 50 and the purchase would go through.
    Hangar().BuyFromInfoScreen();
    EXPECT_EQ(Hangar().currentStateMagnet, 0);
    EXPECT_EQ(Shop::stars, 100);
    EXPECT_TRUE(Reacted());
}

TEST_F(HangarTest, ThePopUpsBuyButtonDoesNothingForAFullOrUnknownUpgrade) {
    Store({.armorLvl = 10}, {.stars = 100000});
    Start();
    OpenHangar();
    // Index 1 is the armor. At level 10 there is no next price, so the pop-up shows FULL.
    Hangar().SetClickedUpgrade(1);
    EXPECT_EQ(PopUpText("UpgradePriceText"), "FULL");
    // 1 is the armor at its full level and 0 is health, which has no pop-up. 12 and -3 lie outside
    // the twelve upgrades, so they have to be turned away before they index anything. The large
    // balance rules out a lack of stars as the reason.
    for (int index : {1, 0, 12, -3}) {
        SCOPED_TRACE(index);
        Hangar().clickedUpgrade = index;
        Hangar().BuyFromInfoScreen();
        EXPECT_EQ(Shop::stars, 100000);
        EXPECT_FALSE(Hangar().upgradesStatesInfo[1]);
        EXPECT_NE(MenuManager::popupType, gw::MenuPopup::Explanation);
    }
    EXPECT_EQ(Hangar().currentStateArmor, 10);
    EXPECT_EQ(Hangar().currentStateHealth, 0);
}

TEST_F(HangarTest, HealthNeverOpensAPopUpAndReactsWhenTooDear) {
    Store({}, {.stars = 50});
    Start();
    OpenHangar();
    // Health's flag is unset here as well, yet the press goes straight to the purchase and its
    // refusal.
    Buy("Health");
    EXPECT_EQ(MenuManager::popupType, gw::MenuPopup::OtherPanel);
    EXPECT_TRUE(Reacted());
    EXPECT_TRUE(Playing(Sounds().notEnoughStars));
    EXPECT_EQ(Shop::stars, 50);
}

TEST_F(HangarTest, MilestonesAreWrittenOnceAndTheHighScoreMirrorFollowsEachPurchase) {
    Store({.magnetLvl = 2, .shieldLvl = 2}, {.stars = 1000});
    Start();
    OpenHangar();
    // With all flags set, no press below stops at a pop-up.
    Hangar().upgradesStatesInfo.fill(true);
    Buy("Armor");  // 200: armor 1
    EXPECT_EQ(h().prefs().GetInt("UpgradeLevel1"), 1);
    // 1000 less 200 leaves 800 stars. Five times that, plus the magnet level times the shield
    // level, is 4004. After the magnet purchase the same sum is 5 * 150 + 3 * 2 = 756.
    EXPECT_EQ(h().prefs().GetInt("HighScore"), 5 * 800 + 2 * 2);
    // 99 differs from the 1 written above, so a second purchase that reaches level 1 would show if
    // it overwrote the milestone.
    h().prefs().SetInt("UpgradeLevel1", 99);  // as an earlier purchase left it
    Buy("WingGun");  // 200: wing gun 1
    EXPECT_EQ(h().prefs().GetInt("UpgradeLevel1"), 99);
    Buy("Magnet");  // 450: magnet 3
    EXPECT_EQ(h().prefs().GetInt("UpgradeLevel3"), 3);
    // Magnet and shield already stood at 2 in the stored record. A milestone is written by a
    // purchase that reaches the level, and the purchases here reach only 1 and 3.
    EXPECT_FALSE(h().prefs().HasKey("UpgradeLevel2"));
    EXPECT_EQ(h().prefs().GetInt("HighScore"), 5 * 150 + 3 * 2);
    EXPECT_EQ(h().prefs().GetInt("Stars"), 150);
}

TEST_F(HangarTest, PurchasedLooksMatchAReload) {
    // The purchases take the main gun from 7 to 8 and the wing gun from 0 to 1, the same levels
    // that are stored for the reload below.
    Store({.mainGunLvl = 7, .wingGunLvl = 0}, {.stars = 100000});
    Start();
    OpenHangar();
    Hangar().upgradesStatesInfo.fill(true);
    Buy("MainGun");
    Buy("WingGun");
    EXPECT_TRUE(Object("ShopMenu/PlaneHolder/MainGunParticles").GetComponent<platform::ParticleSystem>()->isPlaying());
    EXPECT_TRUE(Object("ShopMenu/PlaneHolder/WingGunParticles").GetComponent<platform::ParticleSystem>()->isPlaying());
    auto look = [this] {
        platform::GameObject& main = Object("ShopMenu/PlaneHolder/MainGun");
        platform::Image& wing = *Object("ShopMenu/PlaneHolder/WingGun").GetComponent<platform::Image>();
        // The tuple holds copies and not references, so the result stays valid after Fresh has
        // discarded the scene it came from.
        return std::tuple{main.GetComponent<platform::Image>()->sprite, main.transform().localScale().x, wing.enabled(),
                          wing.sprite};
    };
    const auto bought = look();
    EXPECT_EQ(bought, (std::tuple{std::string("HangarGun3"), 1.3f, true, std::string("HangarGun1")}));

    // The second look comes from waking alone, with no purchase, so both ways of applying a level
    // must give the same picture.
    Fresh();
    Store({.mainGunLvl = 8, .wingGunLvl = 1}, {});
    Start();
    EXPECT_EQ(look(), bought);
}

TEST_F(HangarTest, ScrollButtonsMoveTheBarByAStepWithinItsEnds) {
    Start();
    OpenHangar();
    platform::Scrollbar& bar = *Object("ShopMenu/Scrollbar").GetComponent<platform::Scrollbar>();
    // A click moves the bar by 0.05: up to 0.55, then twice down to 0.45.
    bar.SetValue(0.5f);
    Click("ShopMenu/ButtonScrollUp");
    EXPECT_FLOAT_EQ(bar.value(), 0.55f);
    Click("ShopMenu/ButtonScrollDown");
    Click("ShopMenu/ButtonScrollDown");
    EXPECT_FLOAT_EQ(bar.value(), 0.45f);
    bar.SetValue(1.0f);
    Click("ShopMenu/ButtonScrollUp");
    EXPECT_FLOAT_EQ(bar.value(), 1.0f);
    // A full step down from 0.02 would give -0.03, so the bar must be held at 0, just as it was
    // held at 1 above.
    bar.SetValue(0.02f);
    Click("ShopMenu/ButtonScrollDown");
    EXPECT_FLOAT_EQ(bar.value(), 0.0f);
}

}  // namespace
