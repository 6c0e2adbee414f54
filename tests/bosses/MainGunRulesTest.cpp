/*
 * Pins the constant tables and free functions behind the main guns, the boss dialog and the boss
 * health bar to literal values written out a second time here, so a number changed on one side
 * alone fails a test. The table tests walk both copies by index, which makes row order part of
 * what is checked. Which attack a weapon gives at a level is a parameterised suite fed with weapon
 * names; the other tests call the functions directly with chosen inputs. The tests share only the
 * name constants and may run in any order.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "bosses/Boss.h"
#include "bosses/DialogRules.h"
#include "bosses/weapons/MainGunRules.h"
#include "tests/TableCheck.h"

// The main guns', their weapons' and the dialog's rules, without a scene.

namespace {

using gw::LethalHit;
using gw::UniqueAttack;
using gw::UniqueKind;

// The rows stand in the order of the UniqueKind values, because the loop uses one index for the
// sheet, for kUniqueWeapons and for the enum. A weapon inserted in the middle has to move in all
// three together.
TEST(MainGunTables, TheSevenUniqueWeaponsEntryByEntry) {
    struct Row {
        std::string_view path;
        std::string_view word;
        int k;
        gw::DamageHolder holder;
        std::string_view damagePath;
        float x, y, z;
        gw::CopyParent parent;
    };
    using gw::CopyParent;
    using gw::DamageHolder;
    // A damagePath is given only where the holder is Path; the other holders leave it empty. The
    // bombs pair a base of 0 with DamageHolder::None, so no damage is computed for them. The last
    // row repeats the base, damage path, offset and parent of the third and differs from it in
    // path and word.
    const std::array<Row, 7> sheet{{
        {"BossWeapon/PlaneUniqueWeapon1_Waves", "Waves", 110, DamageHolder::ChildsFirstChild, "", 0, 2, -2,
         CopyParent::None},
        {"BossWeapon/PlaneUniqueWeapon2_Rockets", "Rockets", 60, DamageHolder::Path, "AnimationHolder/Rocket", 0, -2,
         -0.2f, CopyParent::None},
        {"BossWeapon/PlaneUniqueWeapon3_FourLasers", "Lasers", 10, DamageHolder::Path,
         "LaserHolder/AnimationHolder/LaserOrange", 0, 0, -2, CopyParent::MainGun},
        {"BossWeapon/PlaneUniqueWeapon4_Tesla", "Tesla", 35, DamageHolder::Child, "", 0, 0, -1, CopyParent::MainGun},
        {"BossWeapon/PlaneUniqueWeapon5_Bombs", "Bombs", 0, DamageHolder::None, "", 0, 0, -1,
         CopyParent::MainGunGrandparent},
        {"BossWeapon/PlaneUniqueWeapon6_Blades", "Blades", 90, DamageHolder::Path,
         "AnimationHolder/BladeHolderRotation/EnemyBlades", 0, -2, -2, CopyParent::None},
        {"BossWeapon/PlaneUniqueWeapon7_FourLasersReversible", "LasersReversible", 10, DamageHolder::Path,
         "LaserHolder/AnimationHolder/LaserOrange", 0, 0, -2, CopyParent::MainGun},
    }};
    for (std::size_t i = 0; i < sheet.size(); ++i) {
        const gw::UniqueWeaponEntry& e = gw::kUniqueWeapons[i];
        // The enum value doubles as the table index: entry 0 must be of the kind whose value is 0,
        // and so on.
        EXPECT_EQ(static_cast<std::size_t>(e.kind), i);
        gwtest::ExpectEntry("path", i, e.path, sheet[i].path);
        gwtest::ExpectEntry("word", i, e.word, sheet[i].word);
        gwtest::ExpectEntry("damageBase", i, e.damageBase, sheet[i].k);
        gwtest::ExpectEntry("damagePath", i, e.damagePath, sheet[i].damagePath);
        // The row index is streamed because a bare enum mismatch inside a loop would not tell
        // which weapon failed.
        EXPECT_EQ(e.holder, sheet[i].holder) << i;
        EXPECT_EQ(e.parent, sheet[i].parent) << i;
        gwtest::ExpectEntry("offset.x", i, e.offset.x, sheet[i].x);
        gwtest::ExpectEntry("offset.y", i, e.offset.y, sheet[i].y);
        gwtest::ExpectEntry("offset.z", i, e.offset.z, sheet[i].z);
    }
}

// Plane, ship, tank is the order of each array below, so index g picks one gun's values from all
// of them.
TEST(MainGunTables, TheThreeMainGunsDifferAsTheirTableSays) {
    const std::array guns{gw::kPlaneMainGun, gw::kShipMainGun, gw::kTankMainGun};
    const std::array<std::string_view, 3> clips{"MainGunArrivingAnimation", "MainGunArrivingAnimationShip",
                                                "MainGunArrivingAnimationTank"};
    const std::array bases{40, 70, 70};
    // One column per boss level. Only the ship's count grows: one volley at level 1, two at level
    // 2, three at level 3.
    const std::array<std::array<int, 3>, 3> volleys{{{1, 1, 1}, {1, 2, 3}, {1, 1, 1}}};
    // Seconds by level. The tank's row is not sorted: its shortest interval, 2.0, belongs to level
    // 2 and level 3 goes back up to 3.5.
    const std::array<std::array<float, 3>, 3> intervals{{{5.0f, 3.5f, 2.0f}, {4.0f, 3.5f, 3.0f}, {5.0f, 2.0f, 3.5f}}};
    const std::array lethal{LethalHit::EmptiesPool, LethalHit::TakesRemainder, LethalHit::TakesRemainder};
    const std::array explosion{false, true, true};
    for (std::size_t g = 0; g < guns.size(); ++g) {
        SCOPED_TRACE(clips[g]);
        EXPECT_EQ(guns[g].arrivalClip, clips[g]);
        EXPECT_EQ(guns[g].regularDamageBase, bases[g]);
        gwtest::ExpectTable("peekVolleys", guns[g].peekVolleys, volleys[g]);
        gwtest::ExpectTable("thirdWaveInterval", guns[g].thirdWaveInterval, intervals[g]);
        EXPECT_EQ(guns[g].lethal, lethal[g]);
        EXPECT_EQ(guns[g].explosion, explosion[g]);
    }
    // These values are common to the three guns. With a first fire at 17 seconds and an interval
    // of 7, the second peek begins at 24.
    gwtest::ExpectTable("volleySpeed", gw::kMainGun.volleySpeed, std::array{0.75f, 1.0f, 1.35f});
    EXPECT_FLOAT_EQ(gw::kMainGun.initialFire, 17.0f);
    EXPECT_FLOAT_EQ(gw::kMainGun.fireInterval, 7.0f);
    EXPECT_EQ(gw::kMainGun.health, 25);
}

// Each expected value is the gun's or weapon's base plus ten per stage: the plane at stage 1 gives
// 40 + 10 = 50, and the tank at stage 12 gives 70 + 120 = 190, so stages past 9 keep adding.
TEST(MainGunRules, DamageByStage) {
    EXPECT_EQ(gw::RegularDamage(gw::kPlaneMainGun, 1), 50);
    EXPECT_EQ(gw::RegularDamage(gw::kShipMainGun, 2), 90);
    EXPECT_EQ(gw::RegularDamage(gw::kTankMainGun, 12), 190);
    // Three different bases meet at the same sum: 110 + 10, 60 + 60 and 90 + 30 are all 120.
    EXPECT_EQ(gw::UniqueDamage(UniqueKind::Waves, 1), 120);
    EXPECT_EQ(gw::UniqueDamage(UniqueKind::Rockets, 6), 120);
    EXPECT_EQ(gw::UniqueDamage(UniqueKind::Blades, 3), 120);
    // The damage goes by the first word of the name: the reversing lasers take the plain ones'.
    EXPECT_EQ(gw::DamageKindOf("PlaneUniqueWeapon7_FourLasersReversible"), UniqueKind::FourLasers);
    EXPECT_EQ(gw::DamageKindOf("PlaneUniqueWeapon4_Tesla"), UniqueKind::Tesla);
    EXPECT_EQ(gw::DamageKindOf("PlaneUniqueWeapon5_Bombs"), std::nullopt) << "the bombs keep their own";
}

// An empty attack means that the weapon fires nothing at that level.
struct AttackCase {
    int level;
    std::string_view weapon;
    std::optional<UniqueAttack> attack;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AttackCase; without it a failing case would be printed as raw bytes.
void PrintTo(const AttackCase& c, std::ostream* os) { *os << "level " << c.level << " " << c.weapon; }

class UniqueAttackByLevel : public ::testing::TestWithParam<AttackCase> {};

// The order of the words matters for the reversing lasers, whose name holds both "Lasers" and
// "LasersReversible". At level 3 they must give ReversingSpin, so the longer word has to win
// there, while at level 2 the same name gives PlainSpin.
TEST_P(UniqueAttackByLevel, TheFirstListedWordTheNameHoldsSelectsTheAttack) {
    EXPECT_EQ(gw::UniqueAttackFor(GetParam().level, GetParam().weapon), GetParam().attack);
}

// These are template names without the "BossWeapon/" folder that the table's paths carry.
constexpr std::string_view kWaves = "PlaneUniqueWeapon1_Waves";
constexpr std::string_view kRockets = "PlaneUniqueWeapon2_Rockets";
constexpr std::string_view kLasers = "PlaneUniqueWeapon3_FourLasers";
constexpr std::string_view kTesla = "PlaneUniqueWeapon4_Tesla";
constexpr std::string_view kBombs = "PlaneUniqueWeapon5_Bombs";
constexpr std::string_view kBlades = "PlaneUniqueWeapon6_Blades";
constexpr std::string_view kReversible = "PlaneUniqueWeapon7_FourLasersReversible";

// Seven weapons at three levels, plus levels 0 and 4 to show that outside 1 to 3 even the waves
// give nothing. Level 1 accepts the waves alone, level 2 everything but the blades, level 3 all
// seven.
INSTANTIATE_TEST_SUITE_P(
    SevenWeaponsThreeLevels, UniqueAttackByLevel,
    ::testing::Values(AttackCase{1, kWaves, UniqueAttack::Waves}, AttackCase{1, kRockets, std::nullopt},
                      AttackCase{1, kLasers, std::nullopt}, AttackCase{1, kTesla, std::nullopt},
                      AttackCase{1, kBombs, std::nullopt}, AttackCase{1, kBlades, std::nullopt},
                      AttackCase{1, kReversible, std::nullopt}, AttackCase{2, kWaves, UniqueAttack::Waves},
                      AttackCase{2, kRockets, UniqueAttack::Rockets}, AttackCase{2, kLasers, UniqueAttack::PlainSpin},
                      AttackCase{2, kTesla, UniqueAttack::Tesla}, AttackCase{2, kBombs, UniqueAttack::Bombs},
                      AttackCase{2, kBlades, std::nullopt}, AttackCase{2, kReversible, UniqueAttack::PlainSpin},
                      AttackCase{3, kWaves, UniqueAttack::Waves}, AttackCase{3, kRockets, UniqueAttack::Rockets},
                      AttackCase{3, kLasers, UniqueAttack::PlainSpin}, AttackCase{3, kTesla, UniqueAttack::Tesla},
                      AttackCase{3, kBombs, UniqueAttack::Bombs}, AttackCase{3, kBlades, UniqueAttack::Blades},
                      AttackCase{3, kReversible, UniqueAttack::ReversingSpin}, AttackCase{0, kWaves, std::nullopt},
                      AttackCase{4, kWaves, std::nullopt}),
    [](const auto& test) {
        // Test names must be unique and free of odd characters, so the part after the underscore
        // is joined to the level, as in Level2_Tesla.
        return "Level" + std::to_string(test.param.level) + "_" +
               std::string(test.param.weapon.substr(test.param.weapon.find('_') + 1));
    });

// At level 1 the interval is 2 seconds whatever the weapon, even for the blades, which have no
// attack there. At levels 2 and 3 the waves speed up to 1.5 and 1.0, and the other weapons sampled
// take 7.
TEST(MainGunRules, UniqueIntervalsByLevelAndWeapon) {
    EXPECT_FLOAT_EQ(gw::UniqueInterval(1, kWaves), 2.0f);
    EXPECT_FLOAT_EQ(gw::UniqueInterval(1, kBlades), 2.0f);
    EXPECT_FLOAT_EQ(gw::UniqueInterval(2, kWaves), 1.5f);
    EXPECT_FLOAT_EQ(gw::UniqueInterval(3, kWaves), 1.0f);
    EXPECT_FLOAT_EQ(gw::UniqueInterval(2, kRockets), 7.0f);
    EXPECT_FLOAT_EQ(gw::UniqueInterval(3, kReversible), 7.0f);
    // Stage 10 is the first at which the weapon is drawn.
    EXPECT_FALSE(gw::DrawsUniqueWeapon(9));
    EXPECT_TRUE(gw::DrawsUniqueWeapon(10));
}

// A hit that leaves the gun above 0 comes off both numbers alike. One that reaches 0 either
// empties the pool or takes from it only what the gun still had, while the gun's own health may go
// negative.
TEST(MainGunRules, AHitReachingTheGunEmptiesThePlanesPoolAndTakesOnlyTheRemainderOffTheOthers) {
    struct HitCase {
        int gun, pool, damage;
        LethalHit rule;
        bool playerAlive;
        gw::MainGunHit expected;
    };
    // Expected values read gun health, pool, destroyed. A hit of 250 on a gun with 100 leaves it
    // at -150, yet the pool drops by 100 to 900. For a gun already at -150 the remainder counts as
    // 0; subtracting -150 would lift the pool to 1050.
    const std::array cases{
        HitCase{100, 1000, 40, LethalHit::EmptiesPool, true, {60, 960, false}},
        HitCase{100, 1000, 100, LethalHit::EmptiesPool, true, {0, 0, true}},
        HitCase{100, 1000, 100, LethalHit::TakesRemainder, true, {0, 900, true}},
        HitCase{100, 1000, 250, LethalHit::TakesRemainder, true, {-150, 900, true}},
        // The player's plane has no health: no fall, the gun stays at 0 or below.
        HitCase{100, 1000, 250, LethalHit::TakesRemainder, false, {-150, 900, false}},
        // The next hit after that takes nothing more off the pool: never a raise.
        HitCase{-150, 900, 10, LethalHit::TakesRemainder, true, {-160, 900, true}},
        HitCase{0, 0, 10, LethalHit::EmptiesPool, true, {0, 0, true}},
        HitCase{100, 1000, 0, LethalHit::TakesRemainder, true, {100, 1000, false}},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.gun) + " hit for " + std::to_string(c.damage));
        const gw::MainGunHit hit = gw::ApplyMainGunHit(c.gun, c.pool, c.damage, c.rule, c.playerAlive);
        EXPECT_EQ(hit.gunHealth, c.expected.gunHealth);
        EXPECT_EQ(hit.pool, c.expected.pool);
        EXPECT_EQ(hit.destroyed, c.expected.destroyed);
    }
}

// ---------------------------------------------------------------- the dialog's lines

TEST(DialogRules, TheNineBossNamesByNumber) {
    // Bosses count from 1 and the array from 0, hence the boss - 1 below.
    const std::array<std::string_view, 9> names{"Brazut", "Zerunx", "Gezbek", "Spitspaz", "Nazgel",
                                                "Mornuk", "Trugon", "Kerugm", "Gixemuek"};
    for (int boss = 1; boss <= 9; ++boss) {
        gwtest::ExpectEntry("bossName", static_cast<std::size_t>(boss), gw::BossNameOf(boss),
                            names[static_cast<std::size_t>(boss - 1)]);
    }
}

// The arguments are the stage, the version of the line and the drawn boss. Below stage 10 the
// drawn boss is ignored: stage 4 with boss 1 still speaks as Spitspaz.
TEST(DialogRules, LinesByStageAndVersion) {
    EXPECT_EQ(gw::BossLine(1, 0, 1), "Brazut: How dare you come to Brazut?! Squash tovik! Waaargh!");
    EXPECT_EQ(gw::BossLine(4, 1, 1),
              "Spitspaz: Grrrrr, you really have the guts! Too bad Spitspaz must smash your toy plane!");
    EXPECT_EQ(gw::BossLine(5, 2, 1), "Nazgel: Nazgel destroy toviks for fun! You be next! Grrrrr!!!");
    EXPECT_EQ(gw::BossLine(9, 2, 1), "Gixemuek: RAWR!!!! This is your end! Gixemux smash tovik!!!");
    EXPECT_EQ(gw::TovikLine(1, 2), "Gruffwhisk: I'm widely known as goblin extreminator. Let me show you why.");
    EXPECT_EQ(gw::TovikLine(3, 1), "Gruffwhisk: Holy macaroni, a talking goblin!");
    EXPECT_EQ(gw::TovikLine(8, 0), "Gruffwhisk: What's with these names? Kerugm, really?");
    // From stage 10 on the stage picks nothing: the drawn boss is named in the built line.
    EXPECT_EQ(gw::BossShown(10, 4), 4);
    // At stage 27 the drawn 9 is shown, whereas stage 7 with a drawn 2 shows 7.
    EXPECT_EQ(gw::BossShown(27, 9), 9);
    EXPECT_EQ(gw::BossShown(7, 2), 7);
    EXPECT_EQ(gw::BossLine(13, 0, 2), "Zerunx: Do you know who is I? Zerunx smash you in pieces!!! Waaargh!");
    EXPECT_EQ(gw::TovikLine(11, 2),
              "Gruffwhisk: Less talking, more fighting! I'll show you my strength on the battlefield!");
    // A stage below 1 reads as stage 1.
    EXPECT_EQ(gw::BossShown(0, 5), 1);
    EXPECT_EQ(gw::BossLine(-3, 1, 5), gw::BossLine(1, 1, 5));
    EXPECT_EQ(gw::TovikLine(0, 0), gw::TovikLine(1, 0));
}

// The scale is health over maximum, times the full scale: 395 of 400 gives 0.9875, and 100 of 200
// at full scale 2 gives 1. Negative health stops at 0, and a maximum of 0 yields 0 instead of a
// division by zero.
TEST(StandaloneBossRules, TheBarFollowsTheHealthAndNeverGoesBelowZero) {
    EXPECT_FLOAT_EQ(gw::BossBarScale(400, 400, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(gw::BossBarScale(395, 400, 1.0f), 1.0f - 0.0125f);
    EXPECT_FLOAT_EQ(gw::BossBarScale(0, 400, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(gw::BossBarScale(-5, 400, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(gw::BossBarScale(100, 200, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(gw::BossBarScale(10, 0, 1.0f), 0.0f);
}

}  // namespace
