/*
 * Pins down the shop's rules without a scene: prices, the place of each level in the saved record,
 * what a balance can pay, the explanation flags and texts, and how the plane looks at a level. The
 * tables are written out again here, so a price has to be changed in both places on purpose. The
 * upgrade rows tie the rules together: a row holds its price table and a pointer to its level
 * inside UpgradeLevels, and the tests set levels through that pointer. Levels run from 0 to 10,
 * and entry n of a table is the price of going from level n to n + 1.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "core/profile/SaveStrings.h"
#include "meta/Shop.h"
#include "meta/ShopRules.h"
#include "tests/TableCheck.h"

namespace {

using gw::Upgrade;
using gw::UpgradeLevels;

// Ten entries cover the ten steps: healthPrice starts with 200 for level 1 and ends with 7000 for
// level 10.
TEST(ShopRules, PriceTablesEntryByEntry) {
    using Row = std::array<int, 10>;
    gwtest::ExpectTable("healthPrice", gw::Shop::healthPrice, Row{200, 350, 700, 1100, 1600, 2200, 3000, 3900, 5200, 7000});
    gwtest::ExpectTable("armorPrice", gw::Shop::armorPrice, Row{200, 300, 600, 1000, 1500, 2000, 2700, 3500, 5000, 6500});
    gwtest::ExpectTable("mainGunPrice", gw::Shop::mainGunPrice, Row{200, 400, 800, 1400, 2100, 2900, 4000, 5100, 6300, 8000});
    gwtest::ExpectTable("wingGunPrice", gw::Shop::wingGunPrice, Row{200, 400, 700, 1300, 2000, 2800, 3800, 4900, 6100, 7700});
    gwtest::ExpectTable("sideGunPrice", gw::Shop::sideGunPrice, Row{200, 350, 600, 900, 1200, 1600, 2000, 2500, 3200, 4000});
    // Magnet, shield and double stars cost the same at each level.
    const Row powerUps{150, 300, 450, 700, 1000, 1300, 1600, 1900, 2200, 2500};
    gwtest::ExpectTable("magnetPrice", gw::Shop::magnetPrice, powerUps);
    gwtest::ExpectTable("shieldPrice", gw::Shop::shieldPrice, powerUps);
    gwtest::ExpectTable("doubleStarsPrice", gw::Shop::doubleStarsPrice, powerUps);
    gwtest::ExpectTable("bombPrice", gw::Shop::bombPrice, Row{600, 800, 1000, 1300, 1700, 2200, 2700, 3400, 4500, 6000});
    const Row teslaLaser{500, 750, 900, 1200, 1500, 2000, 2500, 3100, 3800, 5000};
    gwtest::ExpectTable("teslaPrice", gw::Shop::teslaPrice, teslaLaser);
    gwtest::ExpectTable("laserPrice", gw::Shop::laserPrice, teslaLaser);
    gwtest::ExpectTable("bladesPrice", gw::Shop::bladesPrice, Row{400, 600, 800, 1100, 1400, 1800, 2300, 2800, 3300, 4000});
}

// Goes through the twelve rows by index. A row in the wrong place fails here, as does one that
// points at another upgrade's level.
TEST(ShopRules, EachRowBuysFromItsOwnTableAndStoresItsLevelInItsRecordField) {
    // What one row should hold, with the place where its level is expected in the encoded record.
    struct Expected {
        const char* operation;
        const char* rowName;
        const char* mirrorKey;
        int recordField;  // 1-based position in "Sarma"
        const gw::PriceTable* prices;
        // False for Health alone, which has no explanation text either.
        bool explained;
    };
    // Listed in the order of the rows, which is not the order of the record: Bomb is the ninth row
    // but field 12, and Laser the eleventh row but field 9.
    const std::array<Expected, 12> expected{{
        {"UpgradeHealth", "Health", "HealthLvl", 1, &gw::Shop::healthPrice, false},
        {"UpgradeArmor", "Armor", "ArmorLvl", 2, &gw::Shop::armorPrice, true},
        {"UpgradeMainGun", "MainGun", "MainGunLvl", 3, &gw::Shop::mainGunPrice, true},
        {"UpgradeWingGun", "WingGun", "WingGunLvl", 4, &gw::Shop::wingGunPrice, true},
        {"UpgradeSideGun", "SideGun", "SideGunLvl", 5, &gw::Shop::sideGunPrice, true},
        {"UpgradeMagnet", "Magnet", "MagnetLvl", 6, &gw::Shop::magnetPrice, true},
        {"UpgradeShield", "Shield", "ShieldLvl", 7, &gw::Shop::shieldPrice, true},
        {"UpgradeDoubleStars", "DoubleStars", "DoubleStarsLvl", 8, &gw::Shop::doubleStarsPrice, true},
        {"UpgradeBomb", "Bomb", "BombLvl", 12, &gw::Shop::bombPrice, true},
        {"UpgradeTesla", "Tesla", "TeslaLvl", 10, &gw::Shop::teslaPrice, true},
        {"UpgradeLaser", "Laser", "LaserLvl", 9, &gw::Shop::laserPrice, true},
        {"UpgradeBlades", "Blades", "BladesLvl", 11, &gw::Shop::bladesPrice, true},
    }};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const gw::UpgradeRow& row = gw::kUpgradeRows[i];
        SCOPED_TRACE(row.rowName);
        EXPECT_STREQ(row.operation, expected[i].operation);
        EXPECT_STREQ(row.rowName, expected[i].rowName);
        EXPECT_STREQ(row.mirrorKey, expected[i].mirrorKey);
        // Compares the prices themselves, not the addresses of the tables.
        EXPECT_EQ(*row.prices, *expected[i].prices);
        EXPECT_EQ(row.explained, expected[i].explained);
        // Level 1 of this upgrade alone: its field of the record moves, no other.
        UpgradeLevels levels;
        // The row's member pointer picks the level to set, the same way for whichever upgrade is
        // at hand.
        levels.*row.recordLevel = 1;
        const std::string withOne = gw::EncodeUpgradeLevels(levels);
        const std::string none = gw::EncodeUpgradeLevels({});
        std::vector<std::size_t> differing;
        // Counted from 1, to match recordField.
        std::size_t field = 1;
        // Walks both strings field by field. Each has its own offset, since a changed field may
        // differ in length from its counterpart.
        for (std::size_t a = 0, b = 0; a < withOne.size() && b < none.size(); ++field) {
            const std::size_t endA = withOne.find('#', a);
            const std::size_t endB = none.find('#', b);
            // For a last field without a separator the length comes out huge, and substr cuts it
            // at the end of the string.
            if (withOne.substr(a, endA - a) != none.substr(b, endB - b)) differing.push_back(field);
            // Has to come before the offsets move on: npos + 1 wraps to 0 and would start the walk
            // again from the beginning.
            if (endA == std::string::npos || endB == std::string::npos) break;
            a = endA + 1;
            b = endB + 1;
        }
        // A list with one element, so a level written to the wrong field fails and so does one
        // that spills into a second field.
        EXPECT_EQ(differing, std::vector<std::size_t>{static_cast<std::size_t>(expected[i].recordField)});
    }
}

TEST(ShopRules, NextPriceAndAffordability) {
    const gw::UpgradeRow& health = gw::RowOf(Upgrade::Health);
    // The level is the one already owned: at 0 the next step costs 200, at 9 it costs 7000.
    EXPECT_EQ(gw::NextPrice(health, 0), 200);
    EXPECT_EQ(gw::NextPrice(health, 9), 7000);
    // Level 10 is full and -1 is no level; neither has a price, which differs from a price of 0.
    EXPECT_EQ(gw::NextPrice(health, 10), std::nullopt);
    EXPECT_EQ(gw::NextPrice(health, -1), std::nullopt);
    // A balance equal to the price is enough; one star less is not.
    EXPECT_TRUE(gw::Affordable(health, 9, 7000));
    EXPECT_FALSE(gw::Affordable(health, 9, 6999));
    // Without a next price, no balance pays, however large.
    EXPECT_FALSE(gw::Affordable(health, 10, INT_MAX));
    // Twelve rows, so 11 is the last valid index; outside the range the result is null.
    EXPECT_EQ(gw::RowAt(12), nullptr);
    EXPECT_EQ(gw::RowAt(-1), nullptr);
}

// A balance with a set of levels, and the number of upgrades it should be able to pay.
struct BadgeCase {
    const char* name;
    UpgradeLevels levels;
    int stars;
    int count;
};

// Each upgrade is held against the whole balance on its own; the prices are not added up. So 150
// stars count three power-ups, although buying them together would take 450.
TEST(ShopRules, BadgeCountsTheUpgradesTheBalancePays) {
    UpgradeLevels full;
    for (const gw::UpgradeRow& row : gw::kUpgradeRows) full.*row.recordLevel = 10;
    UpgradeLevels magnetFull;
    magnetFull.magnetLvl = 10;
    // At level 0 the first prices decide: 150 for three power-ups, 200 for health, armor and the
    // three guns, then 400 for blades, 500 for tesla and laser and 600 for the bomb. Hence 3, 8
    // and 12.
    const std::vector<BadgeCase> cases{
        {"nothing with no stars", {}, 0, 0},
        {"the three power-ups for 150", {}, 150, 3},
        {"all but bomb, tesla, laser and blades for 200", {}, 200, 8},
        {"everything for 600", {}, 600, 12},
        {"a full row never counts", magnetFull, 150, 2},
        {"full rows whatever the balance", full, INT_MAX, 0},
    };
    for (const BadgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gw::AffordableCount(c.levels, c.stars), c.count);
    }
}

// A stored flag string and the indices, counted from 0, that should come out set.
struct FlagsCase {
    const char* name;
    std::string stored;
    std::vector<int> set;  // indices read as "1"
};

// Decoding has to cope with any of these strings and still give twelve flags; encoding writes
// twelve fields with a separator after the last.
TEST(ShopRules, ExplanationFlagsAlwaysReadTwelve) {
    // A field is set only if it is exactly "1". In the fourth case "x", "2", "yes" and " 1" with
    // its space all read as 0, which leaves indices 1 and 5.
    const std::vector<FlagsCase> cases{
        {"as written", "0#1#0#0#0#1#0#0#0#0#0#1#", {1, 5, 11}},
        {"no trailing separator", "0#0#0#0#0#0#0#0#1#0#0#1", {8, 11}},
        {"short: the rest read 0", "0#1#1", {1, 2}},
        {"odd fields read 0", "x#1#2#yes# 1#1#", {1, 5}},
        {"later fields ignored", "0#0#0#0#0#0#0#0#0#0#0#0#1#1#", {}},
        {"empty", "", {}},
    };
    for (const FlagsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const gw::ExplanationFlags flags = gw::DecodeExplanationFlags(c.stored);
        std::vector<int> set;
        for (std::size_t i = 0; i < flags.size(); ++i) {
            if (flags[i]) set.push_back(static_cast<int>(i));
        }
        EXPECT_EQ(set, c.set);
    }
    gw::ExplanationFlags flags{};
    EXPECT_EQ(gw::EncodeExplanationFlags(flags), "0#0#0#0#0#0#0#0#0#0#0#0#");
    flags[5] = true;
    EXPECT_EQ(gw::EncodeExplanationFlags(flags), "0#0#0#0#0#1#0#0#0#0#0#0#");
    // Reading back what was written gives the same flags, so saving again changes nothing.
    EXPECT_EQ(gw::DecodeExplanationFlags(gw::EncodeExplanationFlags(flags)), flags);
}

TEST(ShopRules, HighScoreMirrorIsFiveTimesTheStarsPlusMagnetTimesShieldAndSaturates) {
    EXPECT_EQ(gw::HighScoreMirror(0, 0, 0), 0);
    // 5 * 100 + 3 * 4 = 512: the product of the two levels is added after the stars are
    // multiplied.
    EXPECT_EQ(gw::HighScoreMirror(100, 3, 4), 512);
    // The smallest balance that overflows: 429496730 * 5 is 2147483650, three above the largest
    // int.
    EXPECT_EQ(gw::HighScoreMirror(INT_MAX / 5 + 1, 0, 0), INT_MAX);
    EXPECT_EQ(gw::HighScoreMirror(INT_MAX, 10, 10), INT_MAX);
    // The lower end is held as well.
    EXPECT_EQ(gw::HighScoreMirror(INT_MIN, 0, 0), INT_MIN);
}

// Index 0 has no explanation and 12 is past the last row; a missing explanation gives a null entry
// but an empty description. Paragraphs are joined by a blank line.
TEST(ShopRules, ExplanationTextsJoinTheirParagraphsAndColourTheActivationNote) {
    EXPECT_EQ(gw::ExplanationOf(0), nullptr);
    EXPECT_EQ(gw::ExplanationOf(12), nullptr);
    EXPECT_EQ(gw::ExplanationDescription(0), "");
    EXPECT_STREQ(gw::ExplanationOf(1)->title, "Armor");
    EXPECT_EQ(gw::ExplanationDescription(1),
              "Plane body protection.\n\nUpgrade to increase endurance (resistance against attack).");
    EXPECT_EQ(gw::ExplanationDescription(4), "Two additional side guns.\n\nUpgrade to increase damage and fire rate.");
    EXPECT_EQ(gw::ExplanationDescription(5),
              "<color=#0000ff>Automatic activation when collected</color>\n\n"
              "Attracts stars when collected, but has a short duration.\n\nUpgrade to extend duration.");
    EXPECT_EQ(gw::ExplanationDescription(11),
              "<color=#0000ff>Manual activation</color>\n\n"
              "Unlock Blades super weapon which circles around plane and provides additional damage.\n\n"
              "Upgrade to increase damage.");
    // Checks the pattern over all the texts: the coloured activation note starts at index 5, the
    // magnet, and the body and gun upgrades before it have none.
    for (int index = 1; index <= 11; ++index) {
        SCOPED_TRACE(index);
        const bool blue = gw::ExplanationDescription(index).starts_with("<color=#0000ff>");
        EXPECT_EQ(blue, index >= 5);
        // The picture is named after the row and not the title: index 7 ends in "DoubleStars",
        // while its title has a space.
        EXPECT_EQ(std::string(gw::ExplanationOf(index)->picture),
                  std::string("ReferenceImageExplanation") + gw::RowAt(index)->rowName);
    }
    EXPECT_STREQ(gw::ExplanationOf(7)->title, "Double Stars");
}

// A plane reloaded at any level looks as it did right after its last purchase.
TEST(ShopRules, WakeAndPurchaseLooksAgreeAtEveryLevel) {
    // These four upgrades are the ones with a part of their own in the look.
    for (Upgrade upgrade : {Upgrade::Armor, Upgrade::MainGun, Upgrade::WingGun, Upgrade::SideGun}) {
        const gw::UpgradeRow& row = gw::RowOf(upgrade);
        SCOPED_TRACE(row.rowName);
        // Starts from the look of a new plane and is carried through the loop, so purchases pile
        // up as they would in play.
        gw::PlaneLook bought = gw::LookAtWake({});
        for (int level = 1; level <= 10; ++level) {
            SCOPED_TRACE(level);
            gw::ApplyPurchaseLook(bought, upgrade, level);
            // Made anew for each level with the other upgrades at 0, as in the bought look.
            UpgradeLevels levels;
            levels.*row.recordLevel = level;
            // The whole look is compared, so a purchase that also altered another part would fail.
            EXPECT_EQ(bought, gw::LookAtWake(levels));
        }
    }
}

TEST(ShopRules, LooksByLevel) {
    const gw::PlaneLook fresh = gw::LookAtWake({});
    // Exactly one armor picture is on: the first for a new plane, the third at level 8.
    EXPECT_EQ(fresh.armor, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(fresh.mainGun, (gw::GunLook{true, gw::GunSprite::Scene, 1.0f}));
    EXPECT_FALSE(fresh.wingGun.imageOn);
    EXPECT_FALSE(fresh.sideGun.imageOn);

    // The guns do not share a scale or a pace: at level 8 the main gun is enlarged to 1.3 while
    // the wing gun stays at 1.0, and the side gun has its last sprite from level 1.
    const gw::PlaneLook top = gw::LookAtWake({.armorLvl = 8, .mainGunLvl = 8, .wingGunLvl = 8, .sideGunLvl = 1});
    EXPECT_EQ(top.armor, (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(top.mainGun, (gw::GunLook{true, gw::GunSprite::Reference3, 1.3f}));
    EXPECT_EQ(top.wingGun, (gw::GunLook{true, gw::GunSprite::Reference3, 1.0f}));
    EXPECT_EQ(top.sideGun, (gw::GunLook{true, gw::GunSprite::Reference3, 1.0f}));

    gw::PlaneLook look;
    // The result names the particles that go with the purchase, or is null if there are none:
    // armor gives them at level 4 but not at 5, and the magnet changes no look at all.
    EXPECT_STREQ(gw::ApplyPurchaseLook(look, Upgrade::Armor, 4), "ArmorParticles");
    EXPECT_EQ(gw::ApplyPurchaseLook(look, Upgrade::Armor, 5), nullptr);
    EXPECT_EQ(gw::ApplyPurchaseLook(look, Upgrade::Magnet, 1), nullptr);
    EXPECT_STREQ(gw::ApplyPurchaseLook(look, Upgrade::SideGun, 1), "SideGunParticles");
}

}  // namespace
