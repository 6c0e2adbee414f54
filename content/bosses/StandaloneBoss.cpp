/*
 * Builds a boss that is one object with one sprite and one trigger instead of a tree of parts. The
 * health bar and hit flash become its children, the arrival and death notices go below the main
 * camera, and the warp zone stands in the world by itself. Child names come from gw::Boss
 * constants, and what isn't shown at the start is switched off here. The returned reference is to
 * the component on the new object.
 */
#include <string>

#include "bosses/Boss.h"
#include "content/Layers.h"
#include "content/ObjectBuilders.h"
#include "content/bosses/BossTable.h"
#include "content/bosses/Bosses.h"
#include "core/effects/OffsetTexture.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace content {

using platform::GameObject;

gw::Boss& BuildStandaloneBoss(platform::World& world) {
    const StandaloneBossValues& v = kStandaloneBoss;
    GameObject& root = world.Create(std::string(v.name));
    root.transform().SetPosition({0.0f, v.y, v.z});
    root.layer = LayerIndex(kLayerEnemyPlane);
    AddSprite(root, v.sprite, v.size);
    AddBoxTrigger(root, {v.size, v.size});
    GameObject& bar = AddChild(root.transform(), gw::Boss::kHealthBar);
    // Half the size reaches the sprite's upper edge and 0.6 lifts the bar clear of it; a size of 4
    // would put it at 2.6.
    bar.transform().SetLocalPosition({0.0f, v.size / 2.0f + 0.6f, 0.0f});
    AddSprite(bar, v.barSprite, {v.size, 0.3f});
    GameObject& lit = AddChild(root.transform(), gw::Boss::kBossHit);
    AddSprite(lit, gw::Boss::kBossHit, v.size).SetEnabled(false);
    auto& boss = root.AddComponent<gw::Boss>();
    boss.bgMovingSpeed = v.bgMovingSpeed;

    // What its arrival and death show, below the main camera.
    if (platform::Camera* view = platform::Camera::main()) {
        GameObject& molvar = AddChild(view->transform(), gw::Boss::kBossMolvar);
        molvar.transform().SetLocalPosition({0.0f, v.noticeY, v.noticeZ});
        AddSprite(molvar, v.molvarSprite, {8.0f, 2.0f});
        molvar.SetActive(false);
        GameObject& splendid = AddChild(view->transform(), gw::Boss::kSplendid);
        splendid.transform().SetLocalPosition({0.0f, v.noticeY, v.noticeZ});
        // This notice stays active with its renderer off, while the one above is inactive as an
        // object.
        AddSprite(splendid, v.splendidSprite, {8.0f, 2.0f}).SetEnabled(false);
    }
    // It isn't a child of the boss, so the boss's movement doesn't carry it along.
    GameObject& warpZone = world.Create(gw::Boss::kWarpZone);
    warpZone.transform().SetPosition({0.0f, 0.0f, v.warpZoneZ});
    AddSprite(warpZone, kWarpZone.sprite, kWarpZone.size).SetEnabled(false);
    warpZone.AddComponent<gw::OffsetTexture>().SetEnabled(false);
    return boss;
}

}  // namespace content
