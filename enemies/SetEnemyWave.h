#pragma once

#include <string>

#include "core/ProcessState.h"
#include "enemies/Enemy.h"
#include "enemies/SetEnemyWaveRules.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace platform {
class Collider2D;
class GameObject;
}  // namespace platform

namespace gw {

struct SetEnemyWaveStatics {
    // Shared by every wave point: the number drawn last, and the one the next
    // draw must differ from.
    int randomNumber = 0;
    int randomNumberOld = 0;
};

// A wave point on a terrain piece: each time the rig's "Spawn" collider
// reaches it, it draws a wave by the stage and how far the stage has come,
// loads that wave template where it stands and colours the goblins by the
// player's upgrades.
class SetEnemyWave : public platform::Behaviour {
    inline static ProcessStatics<SetEnemyWaveStatics> statics_{"SetEnemyWave"};

public:
    static constexpr int& randomNumber = statics_.values.randomNumber;
    static constexpr int& randomNumberOld = statics_.values.randomNumberOld;
    static void ResetStatics() { statics_.Reset(); }

    platform::Ref<platform::GameObject> EnemyWave;  // the wave loaded last
    int randomLevelOfEnemy = kWaveLevelNone;
    int currentStage = 0;
    int currentTerrainInStage = 0;

    // Sprite names, taken from the scene's sprite carriers as the point starts.
    std::string Blue1, Blue2, Blue3;
    std::string Yellow1, Yellow2, Yellow3;
    std::string Orange1, Orange2, Orange3;
    std::string Hit1, Hit2, Hit3;

    void Start() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;

    // What a "Spawn" contact does: draw, load and colour one wave. A path with
    // no template behind it loads nothing.
    void LoadWave();

    // The body and hit sprite of a tier; empty names where the scene lacks the carrier.
    const std::string& BodySprite(EnemyColourTier tier) const;
    const std::string& HitSprite(EnemyColourTier tier) const;

private:
    void Recolour(platform::GameObject& wave, EnemyColourTier tier) const;
};

}  // namespace gw
