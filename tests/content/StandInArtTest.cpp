#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "content/Content.h"
#include "content/art/SoundLooks.h"
#include "content/art/SpriteLooks.h"
#include "core/ProcessState.h"
#include "platform/AudioSource.h"
#include "platform/Harness.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

// The stand-ins for the game's pictures and recordings cover everything the
// content draws and plays, and the things a player must tell apart look apart.

namespace {

using platform::GameObject;

struct Used {
    std::map<std::string, std::string> sprites;  // name: where first met
    std::map<std::string, std::string> clips;
};

void Collect(GameObject& object, const std::string& where, Used& used) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        platform::Behaviour& component = object.componentAt(i);
        if (auto* renderer = dynamic_cast<platform::SpriteRenderer*>(&component); renderer && !renderer->sprite.empty()) {
            used.sprites.emplace(renderer->sprite, where + ": " + object.name);
        } else if (auto* image = dynamic_cast<platform::Image*>(&component); image && !image->sprite.empty()) {
            used.sprites.emplace(image->sprite, where + ": " + object.name);
        } else if (auto* source = dynamic_cast<platform::AudioSource*>(&component); source && source->clip) {
            used.clips.emplace(source->clip->name(), where + ": " + object.name);
        }
    }
    for (platform::Transform* child : object.transform().children()) Collect(child->gameObject(), where, used);
}

// Every scene the game registers, every template it can load, inactive parts included.
Used EverythingTheContentUses() {
    platform::Log::SetEcho(false);
    platform::Harness h;
    content::RegisterAll(h.engine());
    Used used;
    for (const auto& scene : h.engine().scenes().entries()) {
        gw::ResetProcessState();
        EXPECT_TRUE(h.LoadScene(scene.name));
        for (GameObject* root : h.world().roots()) Collect(*root, scene.name, used);
    }
    for (const std::string& path : h.engine().resources().paths()) {
        if (GameObject* root = h.engine().resources().LoadTemplate(h.world(), path).Get()) Collect(*root, path, used);
    }
    gw::ResetProcessState();
    platform::Log::SetEcho(true);
    return used;
}

float Distance(platform::Color a, platform::Color b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

TEST(StandInArtTest, EverySpriteAndClipTheContentUsesHasAStandIn) {
    const Used used = EverythingTheContentUses();
    ASSERT_GT(used.sprites.size(), 100u);
    ASSERT_GT(used.clips.size(), 40u);
    for (const auto& [sprite, where] : used.sprites) {
        EXPECT_NE(content::GameSpriteLooks().Find(sprite), nullptr) << "no look for the sprite \"" << sprite << "\" ("
                                                                    << where << ")";
    }
    for (const auto& [clip, where] : used.clips) {
        EXPECT_NE(content::GameSoundLooks().Find(clip), nullptr) << "no sound for the clip \"" << clip << "\" ("
                                                                 << where << ")";
    }
}

// The plane, each goblin colour, each shot, the star and each boss: no two of
// them share a colour a player could mix up.
TEST(StandInArtTest, WhatAPlayerMustTellApartLooksApart) {
    const char* roles[] = {"TovikPlaneGameplay", "EnemyBlue1", "EnemyYelow1", "EnemyOrange1", "GoblinTank",
                           "PlayerBullet",       "EnemyBullet", "Star",      "BossPlane1",   "BossShip1",
                           "BossTank1"};
    for (std::size_t i = 0; i < std::size(roles); ++i) {
        for (std::size_t j = i + 1; j < std::size(roles); ++j) {
            const platform::SpriteLook* a = content::GameSpriteLooks().Find(roles[i]);
            const platform::SpriteLook* b = content::GameSpriteLooks().Find(roles[j]);
            ASSERT_NE(a, nullptr) << roles[i];
            ASSERT_NE(b, nullptr) << roles[j];
            EXPECT_GT(Distance(a->color, b->color), 0.15f) << roles[i] << " and " << roles[j];
        }
    }
    // The plane and the shots are drawn over the goblins, the goblins over the ground.
    const auto layer = [](const char* sprite) { return content::GameSpriteLooks().Find(sprite)->layer; };
    EXPECT_LT(layer("woods/TerrainPreset1"), layer("GoblinTank"));
    EXPECT_LT(layer("GoblinTank"), layer("EnemyBlue1"));
    EXPECT_LT(layer("BossPlane1"), layer("TovikPlaneGameplay"));
    EXPECT_LT(layer("EnemyBlue1"), layer("TovikPlaneGameplay"));
    EXPECT_LT(layer("TovikPlaneGameplay"), layer("PlayerBullet"));
}

// The three tracks loop quietly under the effects and never fall silent.
TEST(StandInArtTest, TheMusicIsAQuietLoop) {
    for (const char* track : {"MenuMusic", "GameplayMusic", "BossMusic", "ComicMusic"}) {
        const platform::SoundRecipe* music = content::GameSoundLooks().Find(track);
        ASSERT_NE(music, nullptr) << track;
        EXPECT_LE(music->gain, 0.08f) << track;
        EXPECT_FALSE(music->notes.empty()) << track << " is a tune";
        EXPECT_EQ(music->seconds, 0.0f) << track << " sounds for its whole clip";
    }
}

}  // namespace
