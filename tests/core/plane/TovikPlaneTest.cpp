/*
 * Checks how the player's plane takes damage, repairs itself, collects pick-ups, dies and comes
 * back. The first group calls the rule functions directly with plain numbers. The next builds a
 * small scene around a plane without its controller, and the last loads the registered stage 1,
 * where the controller takes part too. The scene tests share one order: store an upgrade profile,
 * load the scene, run a frame so the plane sets itself up, then put objects in contact with it,
 * run another frame and read the result. Health, armor, stars and score are static members of the
 * plane, so both fixtures reset the process state before and after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/Layers.h"
#include "content/pickups/PickupTable.h"
#include "content/pickups/Pickups.h"
#include "content/plane/PlaneDisplay.h"
#include "content/plane/PlaneLooks.h"
#include "content/sound/SoundService.h"
#include "content/stage/StageScene.h"
#include "core/ProcessState.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "core/profile/SaveStrings.h"
#include "core/screens/PopUpHandler.h"
#include "core/sound/SoundManager.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyDamage.h"
#include "enemies/Homming.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/CircleCollider2D.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Image.h"
#include "platform/LayerMask.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace {

using gw::HitResult;
using gw::LevelGenerator;
using gw::SoundManager;
using gw::TovikPlane;
using gw::UpgradeLevels;
using platform::GameObject;
using platform::Harness;
using platform::Ref;
using platform::Vector3;
using platform::World;

// ---------------------------------------------------------------- rules

TEST(TovikPlaneRules, ArmorTakesTheHitFirst) {
    struct Case {
        int health, armor, damage;
        HitResult expected;
    };
    // Armor soaks up damage until it runs out and the rest comes off health: 1100/300 hit by 500
    // loses 300 armor, then 200 health, leaving 900/0. Health stops at 0 however large the hit,
    // and reaching exactly 0 already counts as destroyed, so 100 damage on 100 health destroys
    // while 99 leaves 1.
    const std::vector<Case> cases{
        {1100, 300, 500, {.health = 900, .armor = 0}},
        {1100, 300, 200, {.health = 1100, .armor = 100}},
        {1100, 300, 300, {.health = 1100, .armor = 0}},
        {400, 100, 500, {.health = 0, .armor = 0, .destroyed = true}},
        {100, 0, 100, {.health = 0, .armor = 0, .destroyed = true}},
        {100, 0, 99, {.health = 1, .armor = 0}},
        {100, 0, 5000, {.health = 0, .armor = 0, .destroyed = true}},
        // A hit never heals.
        {500, 0, -300, {.health = 500, .armor = 0}},
        {500, 200, -300, {.health = 500, .armor = 200}},
        {500, 200, 0, {.health = 500, .armor = 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.health << "/" << c.armor << " hit " << c.damage);
        const HitResult hit = gw::ResolveHit(c.health, c.armor, c.damage);
        EXPECT_EQ(hit.health, c.expected.health);
        EXPECT_EQ(hit.armor, c.expected.armor);
        EXPECT_EQ(hit.destroyed, c.expected.destroyed);
    }
}

TEST(TovikPlaneRules, RamCostsTheRemainingHitPointsUpToFiveHundred) {
    // The cost is the enemy's remaining health clamped to the range 0 to 500, so 2000 costs 500
    // and -50 costs 0. Without the lower bound, an enemy already below zero would hand health to
    // the plane.
    const std::vector<std::pair<int, int>> cases{{120, 120}, {2000, 500}, {500, 500}, {0, 0}, {-50, 0}};
    for (const auto& [enemyHealth, cost] : cases) EXPECT_EQ(gw::RamDamage(enemyHealth), cost) << enemyHealth;
}

TEST(TovikPlaneRules, MaceDamageIs165PerStage) {
    for (int stage : {1, 2, 3, 7}) EXPECT_EQ(gw::MaceDamage(stage), 165 * stage) << stage;
}

TEST(TovikPlaneRules, BarsDivideSafely) {
    // A full value of zero or less yields 0 before a division can happen, whatever the current
    // value is. Floating-point 0/0 would otherwise be NaN and end up as the fill of a bar.
    EXPECT_FLOAT_EQ(gw::FillRatio(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(gw::FillRatio(300, 0), 0.0f);
    EXPECT_FLOAT_EQ(gw::FillRatio(300, -5), 0.0f);
    EXPECT_FLOAT_EQ(gw::FillRatio(550, 1100), 0.5f);
    EXPECT_FLOAT_EQ(gw::FillRatio(1100, 1100), 1.0f);
}

TEST(TovikPlaneRules, RepairsArePercentOfTheFullValueAndCapped) {
    EXPECT_EQ(gw::PercentOf(25, 1100), 275);
    EXPECT_EQ(gw::PercentOf(25, 1), 0);  // the product first, then the division
    EXPECT_EQ(gw::PercentOf(25, 300), 75);
    // A repair stops at the full value: 900 + 275 would be 1175 and is cut to 1100. With a full
    // value of 0, as in the last case, nothing is added at all.
    EXPECT_EQ(gw::AddCapped(900, 275, 1100), 1100);
    EXPECT_EQ(gw::AddCapped(500, 275, 1100), 775);
    EXPECT_EQ(gw::AddCapped(0, 75, 0), 0);
}

TEST(TovikPlaneRules, DamagedLookFollowsTheHealthRatio) {
    struct Case {
        float ratio;
        // Empty means the ratio selects no look, and the plane keeps the one it has.
        std::optional<int> look;
    };
    // Look 0 needs a ratio above 0.9, and exactly 0.9 selects nothing. Below that the lower edge
    // of a band belongs to the band: 0.8 is still look 1 while 0.79 is look 2, and 0.1 is still
    // look 8 while 0.09 is look 9. The fractions of 1100 test the edge with real hit points: 990
    // lands on 0.9, and 989 falls just under it.
    const std::vector<Case> cases{
        {1.0f, 0},       {0.95f, 0},      {0.9f, std::nullopt}, {990.0f / 1100.0f, std::nullopt},
        {989.0f / 1100.0f, 1}, {0.8f, 1}, {0.79f, 2},           {0.5f, 4}, {0.45f, 5},
        {0.15f, 8},      {0.1f, 8},       {0.09f, 9},           {0.0f, 9},
    };
    for (const Case& c : cases) EXPECT_EQ(gw::DamagedLookFor(c.ratio), c.look) << c.ratio;
}

TEST(TovikPlaneRules, LooksShowTheFirstChildrenOnly) {
    // The arguments are the look and a child index. Look 3 shows children 0 to 2 and hides child
    // 3, look 0 hides the children asked about, and look 9 shows even child 12. An empty answer is
    // distinct from false: the child's active state is not touched.
    EXPECT_EQ(gw::DamagedLookShowsChild(0, 0), false);
    EXPECT_EQ(gw::DamagedLookShowsChild(0, 12), false);
    EXPECT_EQ(gw::DamagedLookShowsChild(9, 12), true);
    EXPECT_EQ(gw::DamagedLookShowsChild(3, 2), true);
    EXPECT_EQ(gw::DamagedLookShowsChild(3, 3), false);
    EXPECT_EQ(gw::DamagedLookShowsChild(8, 8), false);
    // Looks 1 to 8 leave any child past the ninth alone.
    EXPECT_EQ(gw::DamagedLookShowsChild(5, 9), std::nullopt);
}

TEST(TovikPlaneRules, LookHolderByArmorLevel) {
    // The holder changes at armor levels 4 and 8: levels 0 to 3 use index 0, 4 to 7 use index 1,
    // and from 8 on it is index 2.
    const std::vector<std::pair<int, int>> cases{{0, 0}, {3, 0}, {4, 1}, {7, 1}, {8, 2}, {10, 2}};
    for (const auto& [level, holder] : cases) EXPECT_EQ(gw::DamagedHolderIndex(level), holder) << level;
}

TEST(TovikPlaneRules, PowerUpsAreToldByNameInTheirOrder) {
    // The name is searched for the power-up's part, so a "(Clone)" suffix on an instantiated
    // object does not matter.
    EXPECT_EQ(gw::PowerUpFromName("PowerUp_Shield(Clone)"), gw::kPowerUpShield);
    EXPECT_EQ(gw::PowerUpFromName("PowerUp_Magnet"), gw::kPowerUpMagnet);
    EXPECT_EQ(gw::PowerUpFromName("PowerUp_DoubleStars(Clone)"), gw::kPowerUpDoubleStars);
    EXPECT_EQ(gw::PowerUpFromName("PowerUp_Health(Clone)"), gw::kPowerUpHealth);
    EXPECT_EQ(gw::PowerUpFromName("PowerUp_Armor(Clone)"), gw::kPowerUpArmor);
    // With two matches the shield wins although the magnet stands first in the string, so the
    // order of the checks decides and not the position in the name.
    EXPECT_EQ(gw::PowerUpFromName("PowerUp_Magnet PowerUp_Shield"), gw::kPowerUpShield);
    // A name that matches no power-up gives 0, including the bare prefix "PowerUp".
    EXPECT_EQ(gw::PowerUpFromName("StarHolder"), 0);
    EXPECT_EQ(gw::PowerUpFromName("PowerUp"), 0);
}

TEST(TovikPlaneRules, StarsPayFiveOrTenWithDoubleStars) {
    EXPECT_EQ(gw::StarPayoutFor(false).stars, 1);
    EXPECT_EQ(gw::StarPayoutFor(false).score, 5);
    EXPECT_EQ(gw::StarPayoutFor(true).stars, 2);
    EXPECT_EQ(gw::StarPayoutFor(true).score, 10);
}

// ---------------------------------------------------------------- scenes

constexpr const char* kPlaneScene = "TovikPlaneTestScene";
constexpr int kPlaneSceneIndex = 90;
const int kEnemyPlaneLayer = content::LayerIndex(content::kLayerEnemyPlane);
const int kEnemyBulletLayer = content::LayerIndex(content::kLayerEnemyBullet);

// Beside the pop-ups on the canvas: counts the keep-playing offers, which the
// plane asks the canvas for by name.
class KeepPlayingOffers : public platform::Behaviour {
public:
    int count = 0;

    static void Methods(platform::MethodTable<KeepPlayingOffers>& table) {
        // The plane reaches this method through the string, not through a C++ call. If the name
        // here stops matching the one the plane sends, the count stays 0 and the tests on offers
        // fail.
        table.Add("ShowKeepPlayingScreen", &KeepPlayingOffers::Offer);
    }
    void Offer() { ++count; }
};

// Answers the messages an enemy projectile or rocket gets from the plane.
class ProjectileMessages : public platform::Behaviour {
public:
    int resets = 0;

    static void Methods(platform::MethodTable<ProjectileMessages>& table) {
        table.Add("ResetBullet", &ProjectileMessages::Reset);
    }
    void Reset() { ++resets; }
};

// The plane as the stage scenes lay it out, without its controller.
void BuildPlaneScene(World& world) {
    content::BuildSoundService(world);
    content::BuildCameraRig(world);
    content::BuildGuiCamera(world);
    content::BuildPlaneDisplay(world);
    GameObject& canvas = world.Create("Canvas");
    canvas.AddComponent<gw::PopUpHandler>();
    canvas.AddComponent<KeepPlayingOffers>();
    // The weapon screen's stage label, second child of the second child of its first child.
    GameObject& screen = world.Create("SlowTimeScreen", &canvas.transform());
    GameObject& panel = world.Create("Panel", &screen.transform());
    // Title and StageIcon are there for their places in the child order. The stage label is looked
    // up by index, so removing either one, or creating it after its sibling, would make the lookup
    // land on another object.
    world.Create("Title", &panel.transform());
    GameObject& header = world.Create("Header", &panel.transform());
    world.Create("StageIcon", &header.transform());
    world.Create("StageLabel", &header.transform()).AddComponent<platform::Text>();

    GameObject& plane = world.Create("TovikPlaneGameplayHOLDER");
    plane.layer = content::LayerIndex(content::kLayerPlayer);
    plane.AddComponent<TovikPlane>();
    // The box reaches 0.75 from the plane's centre. Objects spawned at the origin overlap it at
    // once, while those placed at x 30 or y 20 stay clear until a test moves them in.
    plane.AddComponent<platform::BoxCollider2D>().SetSize({1.5f, 1.5f});
    GameObject& holder = world.Create("TovikPlaneHolder", &plane.transform());
    GameObject& body = world.Create("TovikPlane", &holder.transform());
    body.AddComponent<platform::SpriteRenderer>();
    GameObject& hit = world.Create("TovikPlaneHIT", &body.transform());
    // The hit flash is this renderer being switched on for a moment, so it has to start disabled.
    hit.AddComponent<platform::SpriteRenderer>().SetEnabled(false);
    world.Create("Elipse", &holder.transform());
    world.Create("GunsHolder", &holder.transform());
    content::BuildPlaneLooks(plane);
}

class TovikPlaneTest : public testing::Test {
protected:
    void SetUp() override {
        // The plane's static values and the pop-up type outlive a scene and a fixture, so a test
        // would otherwise start with what the previous one left behind.
        gw::ResetProcessState();
        content::RegisterLayers(h.engine());
        content::RegisterPickups(h.engine());
        h.engine().scenes().Add(kPlaneScene, kPlaneSceneIndex, BuildPlaneScene);
    }
    void TearDown() override { gw::ResetProcessState(); }

    // Loads the scene with this profile stored (stage 1: the plane loads it).
    TovikPlane& Load(const UpgradeLevels& levels = {}) {
        // The record has to be stored before the scene loads, because the plane derives its full
        // health and armor from it while setting up. A call with no argument stores the default
        // levels, which give 1000 health and no armor.
        gw::WriteUpgradeRecord(h.prefs(), levels);
        // This is EXPECT and not ASSERT because the ASSERT macros return without a value, which
        // does not compile in a function that returns a reference.
        EXPECT_TRUE(h.LoadScene(kPlaneScene));
        h.RunFrames(1);
        return *TovikPlane::Instance();
    }

    // An object touching the plane from the next frame on.
    GameObject& Spawn(const std::string& name, int layer, const char* tag, std::optional<int> carried,
                      Vector3 at = {}) {
        GameObject& object = h.world().Create(name);
        object.layer = layer;
        object.tag = tag;
        object.transform().SetLocalPosition(at);
        object.AddComponent<platform::BoxCollider2D>();
        // With std::nullopt the object gets no EnemyDamage component. That differs from passing 0,
        // which adds the component with zero damage.
        if (carried) object.AddComponent<gw::EnemyDamage>().damage = *carried;
        return object;
    }

    GameObject& Object(const char* path) {
        GameObject* found = GameObject::Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    float Fill(const char* bar) { return Object(bar).GetComponent<platform::Image>()->fillAmount(); }
    std::string TextOf(const char* path) { return Object(path).GetComponent<platform::Text>()->text; }
    int offers() { return Object("Canvas").GetComponent<KeepPlayingOffers>()->count; }
    static gw::PopupType popupType() { return gw::PopUpHandler::popupType; }
    SoundManager& sound() { return *SoundManager::Instance(); }
    static bool InState(const Ref<platform::Animator>& animator, const char* state) {
        // An unset animator reference reports false instead of being dereferenced, so EXPECT_FALSE
        // on a state does not by itself prove that the animator exists.
        return animator && animator->GetCurrentAnimatorStateInfo().IsName(state);
    }

    Harness h;
};

TEST_F(TovikPlaneTest, SetUpFindsTheDisplayAndDrawsTheProfile) {
    TovikPlane& plane = Load({.healthLvl = 1, .armorLvl = 5});

    EXPECT_EQ(TovikPlane::health, 1100);
    EXPECT_EQ(TovikPlane::armor, 700);
    // Health level 1 gives 1100, against 1000 at level 0, and armor level 5 gives 700. The texts
    // show the bare number, without the full value beside it.
    EXPECT_EQ(TextOf("TovikHealthBar/HealthBarText"), "1100");
    EXPECT_EQ(TextOf("TovikArmorBar/ArmorBarText"), "700");
    EXPECT_EQ(TextOf("ScoreText"), "SCORE: 0");
    EXPECT_FLOAT_EQ(Fill("TovikHealthBar"), 1.0f);
    EXPECT_FLOAT_EQ(Fill("TovikArmorBar"), 1.0f);
    EXPECT_TRUE(plane.indicatorShield && plane.indicatorMagnet && plane.indicatorDoubleStars && plane.dangerZone);
    EXPECT_TRUE(plane.shield && plane.magnet);
    // Both objects have to be found during set-up although they start hidden, since a timed
    // power-up shows them later through these references.
    EXPECT_FALSE(plane.shield->activeSelf());
    EXPECT_FALSE(plane.magnet->activeSelf());
    ASSERT_TRUE(plane.damagedPlaneHolder);
    // Armor level 5 falls in the band from 4 to 7, which maps to the second look holder.
    EXPECT_EQ(plane.damagedPlaneHolder->name, "DamagedPlaneLV2");
    EXPECT_EQ(plane.lastDamagedState, 0);
    // An armored plane has one more entry here than a plane without armor, which gets 4.
    EXPECT_EQ(TovikPlane::collectables.size(), 5u);
    // The exact number is not fixed, so the test pins the inclusive range 8 to 15.
    EXPECT_GE(TovikPlane::collectableNumber, 8);
    EXPECT_LE(TovikPlane::collectableNumber, 15);
    // The mace costs 165 per stage, and this scene counts as stage 1.
    EXPECT_EQ(plane.maceDamage, 165);
    EXPECT_TRUE(GameObject::Find("TovikArmor") != nullptr);
    EXPECT_EQ(TextOf("SlowTimeScreen/Panel/Header/StageLabel"), "Stage 1");
}

TEST_F(TovikPlaneTest, NoArmorHidesTheArmorDisplayAndTakesTheFirstLookHolder) {
    TovikPlane& plane = Load({});
    // The lookup by name returns null for the hidden display, so a null result here stands for
    // "not shown" and not for "never built".
    EXPECT_EQ(GameObject::Find("TovikArmor"), nullptr);
    ASSERT_TRUE(plane.damagedPlaneHolder);
    EXPECT_EQ(plane.damagedPlaneHolder->name, "DamagedPlaneLV1");
    EXPECT_EQ(TovikPlane::collectables.size(), 4u);
}

TEST_F(TovikPlaneTest, ArmorLookHolderByLevel) {
    const std::vector<std::pair<int, const char*>> cases{{3, "DamagedPlaneLV1"}, {4, "DamagedPlaneLV2"},
                                                         {8, "DamagedPlaneLV3"}, {10, "DamagedPlaneLV3"}};
    for (const auto& [level, holder] : cases) {
        // Each pass loads the scene again, so the reference from the pass before must not be kept
        // across iterations.
        TovikPlane& plane = Load({.armorLvl = level});
        ASSERT_TRUE(plane.damagedPlaneHolder) << level;
        EXPECT_EQ(plane.damagedPlaneHolder->name, holder) << level;
    }
}

TEST_F(TovikPlaneTest, WithoutAStoredProfileTheNewGameProfileIsWritten) {
    // Load() is avoided here because it would store an upgrade record. A purse without that record
    // is the case under test: default levels are written and the 900 stars survive.
    h.prefs().SetString(gw::kPurseRecordKey, gw::EncodePurse({.stars = 900}));
    ASSERT_TRUE(h.LoadScene(kPlaneScene));
    h.RunFrames(1);
    EXPECT_EQ(gw::ReadUpgradeRecord(h.prefs()), UpgradeLevels{});
    EXPECT_EQ(TovikPlane::health, 1000);
    EXPECT_EQ(TovikPlane::stars, 900);  // the purse is kept
}

TEST_F(TovikPlaneTest, HitsByLayerAndTagWithArmorFirst) {
    struct Case {
        const char* name;
        int layer;
        const char* tag;
        int carried;
        bool shield;
        int health;
        int armor;
        // True when the plane switches the hitter's collider off, which leaves the object in the
        // world but ends its contacts.
        bool colliderOff;
        bool removed;
        // How many ResetBullet messages the hitter received. A plain bullet gets one per hit, and
        // the tagged projectiles and the meteor get none.
        int resets;
    };
    // Health 1100 and armor 300 to start with.
    const std::vector<Case> cases{
        {"EnemyBullet", kEnemyBulletLayer, "Untagged", 200, false, 1100, 100, false, false, 1},
        {"EnemyBullet", kEnemyBulletLayer, "Untagged", 500, false, 900, 0, false, false, 1},
        {"Mace", kEnemyBulletLayer, "Mace", 999, false, 1100, 135, false, false, 0},
        {"MineExplosion", kEnemyBulletLayer, "MineExplosion", 999, false, 1100, 200, true, false, 0},
        {"LongBullet", kEnemyBulletLayer, "LongBullet", 200, false, 1100, 100, false, true, 0},
        {"Blades", kEnemyBulletLayer, "Blades", 250, false, 1100, 50, true, false, 0},
        {"Meteor", kEnemyPlaneLayer, "Meteor", 0, false, 650, 0, false, false, 0},
        // Not on an enemy layer: neither a hit nor a pick-up.
        {"EnemyBullet", 0, "Untagged", 200, false, 1100, 300, false, false, 0},
        // The shield holds the damage off, not what happens to the projectile.
        {"EnemyBullet", kEnemyBulletLayer, "Untagged", 200, true, 1100, 300, false, false, 1},
        {"MineExplosion", kEnemyBulletLayer, "MineExplosion", 0, true, 1100, 300, true, false, 0},
        {"LongBullet", kEnemyBulletLayer, "LongBullet", 200, true, 1100, 300, false, true, 0},
        {"Meteor", kEnemyPlaneLayer, "Meteor", 0, true, 1100, 300, false, false, 0},
        {"Mace", kEnemyBulletLayer, "Mace", 0, true, 1100, 300, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " tag " << c.tag << (c.shield ? " shield up" : ""));
        TovikPlane& plane = Load({.healthLvl = 1, .armorLvl = 1});
        // Setting the flag directly puts the shield up without a pick-up, so no timer runs that
        // would lower it.
        plane.shieldActive = c.shield;
        GameObject& hitter = Spawn(c.name, c.layer, c.tag, c.carried);
        auto& messages = hitter.AddComponent<ProjectileMessages>();
        // The plane may destroy the hitter during the next frame. The two Ref handles can then be
        // asked whether their target still exists, whereas the plain references would dangle, so
        // the collider and the messages are read only when the object was not removed.
        const Ref<GameObject> hitterRef(hitter);
        const Ref<platform::BoxCollider2D> collider(hitter.GetComponent<platform::BoxCollider2D>());
        h.RunFrames(1);

        EXPECT_EQ(TovikPlane::health, c.health);
        EXPECT_EQ(TovikPlane::armor, c.armor);
        EXPECT_EQ(!hitterRef, c.removed);
        if (!c.removed) {
            EXPECT_EQ(!collider->enabled(), c.colliderOff);
            EXPECT_EQ(messages.resets, c.resets);
        }
    }
}

TEST_F(TovikPlaneTest, RocketDiesOnThePlaneStopsSteeringAndNeverExplodesByItself) {
    Load({.healthLvl = 1, .armorLvl = 1});
    GameObject& rocket = h.world().Create("HommingRocket");
    rocket.transform().SetLocalPosition({0.0f, 20.0f, 0.0f});  // out of the plane's reach for now
    auto& death = rocket.AddComponent<platform::Animation>();
    // The clip must not start by itself, or IsPlaying would be true later without the plane having
    // done anything.
    death.playAutomatically = false;
    death.AddClip(std::make_shared<platform::AnimationClip>(gw::Homming::kDeathClip, 0.5f));
    auto& homing = rocket.AddComponent<gw::Homming>();
    GameObject& body = Spawn("RocketBody", kEnemyBulletLayer, "LongBullet", 180);
    // With false the body keeps its local position and so moves up to the rocket at y 20. Keeping
    // its world position would leave it at the origin, inside the plane's collider, and the hit
    // would come in the next frame.
    body.transform().SetParent(&rocket.transform(), false);
    const Ref<GameObject> bodyRef(body);
    h.RunFrames(1);
    homing.StartRoutine(gw::Homming::kAutoDestruct);  // as the rocket's clip starts it
    h.Run(1.0f);

    rocket.transform().SetLocalPosition({});  // the hit, 1 s into the countdown
    h.RunFrames(1);
    EXPECT_TRUE(death.IsPlaying(gw::Homming::kDeathClip));
    EXPECT_FALSE(homing.enabled()) << "it no longer steers at the plane";
    EXPECT_TRUE(sound().enemyPlaneExplode->isPlaying());
    EXPECT_TRUE(bodyRef);  // a rocket is not destroyed by the plane
    // 180 carried, and a rocket's raise of 100 on stage 1 once it has started.
    EXPECT_EQ(TovikPlane::armor, 300 - 280);
    const Vector3 hitAt = rocket.transform().position();
    h.Run(0.3f);
    // The position compares equal because the disabled steering no longer moves the rocket. At 0.3
    // s the 0.5 s death clip is still running.
    EXPECT_EQ(rocket.transform().position(), hitAt);

    // Past the end of its countdown: no second death, no second explosion.
    h.Run(0.6f);
    // 0.9 s after the hit the 0.5 s clip is over. The sound is then stopped by hand, so that a
    // clip or an explosion seen after two more seconds could only come from a second death.
    ASSERT_FALSE(death.IsPlaying(gw::Homming::kDeathClip));
    sound().enemyPlaneExplode->Stop();
    h.Run(2.0f);
    EXPECT_FALSE(death.IsPlaying(gw::Homming::kDeathClip));
    EXPECT_FALSE(sound().enemyPlaneExplode->isPlaying());
}

TEST_F(TovikPlaneTest, ArmorEmptiesFirstAndTheBarsShowIt) {
    TovikPlane& plane = Load({.healthLvl = 1, .armorLvl = 1});
    plane.TakeDamage(500);

    EXPECT_EQ(TovikPlane::armor, 0);
    EXPECT_EQ(TovikPlane::health, 900);
    EXPECT_FLOAT_EQ(Fill("TovikArmorBar"), 0.0f);
    EXPECT_FLOAT_EQ(Fill("TovikHealthBar"), 900.0f / 1100.0f);
    EXPECT_EQ(TextOf("TovikArmorBar/ArmorBarText"), "0");
    EXPECT_EQ(TextOf("TovikHealthBar/HealthBarText"), "900");
    EXPECT_TRUE(sound().playerHit->isPlaying());

    // The hit flash shows for 0.1 s.
    ASSERT_TRUE(plane.planeHit);
    auto* flash = plane.planeHit->GetComponent<platform::SpriteRenderer>();
    EXPECT_TRUE(flash->enabled());
    // Slightly more than 0.1 s, so the check does not sit on the very frame in which the flash
    // ends.
    h.Run(0.12f);
    EXPECT_FALSE(flash->enabled());
}

TEST_F(TovikPlaneTest, RamCostsHitPointsUnlessTheShieldIsUp) {
    TovikPlane& plane = Load({.healthLvl = 1});
    // This profile has no armor, so the whole ram cost comes off health: 1100 - 120 = 980. The
    // next ram is cut from 2000 to 500, leaving 480.
    plane.RammedBy(120);
    EXPECT_EQ(TovikPlane::health, 980);
    plane.RammedBy(2000);
    EXPECT_EQ(TovikPlane::health, 480);
    plane.RammedBy(-40);  // a rammer already at 0 heals nothing
    EXPECT_EQ(TovikPlane::health, 480);
    plane.shieldActive = true;
    plane.RammedBy(300);
    EXPECT_EQ(TovikPlane::health, 480);
}

TEST_F(TovikPlaneTest, AnEnemyThatRamsThePlaneDiesShieldOrNot) {
    struct Case {
        int enemyHealth;
        bool shield;
        int health;
    };
    // The enemy's death does not depend on what the plane pays. At 2000 health the ram costs the
    // capped 500 and leaves 600, with the shield up it costs nothing, and an enemy already at 0
    // costs nothing either, yet it is dead afterwards in each case.
    const std::vector<Case> cases{{120, false, 980}, {2000, false, 600}, {0, false, 1100}, {2000, true, 1100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enemyHealth << (c.shield ? " shield up" : ""));
        TovikPlane& plane = Load({.healthLvl = 1});
        plane.shieldActive = c.shield;
        // Set up out of reach first, so its hit points are its own.
        GameObject& goblin = Spawn("GoblinPlane", kEnemyPlaneLayer, gw::kTagEnemy, std::nullopt, {30, 0, 0});
        auto& enemy = goblin.AddComponent<gw::Enemy>();
        h.RunFrames(1);
        // Assigned after the enemy's first frame, so the value from the case is the one that
        // counts when it is moved onto the plane.
        enemy.health = c.enemyHealth;
        goblin.transform().SetLocalPosition({});
        h.RunFrames(1);

        EXPECT_EQ(TovikPlane::health, c.health);
        EXPECT_TRUE(enemy.isDead());
    }
}

TEST_F(TovikPlaneTest, InvincibleIgnoresHits) {
    TovikPlane& plane = Load({});
    plane.invincible = true;
    // Five times the plane's health, so a single hit getting past the flag would destroy it and
    // raise the offer count.
    plane.TakeDamage(5000);
    EXPECT_EQ(TovikPlane::health, 1000);
    EXPECT_EQ(offers(), 0);
}

TEST_F(TovikPlaneTest, DestroyedOnceThenKeepPlayingThenGameOver) {
    TovikPlane& plane = Load({});
    GameObject& rig = Object("GameManager");
    auto* scroll = rig.GetComponent<gw::GameManager>();
    // The static is written directly, which changes the hit points but does not redraw the bar or
    // the damaged look.
    TovikPlane::health = 100;

    // Two shots in the same frame and more later: one destruction.
    Spawn("EnemyBullet", kEnemyBulletLayer, "Untagged", 100);
    Spawn("EnemyBullet", kEnemyBulletLayer, "Untagged", 100);
    h.RunFrames(1);

    EXPECT_EQ(TovikPlane::health, 0);
    // The fatal hit plays the explosion in place of the ordinary hit sound.
    EXPECT_FALSE(sound().playerHit->isPlaying());
    EXPECT_TRUE(sound().tovikPlaneExplode->isPlaying());
    EXPECT_TRUE(plane.tovikPlaneAnimation && plane.tovikPlaneAnimation->IsPlaying(TovikPlane::kDeathClip));
    EXPECT_FALSE(plane.damagedPlaneHolder->activeSelf());
    // Despite its name this counts how often the plane itself was destroyed. The first time leads
    // to the keep-playing offer, the second to game over.
    EXPECT_EQ(TovikPlane::numberOfKills, 1);
    EXPECT_EQ(offers(), 1);

    Spawn("EnemyBullet", kEnemyBulletLayer, "Untagged", 300);
    plane.TakeDamage(50);
    h.RunFrames(1);
    EXPECT_EQ(TovikPlane::numberOfKills, 1);
    EXPECT_EQ(offers(), 1);
    EXPECT_NE(popupType(), gw::PopupType::GameOver);

    // The scroll eases down to a stop, 0.2 a frame.
    h.RunFrames(25);
    EXPECT_FLOAT_EQ(scroll->speed, 0.0f);

    // Brings the downed plane back at full health, shows its damaged-look holder again, returns to
    // the in-run display and eases the scroll back up. Going from 0 to 3 at 0.2 a frame takes 15
    // frames, so the 20 run further down suffice.
    plane.NewPlane();
    EXPECT_EQ(TovikPlane::health, 1000);
    EXPECT_TRUE(plane.damagedPlaneHolder->activeSelf());
    EXPECT_EQ(popupType(), gw::PopupType::Play);  // the in-run display
    // A second payment does not bring the plane back twice.
    gw::PopUpHandler::popupType = gw::PopupType::KeepPlaying;
    plane.NewPlane();
    EXPECT_EQ(popupType(), gw::PopupType::KeepPlaying);
    h.RunFrames(20);
    EXPECT_FLOAT_EQ(scroll->speed, 3.0f);

    // The full 1000 in one hit destroys the plane a second time. The offer count stays at 1
    // because the comeback was already used, and the run ends.
    plane.TakeDamage(1000);
    EXPECT_EQ(TovikPlane::numberOfKills, 2);
    EXPECT_EQ(offers(), 1);
    EXPECT_EQ(popupType(), gw::PopupType::GameOver);
}

TEST_F(TovikPlaneTest, ANewScrollEasingReplacesTheRunningOne) {
    TovikPlane& plane = Load({});
    auto* scroll = Object("GameManager").GetComponent<gw::GameManager>();
    // Both easings start before a frame has run. If the first kept going, the two would pull the
    // speed towards 0 and 4.6 in turn and it would not settle.
    plane.StartRoutine(plane.MoveCameraSlowly(0.0f));
    plane.StartRoutine(plane.MoveCameraSlowly(4.6f));
    h.RunFrames(10);
    EXPECT_NEAR(scroll->speed, 4.6f, 1e-4f);
    // Ten frames more show that the speed holds its target instead of being dragged away later.
    // The tolerance allows for rounding in the repeated steps of 0.2.
    h.RunFrames(10);
    EXPECT_NEAR(scroll->speed, 4.6f, 1e-4f);
}

TEST_F(TovikPlaneTest, DangerZoneBlinksAtATenthOfHealthAndStopsAtZero) {
    TovikPlane& plane = Load({});
    // Leaves 101 of 1000, one point above the tenth at which the blinking starts. The next point
    // of damage reaches exactly 100, which is already inside the zone.
    plane.TakeDamage(899);
    h.RunFrames(1);
    EXPECT_FALSE(plane.dangerZoneBlinking);
    EXPECT_TRUE(InState(plane.dangerZone, TovikPlane::kDangerZoneDefault));

    plane.TakeDamage(1);  // 100 of 1000
    h.RunFrames(1);
    EXPECT_TRUE(plane.dangerZoneBlinking);
    EXPECT_TRUE(InState(plane.dangerZone, TovikPlane::kDangerZoneBlink));

    // From 100 up to 600, well outside the zone, so the blinking has to end. The hit of 550 that
    // follows leaves 50 and starts it again.
    plane.AddHealth(500);
    h.RunFrames(1);
    EXPECT_FALSE(plane.dangerZoneBlinking);
    EXPECT_TRUE(InState(plane.dangerZone, TovikPlane::kDangerZoneDefault));

    plane.TakeDamage(550);
    h.RunFrames(1);
    EXPECT_TRUE(plane.dangerZoneBlinking);
    // At 0 the ratio is still below a tenth, but a destroyed plane no longer blinks, so zero is
    // treated apart from the rest of the zone.
    plane.TakeDamage(50);  // down
    h.RunFrames(1);
    EXPECT_FALSE(plane.dangerZoneBlinking);
    EXPECT_TRUE(InState(plane.dangerZone, TovikPlane::kDangerZoneDefault));
}

TEST_F(TovikPlaneTest, DamagedLooksShowAsHealthGoes) {
    TovikPlane& plane = Load({.healthLvl = 1});
    ASSERT_TRUE(plane.damagedPlaneHolder);
    platform::Transform& looks = plane.damagedPlaneHolder->transform();
    auto shown = [&] {
        int count = 0;
        // Each look is a child of the holder, and the number of active children tells which look
        // is drawn: look 4 has four of them on.
        for (int i = 0; i < looks.childCount(); ++i) count += looks.GetChild(i).gameObject().activeSelf() ? 1 : 0;
        return count;
    };

    // 990 of 1100 is the ratio that selects no look, so look 0 stays in place and no child is
    // shown.
    plane.TakeDamage(110);  // exactly 0.9: left as it was
    EXPECT_EQ(plane.lastDamagedState, 0);
    EXPECT_EQ(shown(), 0);
    plane.TakeDamage(1);  // 989
    EXPECT_EQ(plane.lastDamagedState, 1);
    EXPECT_TRUE(looks.GetChild(0).gameObject().activeSelf());
    EXPECT_EQ(shown(), 1);
    // 600 / 1100 is about 0.55, which falls in the band of look 4. The hit after it leaves 49,
    // about 0.04, for look 9.
    plane.TakeDamage(389);  // 600: look 4
    EXPECT_EQ(shown(), 4);
    plane.TakeDamage(551);  // 49: look 9
    EXPECT_EQ(shown(), 9);
    // Adds 1100 to the remaining 49 and is capped at 1100. The ratio is 1 again, so look 0 hides
    // the children that had been shown.
    plane.AddHealthPercent(100);
    EXPECT_EQ(TovikPlane::health, 1100);
    EXPECT_EQ(shown(), 0);
}

TEST_F(TovikPlaneTest, BarsWithAFullValueOfZeroShowEmpty) {
    TovikPlane& plane = Load({});
    // Current and full armor are both 0, the case in which a plain division would give NaN. The
    // health half further down divides 1000 by 0 instead, which would be infinite.
    TovikPlane::armor = 0;
    TovikPlane::armorStart = 0;
    plane.SetArmorBar();
    EXPECT_EQ(plane.armorFillRate, 0.0f);
    // The armor part of the display is hidden for a plane without armor.
    ASSERT_TRUE(plane.tovikArmorBar);
    const float armorFill = plane.tovikArmorBar->GetComponent<platform::Image>()->fillAmount();
    EXPECT_FALSE(std::isnan(armorFill));
    EXPECT_FLOAT_EQ(armorFill, 0.0f);

    TovikPlane::healthStart = 0;
    plane.SetHealthBar();
    EXPECT_EQ(plane.healthFillRate, 0.0f);
    EXPECT_FLOAT_EQ(Fill("TovikHealthBar"), 0.0f);
}

// ----- repeating laser damage

class RepeatingDamageTest : public TovikPlaneTest {
protected:
    static constexpr int kLaserDamage = 10;
    // Health lost to lasers after `seconds` of contact from the next frame on.
    int LostAfter(float seconds) {
        // Comparing health alone is enough because these tests load a profile without armor. With
        // armor, part of the damage would be missing from the result.
        const int before = TovikPlane::health;
        h.Run(seconds);
        return before - TovikPlane::health;
    }
    GameObject& Laser(const std::string& name, int damage = kLaserDamage) {
        return Spawn(name, kEnemyBulletLayer, "Laser", damage);
    }
};

TEST_F(RepeatingDamageTest, TicksEveryTenthOfASecondWhileTheContactLasts) {
    // The first tick comes with the contact and the others 0.1 s apart: 0.25 s covers the ticks at
    // 0, 0.1 and 0.2, and 0.35 s adds the one at 0.3. The durations end halfway between two ticks,
    // so a frame more or less does not change the count.
    for (const auto& [seconds, ticks] : std::vector<std::pair<float, int>>{{0.25f, 3}, {0.35f, 4}}) {
        SCOPED_TRACE(seconds);
        Load({});
        GameObject& laser = Laser("BossLaser");
        EXPECT_EQ(LostAfter(seconds), ticks * kLaserDamage);
        // Deactivating the laser ends its contact, and the whole second that follows must bring no
        // further tick.
        laser.SetActive(false);
        EXPECT_EQ(LostAfter(1.0f), 0);
        EXPECT_FALSE(TovikPlane::Instance()->continuousDamage());
    }
}

TEST_F(RepeatingDamageTest, AnotherColliderLeavingDoesNotEndIt) {
    Load({});
    Laser("BossLaser");
    GameObject& passer = Spawn("Cloud", 0, "Untagged", std::nullopt);
    // Three frames are 0.05 s, so the laser's first tick has already been paid when the other
    // object leaves.
    h.RunFrames(3);
    passer.SetActive(false);  // its contact ends
    EXPECT_TRUE(TovikPlane::Instance()->continuousDamage());
    // The added 10 is that first tick, taken before the measuring began. With it the contact has
    // lasted 0.35 s in all, which makes four ticks.
    EXPECT_EQ(LostAfter(0.3f) + 10, 4 * kLaserDamage);
}

TEST_F(RepeatingDamageTest, TwoCollidersOfOneLaserHurtAtOneRate) {
    Load({});
    GameObject& laser = Laser("BossLaser");
    // The offset of 0.3 keeps the second box on the plane as well. Contacts are counted per laser
    // object and not per collider, so the count is 1 and the damage is not doubled.
    laser.AddComponent<platform::BoxCollider2D>().SetOffset({0.3f, 0.0f});
    EXPECT_EQ(LostAfter(0.35f), 4 * kLaserDamage);
    EXPECT_EQ(TovikPlane::Instance()->laserContactCount(), 1u);
}

TEST_F(RepeatingDamageTest, ALaserThatComesBackStartsOneNewRate) {
    Load({});
    GameObject& laser = Laser("BossLaser");
    h.RunFrames(2);  // first tick
    // Off for a single frame, shorter than the 0.1 s between ticks. A routine that did not end
    // with the contact would wake up beside the new one and push the loss above 40.
    laser.SetActive(false);
    h.RunFrames(1);
    laser.SetActive(true);
    // Ticks at the return and every 0.1 s after it; the first contact's
    // routine does not go on beside the new one.
    const int lost = LostAfter(0.35f);
    EXPECT_EQ(lost, 4 * kLaserDamage);
}

TEST_F(RepeatingDamageTest, TwoLasersEachKeepTheirOwnRate) {
    Load({});
    Laser("LaserA", 10);
    GameObject& second = Laser("LaserB", 1);
    h.RunFrames(9);  // 0.15 s: ticks at 0 and 0.1 from each
    // Two ticks from each laser: 2 x 10 + 2 x 1 = 22. The different damage values show which laser
    // a wrong total comes from.
    EXPECT_EQ(1000 - TovikPlane::health, 22);
    second.SetActive(false);
    h.RunFrames(12);  // 0.35 s in all: A ticks at 0.2 and 0.3
    // Only A goes on, with two more ticks of 10 on top of 22. B leaving must neither stop A nor
    // shift its rhythm.
    EXPECT_EQ(1000 - TovikPlane::health, 42);
}

TEST_F(RepeatingDamageTest, ShieldUpStartsNoRepeatingDamage) {
    TovikPlane& plane = Load({});
    plane.shieldActive = true;
    Laser("BossLaser");
    EXPECT_EQ(LostAfter(0.35f), 0);
    EXPECT_FALSE(plane.continuousDamage());
}

TEST_F(RepeatingDamageTest, ClearingTheFlagEndsEveryRepeatingDamage) {
    TovikPlane& plane = Load({});
    Laser("GoblinLaser");
    h.RunFrames(2);
    // The laser stays active and in contact, so what ends the damage is this call. It also drops
    // the recorded contacts, hence the count of 0.
    plane.EndContinuousDamage();  // the jetpack goblin died
    EXPECT_EQ(LostAfter(0.5f), 0);
    EXPECT_EQ(plane.laserContactCount(), 0u);
}

// ----- pick-ups

GameObject& Drop(const std::string& path, Vector3 at = {}) {
    const Ref<GameObject> made = platform::Resources::Load(path);
    EXPECT_TRUE(made) << path;
    // The loaded object is a template and the test gets a copy of it, so changes to the returned
    // object do not reach later drops.
    return platform::Instantiate(*made, at, platform::Quaternion::identity());
}

TEST_F(TovikPlaneTest, StarsPayFiveOrTenAndLeaveAfterTheirClip) {
    for (bool doubleStars : {false, true}) {
        SCOPED_TRACE(doubleStars);
        // Stored before Load() because the plane takes its star count from the purse while setting
        // up. The score is assigned after the load, as it starts at 0 there.
        gw::WritePurseRecord(h.prefs(), {.stars = 40});
        TovikPlane& plane = Load({});
        TovikPlane::score = 100;
        plane.doubleStarsActive = doubleStars;
        GameObject& star = Drop(std::string(content::kStarTemplate));
        const Ref<GameObject> root(star);
        h.RunFrames(1);

        EXPECT_EQ(TovikPlane::stars, doubleStars ? 42 : 41);
        EXPECT_EQ(TovikPlane::score, doubleStars ? 110 : 105);
        EXPECT_EQ(TextOf("ScoreText"), doubleStars ? "SCORE: 110" : "SCORE: 105");
        EXPECT_TRUE(sound().collectStar->isPlaying());
        // The clip plays on the star's first child, while the root is what gets removed at the
        // end.
        auto* holder = star.transform().GetChild(0).gameObject().GetComponent<platform::Animation>();
        EXPECT_TRUE(holder->IsPlaying(TovikPlane::kStarCollectClip));
        // The star stays for about a second: still there at 0.9 s, gone at 1.05 s. It lies on the
        // plane all that time, so the star count is compared once more to show that the pick-up is
        // paid a single time.
        h.Run(0.9f);
        EXPECT_TRUE(root);
        h.Run(0.15f);
        EXPECT_FALSE(root);
        EXPECT_EQ(TovikPlane::stars, doubleStars ? 42 : 41);  // paid once
    }
}

TEST_F(TovikPlaneTest, HealthAndArmorPowerUpsRepairAQuarter) {
    TovikPlane& plane = Load({.healthLvl = 0, .armorLvl = 2});
    // The repair is a quarter of the full value, not of what is left: 500 + 250 = 750. Armor level
    // 2 has a full value of 400, so 100 becomes 200 and the bar is half full.
    TovikPlane::health = 500;
    TovikPlane::armor = 100;
    GameObject& repair = Drop("Collectables/PowerUp_Health");
    const Ref<GameObject> repairRef(repair);
    h.RunFrames(1);
    EXPECT_EQ(TovikPlane::health, 750);
    EXPECT_TRUE(sound().collectPowerUp->isPlaying());
    EXPECT_TRUE(repair.transform().GetChild(0).gameObject().GetComponent<platform::Animation>()->IsPlaying(
        TovikPlane::kPowerUpCollectClip));
    // With the collider off the power-up cannot be collected again while its clip plays.
    EXPECT_FALSE(repair.GetComponent<platform::Collider2D>()->enabled());

    Drop("Collectables/PowerUp_Armor");
    h.RunFrames(1);
    EXPECT_EQ(TovikPlane::armor, 200);
    EXPECT_FLOAT_EQ(plane.armorFillRate, 0.5f);

    // 900 + 250 would be 1150, so this pick-up runs into the cap of 1000.
    TovikPlane::health = 900;
    Drop("Collectables/PowerUp_Health");
    h.RunFrames(1);
    EXPECT_EQ(TovikPlane::health, 1000);  // capped at the level's full value

    h.Run(1.5f);
    EXPECT_FALSE(repairRef);
}

TEST_F(TovikPlaneTest, TimedPowerUpsLastTheirDurationAndOneSecondMore) {
    struct Case {
        const char* powerUp;
        UpgradeLevels levels;
        // Pointers to members let one loop check the shield, the magnet and the double stars, each
        // through its own flag, indicator and object.
        bool TovikPlane::*flag;
        Ref<platform::Animator> TovikPlane::*indicator;
        Ref<GameObject> TovikPlane::*shown;  // null: only the indicator shows it
        float total;
    };
    // The total is the level plus 5 seconds: level 0 lasts 5, level 5 lasts 10 and level 10 lasts
    // 15. The last of those seconds is the extra one, so level 0 has a duration of 4 s.
    const std::vector<Case> cases{
        {"PowerUp_Shield", {}, &TovikPlane::shieldActive, &TovikPlane::indicatorShield, &TovikPlane::shield, 5.0f},
        {"PowerUp_Shield", {.shieldLvl = 10}, &TovikPlane::shieldActive, &TovikPlane::indicatorShield,
         &TovikPlane::shield, 15.0f},
        {"PowerUp_Magnet", {}, &TovikPlane::magnetActive, &TovikPlane::indicatorMagnet, &TovikPlane::magnet, 5.0f},
        {"PowerUp_Magnet", {.magnetLvl = 5}, &TovikPlane::magnetActive, &TovikPlane::indicatorMagnet,
         &TovikPlane::magnet, 10.0f},
        {"PowerUp_DoubleStars", {}, &TovikPlane::doubleStarsActive, &TovikPlane::indicatorDoubleStars, nullptr, 5.0f},
        {"PowerUp_DoubleStars", {.doubleStarsLvl = 10}, &TovikPlane::doubleStarsActive,
         &TovikPlane::indicatorDoubleStars, nullptr, 15.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.powerUp << " for " << c.total << " s");
        TovikPlane& plane = Load(c.levels);
        Drop(std::string("Collectables/") + c.powerUp);
        h.RunFrames(1);
        EXPECT_TRUE(plane.*c.flag);
        EXPECT_TRUE(InState(plane.*c.indicator, TovikPlane::kIndicatorArrival));
        if (c.shown != nullptr) {
            EXPECT_TRUE((plane.*c.shown)->activeSelf());
        }

        // The indicator leaves 2 s before the end.
        h.Run(c.total - 2.0f - 0.05f);
        EXPECT_FALSE(InState(plane.*c.indicator, TovikPlane::kIndicatorDeparting));
        h.Run(0.1f);
        EXPECT_TRUE(InState(plane.*c.indicator, TovikPlane::kIndicatorDeparting));
        EXPECT_TRUE(plane.*c.flag);

        h.Run(1.9f);
        EXPECT_TRUE(plane.*c.flag);
        h.Run(0.1f);
        EXPECT_FALSE(plane.*c.flag);
        if (c.shown != nullptr) {
            EXPECT_FALSE((plane.*c.shown)->activeSelf());
        }
    }
}

TEST_F(TovikPlaneTest, ASecondTimedPickUpDoesNotExtendTheFirst) {
    TovikPlane& plane = Load({});
    Drop("Collectables/PowerUp_Shield");
    h.RunFrames(1);
    h.Run(2.0f);
    // Collected about 2 s into the first shield. If it started the time anew, the shield would
    // last until about 7 s and the checks at 5 s would fail.
    Drop("Collectables/PowerUp_Shield");
    h.RunFrames(1);
    EXPECT_TRUE(plane.shieldActive);
    h.Run(3.0f);  // 5 s after the first pick-up
    EXPECT_FALSE(plane.shieldActive);
    EXPECT_FALSE(plane.shield->activeSelf());
}

TEST_F(TovikPlaneTest, TheShieldHoldsOffHitsWhileItRuns) {
    Load({});
    Drop("Collectables/PowerUp_Shield");
    h.RunFrames(1);
    Spawn("EnemyBullet", kEnemyBulletLayer, "Untagged", 300, {0.2f, 0.0f, 0.0f});
    h.RunFrames(1);
    EXPECT_EQ(TovikPlane::health, 1000);
    h.Run(5.0f);
    // The first bullet is not removed and still overlaps the plane when the shield ends. Health of
    // 700 is one hit of 300, so a contact that began under the shield is not charged afterwards.
    Spawn("EnemyBullet", kEnemyBulletLayer, "Untagged", 300, {0.2f, 0.0f, 0.0f});
    h.RunFrames(1);
    EXPECT_EQ(TovikPlane::health, 700);
}

// ---------------------------------------------------------------- the stage scene

class TovikPlaneStageTest : public testing::Test {
protected:
    void SetUp() override {
        gw::ResetProcessState();
        content::RegisterAll(h.engine());
    }
    void TearDown() override { gw::ResetProcessState(); }

    // Stage 1 of a run with this profile stored, before the start circle is tapped.
    TovikPlane& Enter(const UpgradeLevels& levels) {
        gw::WriteUpgradeRecord(h.prefs(), levels);
        EXPECT_TRUE(h.LoadScene(1));
        h.RunFrames(1);
        GameObject* canvas = GameObject::Find("Canvas");
        EXPECT_NE(canvas, nullptr);
        // The stage's own canvas has no counter, so one is attached once the scene is loaded. The
        // pointer belongs to that canvas and is valid for as long as the scene is.
        offers = &canvas->AddComponent<KeepPlayingOffers>();
        TovikPlane* plane = TovikPlane::Instance();
        EXPECT_NE(plane, nullptr);
        return *plane;
    }
    Vector3 PlaneAt() const { return TovikPlane::Instance()->transform().position(); }
    GameObject& EnemyShot(const char* tag, int damage, Vector3 offset = {}) {
        GameObject& shot = h.world().Create("EnemyBullet");
        shot.layer = kEnemyBulletLayer;
        shot.tag = tag;
        // Placed relative to the plane, as the stage decides where the plane stands and the origin
        // need not be in its reach.
        shot.transform().SetPosition(PlaneAt() + offset);
        shot.AddComponent<platform::BoxCollider2D>().SetSize({0.3f, 0.6f});
        shot.AddComponent<gw::EnemyDamage>().damage = damage;
        return shot;
    }
    GameObject& DropAt(const std::string& path, Vector3 offset = {}) { return Drop(path, PlaneAt() + offset); }

    Harness h;
    KeepPlayingOffers* offers = nullptr;
};

TEST_F(TovikPlaneStageTest, PlaneComesUpWithItsDisplayAndTakesHitsArmorFirst) {
    TovikPlane& plane = Enter({.healthLvl = 1, .armorLvl = 1, .mainGunLvl = 2});
    EXPECT_TRUE(plane.tovikHealthBar && plane.tovikArmorBar && plane.healthText && plane.armorText &&
                plane.scoreText && plane.indicatorShield && plane.indicatorMagnet && plane.indicatorDoubleStars &&
                plane.dangerZone && plane.damagedPlaneHolder && plane.shield && plane.magnet &&
                plane.tovikPlaneAnimation && plane.planeHit);
    // The controller was asked to fit the guns to the profile.
    auto* controller = gw::PlaneManager::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->bulletPool);
    EXPECT_FLOAT_EQ(controller->fireRate, 0.375f);

    // 300 - 200 leaves 100 armor, a third of the bar, and health is not touched.
    EnemyShot("Untagged", 200);
    h.RunFrames(1);
    EXPECT_EQ(TovikPlane::armor, 100);
    EXPECT_EQ(TovikPlane::health, 1100);
    EXPECT_NEAR(plane.tovikArmorBar->GetComponent<platform::Image>()->fillAmount(), 1.0f / 3.0f, 1e-5f);

    // The meteor carries no EnemyDamage component, and its 750 comes from the tag and layer. The
    // remaining 100 armor goes first, then 650 of 1100 health, which leaves 450.
    GameObject& meteor = h.world().Create("Meteor");
    meteor.layer = kEnemyPlaneLayer;
    meteor.tag = gw::kTagMeteor;
    meteor.transform().SetPosition(PlaneAt());
    meteor.AddComponent<platform::CircleCollider2D>().SetRadius(1.0f);
    h.RunFrames(1);
    EXPECT_EQ(TovikPlane::armor, 0);
    EXPECT_EQ(TovikPlane::health, 450);
    EXPECT_EQ(plane.healthText->text, "450");
    EXPECT_EQ(plane.armorText->text, "0");
}

TEST_F(TovikPlaneStageTest, DangerZoneThenOneDeathThenTheComebackThenGameOver) {
    TovikPlane& plane = Enter({});
    auto* controller = gw::PlaneManager::Instance();
    ASSERT_NE(controller, nullptr);

    // Leaves exactly 100 of 1000, so the danger zone is on, and each of the two shots that follow
    // would be fatal by itself.
    EnemyShot("Untagged", 900);
    h.RunFrames(1);
    EXPECT_TRUE(plane.dangerZoneBlinking);

    EnemyShot("Untagged", 100, {0.1f, 0.0f, 0.0f});
    EnemyShot("Untagged", 100, {-0.1f, 0.0f, 0.0f});
    h.RunFrames(1);
    EXPECT_TRUE(plane.isDown());
    EXPECT_EQ(TovikPlane::numberOfKills, 1);
    EXPECT_EQ(offers->count, 1);
    EXPECT_NE(gw::PopUpHandler::popupType, gw::PopupType::GameOver);
    EXPECT_FALSE(controller->gameActive);
    // While the plane is down its collider is off and the controller's game is inactive. The
    // direct call to TakeDamage goes around the collider and shows that the plane's own state
    // refuses the damage too.
    EXPECT_FALSE(plane.GetComponent<platform::Collider2D>()->enabled());
    plane.TakeDamage(400);
    EXPECT_EQ(TovikPlane::numberOfKills, 1);

    h.Run(2.0f);
    plane.NewPlane();
    EXPECT_EQ(TovikPlane::health, 1000);
    EXPECT_EQ(gw::PopUpHandler::popupType, gw::PopupType::Play);
    // With the controller present the comeback begins with a fly-in, and the collider is checked
    // to be on again after the 4.1 s that cover it.
    EXPECT_TRUE(controller->flyInRunning());
    h.Run(4.1f);  // the fly-in and the second after it
    EXPECT_TRUE(plane.GetComponent<platform::Collider2D>()->enabled());
    EXPECT_FLOAT_EQ(gw::GameManager::Instance()->speed, 3.0f);

    plane.TakeDamage(1000);
    EXPECT_EQ(TovikPlane::numberOfKills, 2);
    EXPECT_EQ(offers->count, 1);
    EXPECT_EQ(gw::PopUpHandler::popupType, gw::PopupType::GameOver);
}

TEST_F(TovikPlaneStageTest, StarsPayAndTheMagnetPullsAtTwentyFiveUnitsPerSecond) {
    TovikPlane& plane = Enter({});
    DropAt(std::string(content::kStarTemplate));
    h.RunFrames(1);
    EXPECT_EQ(TovikPlane::stars, 1);
    EXPECT_EQ(TovikPlane::score, 5);

    // The two drops sit 0.3 to either side, both within the plane's collider, so a single frame
    // collects them both.
    DropAt("Collectables/PowerUp_DoubleStars", {0.3f, 0.0f, 0.0f});
    DropAt("Collectables/PowerUp_Magnet", {-0.3f, 0.0f, 0.0f});
    h.RunFrames(1);
    EXPECT_TRUE(plane.doubleStarsActive);
    EXPECT_TRUE(plane.magnetActive);
    EXPECT_TRUE(plane.magnet->activeInHierarchy());
    DropAt(std::string(content::kStarTemplate));
    h.RunFrames(1);
    // The star collected with double stars adds 2 and 10 to the 1 and 5 from before.
    EXPECT_EQ(TovikPlane::stars, 3);
    EXPECT_EQ(TovikPlane::score, 15);

    // In slow time too the pull counts game time.
    for (float scale : {1.0f, 0.1f}) {
        SCOPED_TRACE(scale);
        platform::Time::SetTimeScale(scale);
        GameObject& star = DropAt(std::string(content::kStarTemplate), {0.0f, 6.0f, 0.0f});
        h.RunFrames(1);
        // The magnet moves the star's first child and not the root, so the distance has to be
        // measured on the child.
        platform::Transform& holder = star.transform().GetChild(0);
        const float before = holder.position().y;
        h.RunFrames(6);
        // Six frames are 0.1 s of real time. At scale 1 the star falls 25 x 0.1 = 2.5 units, at
        // scale 0.1 it falls 0.25.
        EXPECT_NEAR(before - holder.position().y, 25.0f * scale * 6.0f / 60.0f, 1e-3f);
        platform::Time::SetTimeScale(1.0f);
        // Back at normal speed, half a second is enough to pull the star over at most 6 units. The
        // two stars of the loop pay 2 each, which takes the count from 3 to 7.
        h.Run(0.5f);
    }
    EXPECT_EQ(TovikPlane::stars, 7);
}

TEST_F(TovikPlaneStageTest, StarsThatScrollOutOfViewAreCulled) {
    Enter({});
    auto* camera = platform::Camera::main();
    ASSERT_NE(camera, nullptr);
    // At the camera's height but off to the side, so that the star scrolls out of view instead of
    // being collected.
    GameObject& star = Drop(std::string(content::kStarTemplate), {4.0f, camera->transform().position().y, 0.0f});
    const Ref<GameObject> root(star);
    h.RunFrames(1);
    gw::GameManager::canMove = true;
    // It is 12.8 below the camera as it leaves the view, once the rig has
    // climbed 13.3: more than 12, so it goes then.
    ASSERT_TRUE(h.RunUntil([&] { return camera->transform().position().y > 13.0f; }, 10.0f));
    // By then the star is already more than 12 below the camera but has not left the view, so the
    // distance alone does not remove it.
    EXPECT_TRUE(root);
    EXPECT_TRUE(h.RunUntil([&] { return !root; }, 0.5f)) << "the star was not culled";
    EXPECT_NEAR(camera->transform().position().y, 13.3f, 0.1f);
}

TEST_F(TovikPlaneStageTest, TimedPowerUpsRunByTheirLevels) {
    TovikPlane& plane = Enter({.magnetLvl = 2, .shieldLvl = 3});
    DropAt("Collectables/PowerUp_Shield", {0.3f, 0.0f, 0.0f});
    DropAt("Collectables/PowerUp_Magnet", {-0.3f, 0.0f, 0.0f});
    h.RunFrames(1);
    // Shield level 3: 7 s + 1; magnet level 2: 6 s + 1.
    h.Run(6.9f);
    // The checks follow the two end times: at 6.9 s both effects run, at 7.1 s the magnet has
    // ended, and by 8 s the shield has as well. Each one keeps its own timer, although both were
    // collected in the same frame.
    EXPECT_TRUE(plane.shieldActive);
    EXPECT_TRUE(plane.magnetActive);
    h.Run(0.2f);
    EXPECT_TRUE(plane.shieldActive);
    EXPECT_FALSE(plane.magnetActive);
    EXPECT_FALSE(plane.magnet->activeSelf());
    h.Run(0.9f);
    EXPECT_FALSE(plane.shieldActive);
    EXPECT_FALSE(plane.shield->activeSelf());
}

}  // namespace
