#include <gtest/gtest.h>

#include <vector>

#include <string>

#include "bosses/plane/BossPlane.h"
#include "platform/Camera.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "core/plane/PlaneManager.h"
#include "core/screens/PopUpHandler.h"
#include "core/plane/TovikPlane.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SpriteRenderer.h"
#include "tests/desktop/WindowFixture.h"

// Screenshots of the real stage at known moments: what the picture shows at
// the places where the engine has the start circle, the plane, its shots and
// the boss.

namespace {

using gw::PlaneManager;
using platform::GameObject;
using platform::SpriteRenderer;
using platform::Vector2;
using platform::Vector3;
using window_test::Brightness;
using window_test::Shows;

constexpr float kPlaneSceneCloudsGone = 2.5f;

class ScreenshotTest : public window_test::WindowStageTest {
protected:
    // The first shot of the plane's pools that is in view well above the plane.
    SpriteRenderer* ShotInView() {
        SpriteRenderer* found = nullptr;
        GameObject* shots = GameObject::Find(PlaneManager::kShotsHolder);
        if (shots == nullptr) return nullptr;
        const float planeY = plane().transform().position().y;
        std::vector<SpriteRenderer*> renderers;
        shots->GetComponentsInChildren(renderers);
        for (SpriteRenderer* renderer : renderers) {
            if (renderer->sprite == "PlayerBullet" && renderer->isVisible() &&
                renderer->transform().position().y > planeY + 3.0f) {
                found = renderer;
                break;
            }
        }
        return found;
    }
};

TEST_F(ScreenshotTest, TheStartCircleAndTheWeaponTapsShowWhereTheInterfaceCameraHasThem) {
    Load();
    const auto picture = Shot();
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(picture.height, 960);

    const Vector2 center = ScreenOf(PlaneManager::kStartCircle);
    GameObject& circle = Find(PlaneManager::kStartCircle);
    // Both cameras see as much of their worlds.
    const float radius = circle.GetComponent<SpriteRenderer>()->localSize().x * 0.5f * ScreenPixelsPerUnit();
    // Its rim, a few pixels inside its edge, and a light disc over the darker ground.
    EXPECT_TRUE(Shows(At(picture, {center.x + radius - 3.0f, center.y}), Look(PlaneManager::kStartCircle).outline));
    EXPECT_TRUE(Shows(At(picture, {center.x, center.y + radius - 3.0f}), Look(PlaneManager::kStartCircle).outline));
    EXPECT_GT(Brightness(At(picture, center)), Brightness(At(picture, {center.x, center.y + radius * 1.5f})) + 60);

    for (const char* tap : {PlaneManager::kTapLaser, PlaneManager::kTapTesla, PlaneManager::kTapBomb}) {
        EXPECT_TRUE(Shows(At(picture, ScreenOf(tap)), Look(tap).color)) << tap;
    }
    // The health bar is full: red at its left end, clear of its figure in the middle.
    const Vector2 bar = ScreenOf("TovikHealthBar");
    const float barHalf = Look("HealthBar").size.x * 0.5f * ScreenPixelsPerUnit();
    EXPECT_TRUE(Shows(At(picture, {bar.x - barHalf + 6.0f, bar.y}), Look("HealthBar").color));
}

TEST_F(ScreenshotTest, ThePlaneFliesWithItsShotsWhereTheEngineHasThem) {
    Load();
    StartPlay();
    h.Press(540.0f, 300.0f);
    // The clouds over the hangar part as play starts; then the view is clear.
    h.Run(kPlaneSceneCloudsGone);
    SpriteRenderer* shot = nullptr;
    ASSERT_TRUE(h.RunUntil([&] { return (shot = ShotInView()) != nullptr; }, 3.0f));
    const auto picture = Shot();

    GameObject& body = Find("TovikPlane");
    EXPECT_TRUE(Shows(AtWorld(picture, body.transform().position()), Look("TovikPlaneGameplay").color));
    EXPECT_TRUE(Shows(AtWorld(picture, shot->transform().position()), Look("PlayerBullet").color));
    // The plane's shadow lies below it and to the right, darker than the ground beside it.
    const Vector3 shadow = Find(PlaneManager::kPlaneShadow).transform().position();
    const Vector3 beside{shadow.x + 3.0f, shadow.y, shadow.z};
    EXPECT_LT(Brightness(AtWorld(picture, {shadow.x, shadow.y - 0.5f, shadow.z})),
              Brightness(AtWorld(picture, beside)));
}

TEST_F(ScreenshotTest, TheSlowTimeWeaponScreenShowsItsControlsWhereTheLayoutPutsThem) {
    plane_stage::StageSetup setup;
    setup.levels.bombLvl = 1;  // bought in the hangar, so the weapon screen offers it
    setup.purse.bomb = 1;      // with one charge to use
    Load(setup);
    StartPlay();
    h.Press(540.0f, 300.0f);
    h.Run(kPlaneSceneCloudsGone);
    const auto flying = Shot();
    const auto planeFlying = AtWorld(flying, Find("TovikPlane").transform().position());

    h.Release();
    ASSERT_TRUE(SlowTimeScreenOpen());
    h.Run(0.5f);  // the screen fades in, in real time
    const auto picture = Shot();

    const std::string row = std::string("Canvas/SlowTimeScreen/AnimationHolder/") + gw::SlotOf(gw::WeaponKind::Bomb).holder +
                            "/AnimationHolder/";
    auto rectOf = [&](const std::string& name) { return Find(row + name).GetComponent<platform::RectTransform>()->screenRect(); };
    // The use control in the colour the game gives it, clear of its caption
    // in the middle, and the bomb's icon.
    const platform::Rect use = rectOf(gw::PopUpHandler::kButtonUse);
    const platform::Color useColor =
        Look("ButtonUse").color * Find(row + gw::PopUpHandler::kButtonUse).GetComponent<platform::Image>()->color;
    EXPECT_TRUE(Shows(At(picture, {use.center().x + use.width * 0.35f, use.center().y}), useColor));
    const platform::Rect icon = rectOf(gw::PopUpHandler::kPowerUpIcon);
    EXPECT_TRUE(Shows(At(picture, icon.center()), Look("WeaponBomb").color));
    // The view behind darkens under the screen's tint; the plane is still there, dimmer.
    const auto planeDimmed = AtWorld(picture, Find("TovikPlane").transform().position());
    EXPECT_LT(Brightness(planeDimmed), Brightness(planeFlying) * 3 / 4);
    EXPECT_GT(planeDimmed.b, planeDimmed.r) << "still the plane's blue";
}

TEST_F(ScreenshotTest, ABossFightShowsTheBossWhereItStands) {
    Load();
    gw::TovikPlane::health = gw::TovikPlane::healthStart = 1'000'000'000;
    StartPlay();
    h.Press(540.0f, 100.0f);
    gw::LevelGenerator& builder = *gw::LevelGenerator::Instance();
    // Stage 1 ends with the plane boss; wait until it has come down into view.
    auto visiblePiece = [&builder]() -> SpriteRenderer* {
        GameObject* boss = builder.currentBoss.Get();
        if (boss == nullptr || boss->GetComponent<gw::BossPlane>() == nullptr) return nullptr;
        std::vector<SpriteRenderer*> pieces;
        boss->GetComponentsInChildren(pieces);
        // Well inside the view, not only touching its top edge.
        const platform::Camera* camera = platform::Camera::main();
        const float top = camera->transform().position().y + camera->orthographicSize - 2.0f;
        for (SpriteRenderer* piece : pieces) {
            if (piece->isVisible() && piece->transform().position().y < top) return piece;
        }
        return nullptr;
    };
    ASSERT_TRUE(h.RunUntil([&] { return visiblePiece() != nullptr; }, 180.0f));
    const auto picture = Shot();

    SpriteRenderer* look = visiblePiece();
    ASSERT_NE(look, nullptr);
    // A little off the piece's centre, clear of the plane's shots up the
    // middle: the piece or the hull it sits on, in the boss's own colours.
    const Vector3 at = look->transform().position();
    const auto pixel = AtWorld(picture, {at.x + 0.6f, at.y + 0.6f, at.z});
    std::vector<SpriteRenderer*> pieces;
    builder.currentBoss.Get()->GetComponentsInChildren(pieces);
    bool bossColour = false;
    for (const SpriteRenderer* piece : pieces) bossColour = bossColour || Shows(pixel, Look(piece->sprite).color);
    EXPECT_TRUE(bossColour) << look->sprite;
    // The plane, in its own blue or the bright red of its hit flash (blended
    // over what is below it).
    const auto plane = AtWorld(picture, Find("TovikPlane").transform().position());
    EXPECT_TRUE(Shows(plane, Look("TovikPlaneGameplay").color) || (plane.r > 200 && plane.g < 140 && plane.b < 140))
        << int(plane.r) << " " << int(plane.g) << " " << int(plane.b);
}

}  // namespace
