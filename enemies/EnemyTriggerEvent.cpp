/*
 * Switches off both the part and the shot, without destroying either, when the other collider's
 * object carries the player bullet tag.
 */
#include "enemies/EnemyTriggerEvent.h"

#include "core/TagsAndLayers.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"

namespace gw {

void EnemyTriggerEvent::OnTriggerEnter2D(platform::Collider2D& other) {
    platform::GameObject& shot = other.gameObject();
    if (!shot.CompareTag(kTags.playerBullet)) return;
    gameObject().SetActive(false);
    shot.SetActive(false);
}

}  // namespace gw
