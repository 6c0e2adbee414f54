/*
 * Loads an enemy wave when a collider with the spawn tag enters. Start copies sprite names from
 * carrier objects in the scene into the colour and hit fields. LoadWave then reads the stage
 * state, draws a level and a number, instantiates the matching template at this point and, for
 * waves that qualify, has Recolour replace the members' sprites from those fields. The last number
 * drawn is kept and passed to the next draw.
 */
#include "enemies/SetEnemyWave.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/TagsAndLayers.h"
#include "core/plane/TovikPlane.h"
#include "core/stage/LevelGenerator.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"

namespace gw {

using platform::GameObject;
using platform::SpriteRenderer;
using platform::Transform;

namespace {

SpriteRenderer* RendererOfChild(const Transform& parent, int index) {
    // Only the upper bound is checked, so the index must not be negative.
    if (index >= parent.childCount()) return nullptr;
    return parent.GetChild(index).gameObject().GetComponent<SpriteRenderer>();
}

// Set 1 to 3 as an index 0 to 2.
std::size_t SetIndex(EnemyColourTier tier) {
    // A set of 0 or 5 is clamped to 1 or 3, giving index 0 or 2. Without the clamp, 0 would become
    // -1 and wrap to a huge unsigned index.
    return static_cast<std::size_t>(std::clamp(tier.spriteSet, 1, 3) - 1);
}

}  // namespace

void SetEnemyWave::Start() {
    const auto take = [](const char* carrierName, std::string& field) {
        const GameObject* carrier = GameObject::Find(carrierName);
        const SpriteRenderer* renderer = carrier != nullptr ? carrier->GetComponent<SpriteRenderer>() : nullptr;
        // A missing carrier or renderer leaves the field as it was. Recolour skips a sprite whose
        // field is empty, so the template's own look then stays.
        if (renderer != nullptr) field = renderer->sprite;
    };
    const std::array<std::string*, 3> blue{&Blue1, &Blue2, &Blue3};
    const std::array<std::string*, 3> yellow{&Yellow1, &Yellow2, &Yellow3};
    const std::array<std::string*, 3> orange{&Orange1, &Orange2, &Orange3};
    const std::array<std::string*, 3> hit{&Hit1, &Hit2, &Hit3};
    for (std::size_t set = 0; set < 3; ++set) {
        take(kBlueSprites[set], *blue[set]);
        take(kYellowSprites[set], *yellow[set]);
        take(kOrangeSprites[set], *orange[set]);
        take(kHitSprites[set], *hit[set]);
    }
}

void SetEnemyWave::OnTriggerEnter2D(platform::Collider2D& other) {
    if (other.gameObject().CompareTag(kTags.spawn)) LoadWave();
}

void SetEnemyWave::LoadWave() {
    currentStage = LevelGenerator::currentStage;
    currentTerrainInStage = LevelGenerator::terrainsPassed;
    platform::RandomSource& random = platform::Engine::Current().random();

    // In boss time nothing is drawn: the point repeats its own last level with
    // whatever number any point drew last.
    if (const std::optional<WaveDraw> draw = WaveDrawFor(currentStage, currentTerrainInStage)) {
        const WaveChoice choice = DrawWave(*draw, randomNumberOld, random);
        randomLevelOfEnemy = choice.level;
        randomNumber = choice.number;
        randomNumberOld = randomNumber;
    }

    const std::string path = WaveTemplatePath(randomLevelOfEnemy, randomNumber);
    const platform::Ref<GameObject> waveTemplate = platform::Resources::Load(path);
    // The level and number are already stored by now, so a draw whose template is missing still
    // counts as the previous one.
    const GameObject* original = waveTemplate.Get();
    if (original == nullptr) {
        platform::Log::Info("wave point: no wave template \"" + path + "\"; nothing loaded");
        return;
    }
    // The position is this point's, while the rotation is the template's own.
    GameObject& wave =
        platform::Instantiate(*original, transform().position(), original->transform().localRotation());
    EnemyWave = wave;

    // Drawn for every wave loaded, recoloured or not.
    const int tierValue = DrawColourValue(TovikPlane::enemyLevelIndex);
    if (WaveIsRecoloured(randomLevelOfEnemy, randomNumber)) Recolour(wave, ColourTierFor(tierValue, currentStage));
}

const std::string& SetEnemyWave::BodySprite(EnemyColourTier tier) const {
    const std::size_t set = SetIndex(tier);
    switch (tier.colour) {
        case EnemyColour::Blue:
            return set == 0 ? Blue1 : set == 1 ? Blue2 : Blue3;
        case EnemyColour::Orange:
            return set == 0 ? Orange1 : set == 1 ? Orange2 : Orange3;
        case EnemyColour::Yellow:
            break;
    }
    // Yellow breaks out of the switch to here, as would a value matching no case, so every path
    // returns a reference to a field.
    return set == 0 ? Yellow1 : set == 1 ? Yellow2 : Yellow3;
}

const std::string& SetEnemyWave::HitSprite(EnemyColourTier tier) const {
    const std::size_t set = SetIndex(tier);
    return set == 0 ? Hit1 : set == 1 ? Hit2 : Hit3;
}

void SetEnemyWave::Recolour(GameObject& wave, EnemyColourTier tier) const {
    const std::string& body = BodySprite(tier);
    const std::string& hit = HitSprite(tier);
    const Transform& root = wave.transform();
    for (int m = 0; m < root.childCount(); ++m) {
        // Member -> its flight holder -> the goblin, whose second child is its hit look.
        const Transform& member = root.GetChild(m);
        // A member without a holder, or a holder without a goblin, is passed over and the rest of
        // the wave is still recoloured.
        if (member.childCount() == 0) continue;
        const Transform& holder = member.GetChild(0);
        if (holder.childCount() == 0) continue;
        const Transform& goblin = holder.GetChild(0);
        // Body and hit look are handled apart: an empty name or a missing renderer skips that one
        // sprite and not the other.
        if (SpriteRenderer* renderer = goblin.gameObject().GetComponent<SpriteRenderer>(); renderer && !body.empty()) {
            renderer->sprite = body;
        }
        if (SpriteRenderer* renderer = RendererOfChild(goblin, 1); renderer && !hit.empty()) renderer->sprite = hit;
    }
}

}  // namespace gw
