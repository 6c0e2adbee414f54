/*
 * Puts together the object tree that turrets and laser guns have in common and returns pointers to
 * its levels, so that a part's own builder can hang its extras on the right one. Everything
 * belonging to the death is created up front but hidden, and the collider starts off, so a fresh
 * assembly neither shows damage nor takes hits.
 */
#include "content/bosses/BossGunAssembly.h"

#include "content/Layers.h"
#include "content/ObjectBuilders.h"
#include "content/canvas/Panels.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"

namespace content::boss_guns {

using platform::GameObject;

Assembly BuildAssembly(GameObject& root, std::string_view holderPath, std::string_view name, float x, float y,
                       const AssemblyShape& shape) {
    const std::string base(name);
    Assembly a;
    GameObject& holder = AddPath(root.transform(), holderPath);
    a.whole = &AddChild(holder.transform(), base + "Holder");
    a.whole->transform().SetLocalPosition({x, y, 0.0f});
    a.shot = &AddChild(a.whole->transform(), base + "Shot");
    // The mount hangs from the shot object, or one level deeper when there is a barrel; either way
    // it moves with the shot clip.
    GameObject* above = a.shot;
    if (shape.barrel) above = &AddChild(a.shot->transform(), base + "Barrel");
    a.mount = &AddChild(above->transform(), base + "Mount");
    a.part = &AddChild(a.mount->transform(), base);
    a.part->layer = LayerIndex(kLayerEnemyPlane);
    AddSprite(*a.part, shape.sprite, shape.size);
    // Off until the boss opens the part's wave.
    AddBoxTrigger(*a.part, {shape.size, shape.size}).SetEnabled(false);

    // Hung from the whole and not from the mount, so the wreck and the explosion can still show
    // once the mount is switched off.
    a.wreck = &AddChild(a.whole->transform(), base + "Damaged");
    AddSprite(*a.wreck, kBossGunLooks.wreckSprite, shape.size).SetEnabled(false);
    a.explosion = &AddChild(a.whole->transform(), base + "Explosion");
    AddSprite(*a.explosion, kBossGunLooks.explosionSprite, kBossGunLooks.explosionSize);
    // The whole object is off here, while the wreck above has only its renderer off.
    a.explosion->SetActive(false);
    return a;
}

GameObject& AddFlash(GameObject& part, std::string_view name, float size) {
    GameObject& flash = AddChild(part.transform(), std::string(name));
    AddSprite(flash, kBossGunLooks.flashSprite, size).SetEnabled(false);
    return flash;
}

GameObject* BossLook(GameObject& root, const std::string& path) {
    platform::Transform* found = root.transform().Find(path);
    if (found == nullptr) {
        platform::Log::Error("boss template \"" + root.name + "\": no look \"" + path + "\" for its parts");
        // Callers have to expect null when the template lacks the look.
        return nullptr;
    }
    return &found->gameObject();
}

std::string Sided(std::string_view pattern, PartSide side) {
    std::string text(pattern);
    const std::string sideName = side == PartSide::Left ? "Left" : "Right";
    // Each search starts again from the front and ends because neither side name contains "{S}":
    // "{S}Wing{S}" becomes "LeftWing{S}", then "LeftWingLeft".
    for (auto at = text.find("{S}"); at != std::string::npos; at = text.find("{S}")) text.replace(at, 3, sideName);
    return text;
}

}  // namespace content::boss_guns
