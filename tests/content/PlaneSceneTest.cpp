/*
 * Drives stage scenes through the test harness and checks that the built objects agree with what
 * the flight code looks up by name, path, tag, child position and layer. The fixture resets
 * process-wide state and registers the content before a test loads a scene; a test then searches
 * the live world, usually after running a frame or two. One parameterised suite repeats the plane
 * checks over the stage table, another checks layer pairs in both directions, and a small
 * hand-built scene confirms that those pairs become real trigger contacts. The last test does
 * without the fixture: it runs the simulation command on a temporary profile and compares the
 * file's bytes before and after.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/SimCommand.h"
#include "content/Content.h"
#include "content/Layers.h"
#include "content/plane/Plane.h"
#include "content/plane/ShotPools.h"
#include "content/stage/StageScene.h"
#include "content/stage/StageTable.h"
#include "core/ProcessState.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "core/profile/SaveStrings.h"
#include "core/screens/Interface.h"
#include "core/screens/PopUpHandler.h"
#include "core/stage/LevelGenerator.h"
#include "core/weapons/Bullet.h"
#include "core/weapons/SideBullet.h"
#include "platform/Animation.h"
#include "platform/BoxCollider.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/LayerMask.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Preferences.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "tests/ParamNames.h"
#include "tests/content/StageScenePrinter.h"

namespace {

using gw::PlaneManager;
using platform::GameObject;
using platform::Harness;
using platform::Transform;

// Base for the tests that need an engine. GoogleTest builds a new fixture object for each test, so
// the harness and its world are not shared between tests; the process state and the log are, which
// is why SetUp resets them.
class PlaneSceneTest : public ::testing::Test {
protected:
    // The order matters at the ends: the statics are reset before anything can read them, and the
    // content is registered before a test asks for a scene. Clearing the log makes a later count
    // of errors belong to this test alone.
    void SetUp() override {
        gw::ResetProcessState();
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        content::RegisterAll(h.engine());
    }
    // The echo setting is static, so leaving it off would silence tests that run later in the same
    // process.
    void TearDown() override { platform::Log::SetEcho(true); }

    // Looks a part up by its path below the parent, with slashes between levels, and turns a miss
    // into null so that a test can report the missing name instead of dereferencing it.
    GameObject* Under(GameObject& parent, std::string_view path) {
        Transform* found = parent.transform().Find(path);
        return found != nullptr ? &found->gameObject() : nullptr;
    }

    Harness h;
};

// ---------------------------------------------------------------- every stage scene

class EveryStageScenePlane : public PlaneSceneTest, public ::testing::WithParamInterface<content::StageSceneEntry> {};

// Runs once for each entry of the stage table. The checks go from the plane to its parts, its
// controller's references, the weapons, and then the scene objects the controller and the
// interface depend on, so an early failure usually explains the later ones.
TEST_P(EveryStageScenePlane, HasThePlaneWithTheNamesItsControllerFinds) {
    ASSERT_TRUE(h.LoadScene(GetParam().buildIndex));
    h.RunFrames(1);

    GameObject* plane = GameObject::Find(content::kPlaneObject);
    ASSERT_NE(plane, nullptr);
    ASSERT_NE(plane->transform().parent(), nullptr);
    EXPECT_EQ(plane->transform().parent()->gameObject().name, content::kCameraRigObject) << "it rides on the rig";
    EXPECT_NE(plane->GetComponent<gw::TovikPlane>(), nullptr);
    ASSERT_NE(plane->GetComponent<PlaneManager>(), nullptr);
    EXPECT_EQ(PlaneManager::Instance(), plane->GetComponent<PlaneManager>());
    auto* body = plane->GetComponent<platform::Collider2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isTrigger);
    EXPECT_EQ(platform::LayerMask::LayerToName(plane->layer), content::kLayerPlayer);

    // The plane's parts are expected below its first child, not below the plane itself. Putting
    // another child in front of it makes the lookups below miss, even though the parts still
    // exist.
    GameObject& first = plane->transform().GetChild(0).gameObject();
    for (const char* name : {PlaneManager::kBodyName, PlaneManager::kFirePosition, PlaneManager::kSideFirePosition,
                             PlaneManager::kPlaneShadow, PlaneManager::kElipse, PlaneManager::kGunsHolder,
                             gw::TovikPlane::kShield, gw::TovikPlane::kMagnet}) {
        EXPECT_NE(Under(first, name), nullptr) << name;
    }
    GameObject* hitLook = Under(first, std::string(PlaneManager::kBodyName) + "/" + content::kBodyHitLook);
    ASSERT_NE(hitLook, nullptr);
    // The hit look is present but starts with its renderer off; only the ordinary body shows until
    // something switches it on.
    EXPECT_FALSE(hitLook->GetComponent<platform::SpriteRenderer>()->enabled());
    GameObject& guns = *Under(first, PlaneManager::kGunsHolder);
    for (gw::Gun gun : {gw::Gun::Main, gw::Gun::Wing, gw::Gun::Side}) {
        // Level 10 is included. A gun may have no model at a level, in which case GunModelPath
        // gives null and the level is passed over; a path that is given must exist under the guns
        // holder.
        for (int level = 0; level <= 10; ++level) {
            if (const char* model = gw::GunModelPath(gun, level)) {
                EXPECT_NE(Under(guns, model), nullptr) << model;
            }
        }
    }
    for (const char* field : {gw::TovikPlane::kShield, gw::TovikPlane::kMagnet}) {
        // The layer matrix keeps the Player layer from touching itself, so on this layer the
        // shield and the magnet make no contact with the plane's own collider, while they still
        // meet enemies and their bullets.
        EXPECT_EQ(Under(first, field)->layer, plane->layer) << "the plane's own fields ride on its layer";
    }

    PlaneManager& controller = *PlaneManager::Instance();
    EXPECT_LT(controller.boundLeft, controller.boundRight);
    EXPECT_LT(controller.boundDown, controller.boundUp);
    // Equal limits are accepted here, unlike in the other bounds, so a camera with no room to move
    // sideways or otherwise between them still passes.
    EXPECT_LE(controller.cameraMin, controller.cameraMax);
    EXPECT_LT(controller.planeBoundsLeft, controller.planeBoundsRight);
    ASSERT_NE(controller.guiCamera.Get(), nullptr);
    EXPECT_EQ(controller.guiCamera->gameObject().name, content::kGuiCameraObject);
    EXPECT_NE(controller.firePosition.Get(), nullptr);
    EXPECT_NE(controller.sideFirePosition.Get(), nullptr);
    EXPECT_NE(controller.bulletPool.Get(), nullptr);
    EXPECT_EQ(controller.bulletPool->transform().parent()->gameObject().name, PlaneManager::kShotsHolder);
    // Being the first root is an ordering rule, not a matter of tidiness: a root created ahead of
    // the shots holder breaks it.
    EXPECT_EQ(h.world().roots().front()->name, PlaneManager::kShotsHolder) << "shots update before their guns";

    for (GameObject* weapon : {controller.weaponLaser.Get(), controller.weaponTesla.Get(),
                               controller.weaponBlades.Get(), controller.weaponBomb.Get()}) {
        ASSERT_NE(weapon, nullptr);
        // The weapons must exist from the start but be switched off, so the controller holds
        // references to inactive objects rather than searching for them by name.
        EXPECT_FALSE(weapon->activeSelf()) << weapon->name;
    }
    EXPECT_NE(controller.weaponLaser->name.find("Laser"), std::string::npos);
    // The launch animation sits on the laser's first child, so the order of that weapon's children
    // is part of what is checked.
    GameObject& launcher = controller.weaponLaser->transform().GetChild(0).gameObject();
    auto* laserLaunch = launcher.GetComponent<platform::Animation>();
    ASSERT_NE(laserLaunch, nullptr);
    EXPECT_NE(laserLaunch->GetState(PlaneManager::kLaserClip), nullptr);

    for (const char* reference : {PlaneManager::kArmor2Body, PlaneManager::kArmor2Hit, PlaneManager::kArmor3Body,
                                  PlaneManager::kArmor3Hit}) {
        GameObject* found = GameObject::Find(reference);
        ASSERT_NE(found, nullptr) << reference;
        EXPECT_FALSE(found->GetComponent<platform::SpriteRenderer>()->sprite.empty());
    }
    GameObject* clouds = GameObject::Find(PlaneManager::kShopAndClouds);
    ASSERT_NE(clouds, nullptr);
    EXPECT_NE(clouds->transform().GetChild(0).gameObject().GetComponent<platform::Animation>(), nullptr);
    EXPECT_NE(platform::Camera::main()->GetComponent<platform::Animation>(), nullptr) << "the bomb's shake";

    GameObject* canvas = GameObject::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    auto* popUps = canvas->GetComponent<gw::PopUpHandler>();
    ASSERT_NE(popUps, nullptr);
    EXPECT_NE(popUps->slowTimeMenu.Get(), nullptr);
    EXPECT_NE(popUps->resume.Get(), nullptr);
    EXPECT_NE(gw::Interface::Instance(), nullptr);
    // Covers the whole load and the first frame: a scene can have all its objects in place and
    // still fail here if building or starting it logged an error.
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0u);
}

// The entry's name becomes the test's suffix, so names in the stage table have to be unique and
// made of letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Scenes, EveryStageScenePlane, ::testing::ValuesIn(content::kStageScenes),
                         [](const auto& scene) { return std::string(scene.param.name); });

// Makes a round trip for each target: its world position is projected to a screen point, and a ray
// from that point must come back to the same object. This catches a target that is off the screen,
// out of reach or covered by another.
TEST_F(PlaneSceneTest, EveryTouchTargetIsHitByTheInterfaceCamerasRayAtItsPlaceOnTheScreen) {
    gw::LevelGenerator::checkpoint = true;  // a run from the map: the start circle is up
    ASSERT_TRUE(h.LoadScene(1));
    h.RunFrames(1);
    platform::Camera& gui = *GameObject::Find(content::kGuiCameraObject)->GetComponent<platform::Camera>();
    // The start circle is added by hand because it is checked along with the entries of the tap
    // target table.
    std::vector<const char*> targets{PlaneManager::kStartCircle};
    for (const content::TapTarget& tap : content::kTapTargets) targets.push_back(tap.name);
    for (const char* name : targets) {
        GameObject* target = GameObject::Find(name);
        ASSERT_NE(target, nullptr) << name;
        ASSERT_NE(target->GetComponent<platform::BoxCollider>(), nullptr) << name;
        const platform::Vector3 screen = gui.WorldToScreenPoint(target->transform().position());
        EXPECT_GE(screen.x, 0.0f);
        // The range is half open: on a screen 1080 wide, x may be 0 but not 1080, and the height
        // of 1920 is treated the same way.
        EXPECT_LT(screen.x, 1080.0f);
        EXPECT_GE(screen.y, 0.0f);
        EXPECT_LT(screen.y, 1920.0f);
        platform::RaycastHit hit;
        // A miss must end the test here, since the next line reads the collider out of the hit.
        ASSERT_TRUE(platform::Physics::Raycast(gui.ScreenPointToRay(screen), hit, PlaneManager::kTouchReach)) << name;
        // The ray reports one hit, so a different collider lying in front of the target shows up
        // as the wrong name.
        EXPECT_EQ(hit.collider->gameObject().name, name);
    }
    auto* circle = GameObject::Find(PlaneManager::kStartCircle)->GetComponent<platform::Animation>();
    ASSERT_NE(circle, nullptr);
    EXPECT_NE(circle->GetState(PlaneManager::kStartCircleClip), nullptr);
}

// ---------------------------------------------------------------- the shot pools

TEST_F(PlaneSceneTest, EveryShotPoolTemplateHasItsShotsTagsAndLayer) {
    ASSERT_TRUE(h.LoadScene(1));
    // Resolved once from the layer's name, because game objects store the layer as an index.
    const int shotLayer = content::LayerIndex(content::kLayerPlayerShot);
    for (gw::Gun gun : {gw::Gun::Main, gw::Gun::Wing, gw::Gun::Side}) {
        for (int level = 0; level <= 10; ++level) {
            const std::optional<std::string> path = gw::ShotPoolPath(gun, level);
            // An absent path is allowed only for the wing and side guns at level 0. The main gun
            // needs a pool at every level from 0 to 10.
            if (!path) {
                EXPECT_NE(gun, gw::Gun::Main);
                EXPECT_EQ(level, 0);
                continue;
            }
            SCOPED_TRACE(*path);
            platform::Ref<GameObject> pool = platform::Resources::Load(*path);
            ASSERT_TRUE(pool);
            const int expected = gun == gw::Gun::Main   ? content::kMainPoolShots
                                 : gun == gw::Gun::Wing ? content::kWingPoolShots
                                                        : content::kSidePoolShots;
            ASSERT_EQ(pool->transform().childCount(), expected);
            const char* tag = gun == gw::Gun::Main   ? gw::kTagPlayerBullet
                              : gun == gw::Gun::Wing ? gw::kTagWingBullet
                                                     : gw::kTagSideBullet;
            for (Transform* shot : pool->transform().children()) {
                // Side shots are pairs driven by one SideBullet with a named shot in each half;
                // the main and wing guns use Bullet instead. The two-holder layout checked below
                // is common to both kinds.
                if (gun == gw::Gun::Side) {
                    auto* pair = shot->gameObject().GetComponent<gw::SideBullet>();
                    ASSERT_NE(pair, nullptr);
                    // Never straight up nor flat: both shots always leave at their sides.
                    EXPECT_GT(pair->angle, 0.0f);
                    EXPECT_LT(pair->angle, 90.0f);
                    EXPECT_NE(shot->GetChild(0).Find(gw::SideBullet::kLeftShot), nullptr);
                    EXPECT_NE(shot->GetChild(1).Find(gw::SideBullet::kRightShot), nullptr);
                } else {
                    EXPECT_NE(shot->gameObject().GetComponent<gw::Bullet>(), nullptr);
                }
                ASSERT_EQ(shot->childCount(), 2);
                for (Transform* holder : shot->children()) {
                    EXPECT_NE(holder->gameObject().GetComponent<platform::Animation>(), nullptr);
                    // Tag, layer and collider belong to the first child of each holder, while the
                    // holder carries the animation. Contacts are therefore made by the part, not
                    // by the shot's root.
                    GameObject& part = holder->GetChild(0).gameObject();
                    EXPECT_EQ(part.tag, platform::Name(tag));
                    EXPECT_EQ(part.layer, shotLayer);
                    auto* touch = part.GetComponent<platform::Collider2D>();
                    ASSERT_NE(touch, nullptr);
                    EXPECT_TRUE(touch->isTrigger);
                }
            }
        }
    }
}

// ---------------------------------------------------------------- the layer matrix

struct TouchCase {
    const char* a;
    const char* b;
    // Whether the two layers are expected to make contact; the order of a and b carries no
    // meaning.
    bool touch;
};

// GoogleTest finds this through the argument's namespace and shows a case as, for instance,
// "Player and EnemyPlane" instead of raw bytes.
void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.a << " and " << c.b; }

class LayerMatrix : public PlaneSceneTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(LayerMatrix, TouchesByRole) {
    const TouchCase& c = GetParam();
    const platform::LayerTable& layers = h.engine().layers();
    const int a = layers.NameToLayer(c.a);
    const int b = layers.NameToLayer(c.b);
    // A name that is not in the table must stop the test before its index is used to read the
    // matrix.
    ASSERT_GE(a, 0) << c.a;
    ASSERT_GE(b, 0) << c.b;
    EXPECT_EQ(layers.Touch(a, b), c.touch) << c.a << " / " << c.b;
    // Asked the other way round as well, so a matrix filled in on one side only fails. For a layer
    // paired with itself both questions are the same.
    EXPECT_EQ(layers.Touch(b, a), c.touch) << c.b << " / " << c.a;
}

INSTANTIATE_TEST_SUITE_P(
    Roles, LayerMatrix,
    ::testing::Values(TouchCase{"EnemyPlane", "EnemyBullet", false}, TouchCase{"EnemyPlane", "EnemyPlane", false},
                      TouchCase{"EnemyBullet", "EnemyBullet", false}, TouchCase{"Player", "EnemyPlane", true},
                      TouchCase{"Player", "EnemyBullet", true}, TouchCase{"Player", content::kLayerNeverTargeted, true},
                      TouchCase{"PlayerShot", "EnemyPlane", true}, TouchCase{"PlayerShot", "EnemyBullet", true},
                      TouchCase{"Player", "PlayerShot", false}, TouchCase{"Player", "Player", false},
                      TouchCase{"PlayerShot", "PlayerShot", false}, TouchCase{content::kLayerNeverTargeted, "PlayerShot", false},
                      TouchCase{content::kLayerNeverTargeted, "EnemyPlane", false},
                      TouchCase{content::kLayerNeverTargeted, "EnemyBullet", false},
                      TouchCase{content::kLayerNeverTargeted, content::kLayerNeverTargeted, true},
                      TouchCase{"Default", "EnemyPlane", true}, TouchCase{"Default", "PlayerShot", true},
                      TouchCase{"Default", "Player", true}),
                         test_names::FromPrinted{});

// Records the trigger contacts its object gets.
class ContactLog : public platform::Behaviour {
public:
    // Counts entries only, so a contact that lasts over several frames adds one.
    int entered = 0;
    void OnTriggerEnter2D(platform::Collider2D&) override { ++entered; }
};

TEST_F(PlaneSceneTest, AnEnemyShotPassesThroughAnEnemyButMeetsTheShotsAndThePlane) {
    h.engine().scenes().Add("Contacts", 40, [](platform::World& world) {
        // Builds one trigger box on the given layer and returns its log. The box keeps its default
        // size, and the counts below need all four boxes to overlap, including the outermost two,
        // which stand 0.6 apart.
        auto place = [&world](const char* name, const char* layer, float x) -> ContactLog& {
            GameObject& object = world.Create(name);
            object.layer = content::LayerIndex(layer);
            object.transform().SetLocalPosition({x, 0.0f, 0.0f});
            object.AddComponent<platform::BoxCollider2D>().isTrigger = true;
            return object.AddComponent<ContactLog>();
        };
        place("EnemyShot", content::kLayerEnemyBullet, 0.0f);
        place("Enemy", content::kLayerEnemyPlane, 0.2f);
        place("Plane", content::kLayerPlayer, 0.4f);
        place("Shot", content::kLayerPlayerShot, 0.6f);
    });
    ASSERT_TRUE(h.LoadScene("Contacts"));
    h.RunFrames(2);
    auto entered = [](const char* name) { return GameObject::Find(name)->GetComponent<ContactLog>()->entered; };
    // Four objects make six pairs. The layers rule out enemy shot with enemy and plane with shot,
    // which leaves four pairs, each reported to both of its sides: eight entries, two for each
    // object.
    EXPECT_EQ(entered("EnemyShot"), 2);  // the plane and the shot
    EXPECT_EQ(entered("Enemy"), 2);      // the plane and the shot
    EXPECT_EQ(entered("Plane"), 2);      // both enemies, not its own shot
    EXPECT_EQ(entered("Shot"), 2);       // both enemies
}

// ---------------------------------------------------------------- the runner's example

TEST(StartAndSteerExample, StartsPlayFiresAndLeavesTheStoredProfileAlone) {
    // Written as a plain TEST, so it does the fixture's reset and log silencing itself; the
    // simulation command is run without the harness.
    gw::ResetProcessState();
    platform::Log::SetEcho(false);
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    const fs::path dir = fs::temp_directory_path() / ("gw-start-and-steer-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path prefsFile = dir / "preferences.json";
    {
        // The inner scope ends this Preferences object before the command opens the same file, so
        // two live stores never share it.
        platform::Preferences prefs(prefsFile);
        // Fields left out of the braces take their defaults, so the stored profile has just these
        // upgrades and, below, these stars and this high score.
        gw::WriteUpgradeRecord(prefs, {.mainGunLvl = 2, .wingGunLvl = 1});
        gw::WritePurseRecord(prefs, {.stars = 120, .highScore = 900});
        ASSERT_TRUE(prefs.Save());
    }
    // Reads in binary so that the comparison is byte for byte, with no translation of line
    // endings.
    auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // Taken after the save and before the flight, as the baseline for the last comparison.
    const std::string before = read(prefsFile);
    const std::string input = std::string(GW_RESOURCE_DIR) + "/examples/start-and-steer.txt";
    // The argument list holds string views, so the path strings need to be named variables that
    // live until the command returns; a view of a temporary would dangle.
    const std::string prefsArg = prefsFile.string();
    const std::vector<std::string_view> args{"--scene", "1", "--input", input, "--prefs", prefsArg, "--seconds", "6",
                                             "--report", "-"};
    std::ostringstream out;
    std::ostringstream err;
    // On a non-zero result the command's error text becomes the failure message, and parsing is
    // not attempted.
    ASSERT_EQ(app::RunSimCommand(args, out, err), 0) << err.str();

    // The dash sends the report to the output stream, which must hold nothing but the JSON
    // document, or the parse throws.
    const nlohmann::json report = nlohmann::json::parse(out.str());
    EXPECT_TRUE(report["play"]["started"].get<bool>());
    EXPECT_GT(report["play"]["shotsFired"].get<int>(), 5);
    EXPECT_EQ(report["log"]["errors"], 0);
    // Even a rewrite with equal values in another layout would fail, since the text itself is
    // compared.
    EXPECT_EQ(read(prefsFile), before) << "no save point in this flight";
    fs::remove_all(dir);
    platform::Log::SetEcho(true);
}

}  // namespace
