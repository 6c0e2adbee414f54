/*
 * Describes the game's sound effects and music as short synthesis recipes instead of recordings. A
 * table gives each clip a waveform, a start and end frequency, a length, a gain and, for some, a
 * run of notes. On the first request the table is turned into a catalogue keyed by clip name, and
 * later requests get that same catalogue. To change how a clip sounds, edit its row; the
 * conversion treats all rows alike.
 */
#include "content/art/SoundLooks.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace content {

using platform::SoundCatalogue;
using platform::SoundRecipe;
using platform::Waveform;

namespace {

// One row of the table. The rows are filled by position, so the order of these fields is part of
// the table's format: swapping two floats here would still compile and would quietly change the
// sounds.
struct ClipSound {
    std::string_view clip;
    Waveform wave;
    // Equal start and end values keep the pitch steady; otherwise it moves from one to the other.
    // DoorClosing goes from 400 down to 150, and DoorOpening takes the same way back up.
    float startHz;
    float endHz;
    float seconds;  // 0: the clip's length
    // The rows run from 0.035 for BossMusic to 0.3 for the two loudest explosions, so a new clip's
    // loudness is best judged against its neighbours.
    float gain;
    // Left empty by rows that are a single sound. The default lets those rows stop after the gain.
    std::vector<int> notes = {};
    // It can only be given after a list of notes, and matters only with one.
    float noteSeconds = 0.25f;
};

// Effects that come often (shots, hits, typing) are the quietest; the music
// stays under everything.
const std::vector<ClipSound>& ClipSounds() {
    // Built once, on the first call, and kept until the program ends, so the reference handed out
    // stays valid. In rows that have both notes and a length, the length is the number of notes
    // times the time of one: UpgradePlane has 4 * 0.12 = 0.48 and StageClear 7 * 0.12 = 0.84.
    // BeepSound is slightly longer than its notes, 0.25 against 0.24. Adding or removing a note
    // therefore means adjusting the seconds too. The four music rows have notes but a length of 0,
    // so they last as long as their clip.
    static const std::vector<ClipSound> sounds{
        // Interface and hangar.
        {"ButtonClick", Waveform::Square, 1200.0f, 900.0f, 0.05f, 0.12f},
        {"UpgradePlane", Waveform::Square, 523.0f, 523.0f, 0.48f, 0.14f, {0, 4, 7, 12}, 0.12f},
        {"DoorClosing", Waveform::Noise, 400.0f, 150.0f, 1.2f, 0.2f},
        {"DoorOpening", Waveform::Noise, 150.0f, 400.0f, 1.2f, 0.2f},
        {"CloudsPassing", Waveform::Noise, 700.0f, 700.0f, 0.0f, 0.05f},
        {"LogoGlow", Waveform::Sine, 440.0f, 440.0f, 1.2f, 0.12f, {0, 7, 12, 19}, 0.3f},
        {"NotEnoughStars", Waveform::Square, 300.0f, 300.0f, 0.24f, 0.12f, {0, -3}, 0.12f},
        // The plane and its weapons.
        {"FireBullet", Waveform::Square, 900.0f, 500.0f, 0.06f, 0.05f},
        {"LaunchBlades", Waveform::Saw, 300.0f, 1200.0f, 0.5f, 0.15f},
        {"LaunchBomb", Waveform::Sine, 800.0f, 200.0f, 0.8f, 0.2f},
        {"LaunchLaser", Waveform::Saw, 1500.0f, 300.0f, 0.6f, 0.12f},
        {"LaunchTesla", Waveform::Square, 60.0f, 900.0f, 0.6f, 0.1f},
        {"ActivateWeapon", Waveform::Sine, 400.0f, 1200.0f, 0.3f, 0.15f},
        {"NoMoreWeapons", Waveform::Square, 200.0f, 150.0f, 0.3f, 0.12f},
        {"BombCountdown", Waveform::Square, 1000.0f, 1000.0f, 0.05f, 0.08f},
        {"BombLaunchMissiles", Waveform::Noise, 900.0f, 300.0f, 0.5f, 0.15f},
        {"BombBroken", Waveform::Noise, 500.0f, 150.0f, 0.6f, 0.2f},
        {"CollectStar", Waveform::Sine, 1300.0f, 1800.0f, 0.12f, 0.12f},
        {"CollectPowerUp", Waveform::Sine, 660.0f, 660.0f, 0.32f, 0.15f, {0, 4, 7, 12}, 0.08f},
        {"PlayerHit", Waveform::Square, 180.0f, 90.0f, 0.2f, 0.18f},
        {"PlaneResurrect", Waveform::Sine, 300.0f, 1200.0f, 1.0f, 0.15f},
        {"TovikPlaneExplode", Waveform::Noise, 300.0f, 80.0f, 1.5f, 0.3f},
        // Goblins.
        {"EnemyFire", Waveform::Square, 600.0f, 350.0f, 0.08f, 0.04f},
        {"EnemyHit", Waveform::Noise, 2500.0f, 1500.0f, 0.05f, 0.06f},
        {"EnemyLaser", Waveform::Saw, 900.0f, 700.0f, 1.2f, 0.08f},
        {"EnemyPlaneExplode", Waveform::Noise, 600.0f, 150.0f, 0.5f, 0.2f},
        {"TurretExplode", Waveform::Noise, 500.0f, 120.0f, 0.6f, 0.2f},
        {"ShipExplode", Waveform::Noise, 300.0f, 80.0f, 1.0f, 0.25f},
        {"TankExplode", Waveform::Noise, 350.0f, 90.0f, 1.0f, 0.25f},
        {"MissileLaunch", Waveform::Noise, 1200.0f, 300.0f, 0.7f, 0.12f},
        {"MeteorMovement", Waveform::Noise, 300.0f, 200.0f, 2.0f, 0.1f},
        {"HelicopterMoving", Waveform::Square, 22.0f, 22.0f, 0.0f, 0.04f},
        {"HelicopterRotor", Waveform::Square, 18.0f, 18.0f, 0.0f, 0.04f},
        {"GoblinLaugh", Waveform::Square, 300.0f, 300.0f, 0.5f, 0.1f, {7, 5, 3, 5, 7}, 0.1f},
        {"GoblinMaceHit", Waveform::Noise, 800.0f, 400.0f, 0.15f, 0.15f},
        {"GoblinMaceSwinging", Waveform::Saw, 200.0f, 400.0f, 0.3f, 0.06f},
        {"GoblinTesla", Waveform::Square, 50.0f, 80.0f, 0.0f, 0.05f},
        // Bosses.
        {"BossTime", Waveform::Square, 220.0f, 220.0f, 1.0f, 0.15f, {0, 0, 0, 3}, 0.25f},
        {"BossPlaneArrival", Waveform::Saw, 80.0f, 160.0f, 2.5f, 0.15f},
        {"BossPlaneMovement", Waveform::Saw, 60.0f, 60.0f, 0.0f, 0.05f},
        {"BossShipMovement", Waveform::Saw, 50.0f, 50.0f, 0.0f, 0.05f},
        {"BossTankMovement", Waveform::Saw, 70.0f, 70.0f, 0.0f, 0.05f},
        {"BossMainGunFire", Waveform::Noise, 400.0f, 200.0f, 0.3f, 0.18f},
        {"BossUniqueAttack", Waveform::Saw, 200.0f, 60.0f, 1.5f, 0.15f},
        {"BossUniqueBlades", Waveform::Saw, 400.0f, 1200.0f, 0.8f, 0.12f},
        {"BossTurretHit", Waveform::Noise, 1500.0f, 1000.0f, 0.08f, 0.08f},
        {"BossTurretExplosion", Waveform::Noise, 450.0f, 120.0f, 0.7f, 0.2f},
        {"BossExplosion", Waveform::Noise, 250.0f, 60.0f, 0.0f, 0.3f},
        // The tesla goblins' hum and the jetpack goblin's crackle.
        {"TeslaBuzz", Waveform::Square, 110.0f, 120.0f, 0.6f, 0.05f},
        {"JetpackTesla", Waveform::Noise, 2000.0f, 1500.0f, 0.4f, 0.05f},
        // The boss's and the pilot's talk.
        {"DialogPopupArrival", Waveform::Sine, 500.0f, 900.0f, 0.2f, 0.12f},
        {"DialogTextTyping", Waveform::Square, 1500.0f, 1500.0f, 0.03f, 0.04f},
        {"DialogTextTypingBoss", Waveform::Square, 700.0f, 700.0f, 0.03f, 0.04f},
        // The end of a run.
        {"StageClear", Waveform::Square, 523.0f, 523.0f, 0.84f, 0.14f, {0, 4, 7, 12, 16, 19, 24}, 0.12f},
        {"GameOver", Waveform::Triangle, 330.0f, 330.0f, 1.6f, 0.18f, {7, 4, 0, -5}, 0.4f},
        // Music: quiet loops.
        {"MenuMusic", Waveform::Sine, 330.0f, 330.0f, 0.0f, 0.06f, {0, 7, 4, 7, -3, 4, 0, 4}, 0.35f},
        {"GameplayMusic", Waveform::Triangle, 262.0f, 262.0f, 0.0f, 0.06f, {0, 4, 7, 12, 7, 4, 2, 5, 9, 14, 9, 5},
         0.22f},
        {"BossMusic", Waveform::Square, 147.0f, 147.0f, 0.0f, 0.035f, {0, 3, 7, 3, -2, 2, 5, 2}, 0.18f},
        {"ComicMusic", Waveform::Triangle, 294.0f, 294.0f, 0.0f, 0.06f, {0, 5, 9, 5, 7, 4, 0, 2}, 0.3f},
        // The comic's page turns and its phone.
        {"BeepSound", Waveform::Square, 1000.0f, 1000.0f, 0.25f, 0.1f, {0, 0}, 0.12f},
        {"Swoosh1", Waveform::Noise, 300.0f, 1200.0f, 0.4f, 0.12f},
        {"Swoosh2", Waveform::Noise, 400.0f, 1400.0f, 0.4f, 0.12f},
        {"Swoosh3", Waveform::Noise, 1200.0f, 300.0f, 0.5f, 0.12f},
        {"Swoosh4", Waveform::Noise, 1400.0f, 400.0f, 0.5f, 0.12f},
        {"ClickToAnswer", Waveform::Square, 1500.0f, 1100.0f, 0.08f, 0.12f},
    };
    return sounds;
}

}  // namespace

const SoundCatalogue& GameSoundLooks() {
    // The lambda is called on the spot, so the catalogue is filled completely before anyone can
    // see it, and being const it cannot change afterwards.
    static const SoundCatalogue catalogue = [] {
        SoundCatalogue recipes;
        for (const ClipSound& sound : ClipSounds()) {
            // A fresh recipe for each row, so nothing carries over from the one before and the
            // move below leaves no used-up object behind.
            SoundRecipe recipe;
            // The fields are copied one by one; a field added to ClipSound has no effect until it
            // is copied here as well.
            recipe.wave = sound.wave;
            recipe.startHz = sound.startHz;
            recipe.endHz = sound.endHz;
            recipe.seconds = sound.seconds;
            recipe.gain = sound.gain;
            // The notes are copied, not moved, because the table is const and keeps its own.
            recipe.notes = sound.notes;
            recipe.noteSeconds = sound.noteSeconds;
            // The row holds only a view of the name, so a string is made from it for the
            // catalogue.
            recipes.Add(std::string(sound.clip), std::move(recipe));
        }
        return recipes;
    }();
    return catalogue;
}

}  // namespace content
