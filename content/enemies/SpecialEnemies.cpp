/*
 * Builds the enemies that carry more than the plain one: their object trees, hurting parts, sounds
 * and animation clips. BuildWaveEnemy picks a builder by the template's layout, and each builder
 * hangs its parts around what BuildEnemy makes and returns an Enemy. For some layouts
 * AddLayoutToFlight does the second half of the work, writing into the flight's clip the tracks
 * and events that switch on or let go the parts, which start inactive or disabled. Clip and object
 * meet only through paths, component names and method names, so an object's name, depth and child
 * order here are part of the contract. The builders' own clips are made on first use, kept in
 * function statics and shared by later enemies of that layout.
 */
#include "content/enemies/SpecialEnemies.h"

#include <memory>
#include <string>
#include <utility>

#include "content/Layers.h"
#include "content/ObjectBuilders.h"
#include "content/enemies/Enemies.h"
#include "core/TagsAndLayers.h"
#include "enemies/AirLavirint.h"
#include "enemies/AnimEvents.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyDamage.h"
#include "enemies/EnemyDeleteEvent.h"
#include "enemies/EnemyInstance.h"
#include "enemies/EnemyTriggerEvent.h"
#include "enemies/FireBallPosition.h"
#include "enemies/Homming.h"
#include "enemies/LogoGlow.h"
#include "enemies/LongBullets.h"
#include "enemies/TargetPlane.h"
#include "enemies/TeslaEnemy.h"
#include "enemies/TeslaEnemy1.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
#include "platform/EdgeCollider2D.h"
#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace content {

using gw::Enemy;
using gw::LogoGlow;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::GameObject;
using platform::Name;
using platform::Transform;
using platform::Vector3;
using platform::World;

namespace {

// The tuning values behind the sizes, times and counts below. Clips held in function statics read
// them at the first build only.
const SpecialEnemyValues& v = kSpecialEnemies;

// Names the layouts look their parts up by (the relays' and the tesla
// components' own are theirs).
constexpr const char* kRocketRack = "RocketRack";
constexpr const char* kRockets = "Rockets";
// Each entry serves as object name and sprite name at once. The number of entries is tied to
// LogoGlow::kCarriedChild by the static_assert in BuildRocketCarrier.
constexpr std::array<const char*, 3> kRackParts{"RackFrame", "RackLeft", "RackRight"};
constexpr const char* kRocket = "HommingRocket";
constexpr const char* kRocketHead = "RocketHead";  // the plane tells a rocket by "Rocket" in its name
constexpr const char* kRocketFlightClip = "RocketFlight";
constexpr const char* kKamikaze = "Kamikaze";
constexpr const char* kAnimationHolder = "AnimationHolder";
constexpr const char* kTeslaGoblin = "TeslaGoblin";
constexpr const char* kTeslaArc = "TeslaArc";
constexpr const char* kTeslaBuzzClip = "TeslaBuzz";
constexpr const char* kTeslaPair = "TeslaPair";
// Index 0 is the left plane, index 1 the right one; BuildTeslaPair takes the sign of the offset
// from the index.
constexpr std::array<const char*, 2> kTeslaPairSides{"TeslaPlaneLeft", "TeslaPlaneRight"};
constexpr const char* kTeslaLink = "TeslaLink";
constexpr const char* kMaze = "AirLavirint";
constexpr const char* kMazeHolder = "AirHolder";
constexpr const char* kMazeNode = "MazeNode";
constexpr const char* kFireBallRow = "FireBallRow";
constexpr const char* kFireball = "Fireball";
constexpr const char* kFireballFallClip = "FireballFall";
constexpr const char* kShieldParts = "ShieldParts";
constexpr const char* kShieldPart = "ShieldPart";
constexpr const char* kCountdown = "Countdown";
constexpr const char* kCountdownClip = "MineCountdown";
constexpr const char* kBlast = "Explosion";
constexpr std::array<const char*, 3> kJetpackParts{"JetFlame", "JetPack", "JetTank"};
constexpr const char* kJetpackArcHolder = "TeslaBeam";
constexpr const char* kJetpackArc = "Arc";
constexpr const char* kJetpackArcClip = "BeamPulse";
constexpr const char* kGuns = "Guns";
constexpr const char* kGunHolder = "GunHolder";
constexpr const char* kLongBulletRow = "LongBulletRow";
constexpr const char* kLongBullet = "LongBullet";
constexpr const char* kLongBulletShot = "LongBulletJepPack";  // raises its damage with the stage
constexpr const char* kLongBulletLaunchClip = "LongBulletLaunch";
constexpr const char* kMaceHolder = "MaceHolder";
constexpr const char* kMace = "Mace";
constexpr const char* kMaceSwingClip = "MaceSwing";
constexpr const char* kGun = "Gun";
// Component names for Enabled tracks: they tell Animate which component of the object at the path
// to switch. They must match the collider the builder really adds, circle or box.
constexpr const char* kCollider = "CircleCollider2D";
constexpr const char* kBoxCollider = "BoxCollider2D";
constexpr const char* kSpriteRenderer = "SpriteRenderer";

using Clip = std::shared_ptr<AnimationClip>;

Clip MakeClip(const char* name, float length, platform::WrapMode wrap = platform::WrapMode::Once) {
    return std::make_shared<AnimationClip>(name, length, wrap);
}

// A switch that is 0 from the clip's start and 1 from the given time on, for Active and Enabled
// tracks. With time 0, as for the first fireball, both keys fall on the same moment.
AnimationCurve OnFrom(float time) { return AnimationCurve::Steps({{0.0f, 0.0f}, {time, 1.0f}}); }

// An event without an argument, for the deathEvents handed to BuildEnemy.
AnimationClip::Event At(float time, const char* method) { return {.time = time, .method = Name(method), .arg = {}}; }

// Reuses an Animation the object already has, so calling it again adds no second one, but it
// overwrites playAutomatically each time.
platform::Animation& AnimationOn(GameObject& object, bool playAutomatically) {
    auto* animation = object.GetComponent<platform::Animation>();
    if (animation == nullptr) animation = &object.AddComponent<platform::Animation>();
    animation->playAutomatically = playAutomatically;
    return *animation;
}

// What an enemy part that hurts the plane carries: the enemy-shot layer and its damage.
GameObject& Hazard(World& world, Transform& parent, std::string name, const char* tag, int damage) {
    // The tag is optional: with null the part keeps the tag it was created with. The collider is
    // left to the caller, since shapes differ; a hazard has none until one is added.
    GameObject& part = world.Create(std::move(name), &parent);
    part.layer = LayerIndex(kLayerEnemyBullet);
    if (tag != nullptr) part.tag = Name(tag);
    part.AddComponent<gw::EnemyDamage>().damage = damage;
    return part;
}

// With playOnAwake off the source stays silent until something starts it, even when it loops.
platform::AudioSource& AddSound(GameObject& object, const char* clip, float length, bool loop) {
    auto& source = object.AddComponent<platform::AudioSource>();
    source.clip = platform::AudioClip::Create(clip, length);
    source.loop = loop;
    source.playOnAwake = false;
    return source;
}

// ---------------------------------------------------------------- homing rockets

// A rocket: from the moment it is let go it steers at the plane, and it blows
// up by itself a while later unless it hits first. Its "Death" removes it at
// the end, and with it the holder it flies in when it has one.
GameObject& BuildRocket(World& world, Transform& parent, bool inHolder) {
    GameObject& rocket = world.Create(kRocket, &parent);
    AddSprite(rocket, kRocket, v.rocketSize);
    auto& homing = rocket.AddComponent<gw::Homming>();
    homing.speed = v.rocketSpeed;
    homing.speedOfRotation = v.rocketTurn;

    // One clip for all rockets. Its only job is the event at time 0, which arms the
    // self-destruction as soon as the clip plays, so a rocket still switched off on its rack is
    // not yet counting.
    static const Clip flight = [] {
        Clip made = MakeClip(kRocketFlightClip, 0.5f);
        made->AddEvent(0.0f, Name(gw::Homming::kAutoDestruct));
        return made;
    }();
    // Index 0 is the death of a rocket on its own, index 1 of one in a holder. They look the same
    // and differ only in the method called at the end.
    static const std::array<Clip, 2> deaths = [] {
        std::array<Clip, 2> made{};
        for (const bool holder : {false, true}) {
            const float length = v.rocketDeathLength;
            Clip death = MakeClip(gw::Homming::kDeathClip, length);
            const AnimationCurve swell = AnimationCurve::Line(0.0f, 1.0f, length, 1.8f);
            // The head's collider goes off at time 0, so a dying rocket no longer hits anything
            // while it swells from 1 to 1.8 times its size. The path needs the head to be a direct
            // child named kRocketHead; the empty path is the rocket itself.
            death->Animate(kRocketHead, AnimatedProperty::Enabled, AnimationCurve::Steps({{0.0f, 0.0f}}), kCollider)
                .Animate("", AnimatedProperty::ScaleX, swell)
                .Animate("", AnimatedProperty::ScaleY, swell);
            death->AddEvent(length, Name(holder ? LogoGlow::kDestroyEnemyKamikaze
                                                : gw::EnemyDeleteEvent::kDeleteThisObject));
            made[holder ? 1 : 0] = death;
        }
        return made;
    }();
    auto& animation = AnimationOn(rocket, true);
    animation.SetClip(flight);
    animation.AddClip(deaths[inHolder ? 1 : 0]);
    // The component added here must own the method that the chosen death clip calls: LogoGlow for
    // the holder version, EnemyDeleteEvent for the other. Mixing them up would leave the dead
    // rocket in the scene.
    if (inHolder) {
        rocket.AddComponent<LogoGlow>();
    } else {
        rocket.AddComponent<gw::EnemyDeleteEvent>();
    }

    // Its damage grows with the stage, by its name.
    GameObject& head = Hazard(world, rocket.transform(), kRocketHead, gw::kTagLongBullet, 0);
    AddCircleTrigger(head, v.rocketRadius);
    return rocket;
}

// Three first children down from the flight holder: the rack, whose parts
// come first and the rockets after them, one let go at each of the flight's
// launch events.
Enemy& BuildRocketCarrier(World& world, Transform& flight, const EnemyTemplate& entry) {
    // The rack parts take child indices 0 to 2, so the first rocket stands at index 3, which has
    // to be kCarriedChild. Adding a rack part without changing that constant stops the build.
    static_assert(kRackParts.size() == LogoGlow::kCarriedChild);
    // The launch events that AddLayoutToFlight writes name LogoGlow methods, so the flight holder
    // needs one to receive them.
    flight.gameObject().AddComponent<LogoGlow>();
    Enemy& enemy = BuildEnemy(world, flight, entry);
    GameObject& rack = world.Create(kRocketRack, &enemy.transform());
    // BuildEnemy may already have given the enemy children, so the rack is moved to the front to
    // be the first child.
    rack.transform().SetSiblingIndex(0);
    rack.transform().SetLocalPosition(v.rackAt);
    GameObject& rockets = world.Create(kRockets, &rack.transform());
    for (const char* part : kRackParts) AddSprite(world.Create(part, &rockets.transform()), part, 0.5f);
    for (int i = 0; i < v.rocketsPerCarrier; ++i) {
        GameObject& rocket = BuildRocket(world, rockets.transform(), false);
        // For i = 0, 1, 2 this gives x = -0.4, 0 and 0.4, a row centred on the rack when there are
        // three rockets; a different count would hang to one side.
        rocket.transform().SetLocalPosition({0.4f * static_cast<float>(i - 1), 0.0f, 0.0f});
        // Kept off until its launch. An active rocket would play its flight clip at once, and so
        // home and arm itself while still on the rack.
        rocket.SetActive(false);
    }
    return enemy;
}

// Missiles in holders under the helicopter, each let go upright mid-flight.
Enemy& BuildHelicopter(World& world, Transform& flight, const EnemyTemplate& entry) {
    flight.gameObject().AddComponent<LogoGlow>();
    Enemy& enemy = BuildEnemy(world, flight, entry);
    for (int i = 0; i < v.missilesPerHelicopter; ++i) {
        GameObject& missile = world.Create(LogoGlow::kHelicopterMissile, &enemy.transform());
        // Even missiles hang 0.5 to the left of missileAt, odd ones 0.5 to the right. A third
        // missile would share the place of the first.
        missile.transform().SetLocalPosition(v.missileAt + Vector3{i % 2 == 0 ? -0.5f : 0.5f, 0.0f, 0.0f});
        // The rocket itself stays active and its holder is switched off, so switching the holder
        // on starts it. Passing true selects the death that removes the holder along with the
        // rocket.
        BuildRocket(world, missile.transform(), true);
        missile.SetActive(false);
    }
    return enemy;
}

// ---------------------------------------------------------------- the kamikaze

// It steers at the plane from a share into its flight (the flight switches
// its steering on), stops steering as it dies, and goes with its steering.
Enemy& BuildKamikaze(World& world, Transform& flight, const EnemyTemplate& entry) {
    // The chain is flight, Kamikaze, AnimationHolder, enemy. Homming sits above the holder, so it
    // moves everything below it, while the flight's clip reaches it by the direct path "Kamikaze".
    GameObject& kamikaze = world.Create(kKamikaze, &flight);
    auto& homing = kamikaze.AddComponent<gw::Homming>();
    homing.speed = v.kamikazeSpeed;
    homing.speedOfRotation = v.kamikazeTurn;
    // Off from the start, or it would chase the plane during the entry; the Enabled track from
    // AddLayoutToFlight turns it on.
    homing.SetEnabled(false);
    GameObject& holder = world.Create(kAnimationHolder, &kamikaze.transform());
    holder.AddComponent<LogoGlow>();
    const float death = kEnemyScene.deathClipLength;
    // The steering stops at the first moment of the death, and the removal waits for
    // deathClipLength, 0.4 s, so the death clip can play out. Both events are LogoGlow methods,
    // and the LogoGlow sits on the transform handed to BuildEnemy, as in the jetpack and mace
    // builders, which also pass deathEvents.
    return BuildEnemy(world, holder.transform(), entry,
                      {.deathEvents = {At(0.0f, LogoGlow::kDeactivateKamikaza),
                                       At(death, LogoGlow::kDestroyEnemyKamikaze)}});
}

// ---------------------------------------------------------------- tesla

// Two heads, each an enemy of its own, and the arc under them that the first
// head lost switches off.
Enemy& BuildTeslaGoblin(World& world, Transform& flight, const EnemyTemplate& entry) {
    GameObject& body = world.Create(kTeslaGoblin, &flight);
    AddSprite(body, kTeslaGoblin, entry.size);
    body.AddComponent<LogoGlow>();
    AddSound(body, kTeslaBuzzClip, v.teslaBuzzLength, true);
    // Clip 0 is the looping buzz that plays from the start; clips 1 and 2 are the reactions to
    // losing the left and the right head. All three play on the body, whose LogoGlow receives
    // their events.
    static const std::array<Clip, 3> clips = [] {
        Clip buzz = MakeClip(kTeslaBuzzClip, v.teslaBuzzLength, platform::WrapMode::Loop);
        buzz->AddEvent(0.0f, Name(LogoGlow::kGoblinTesla));
        // Switches the arc off at once, calls the sound's stop method and tilts the whole body
        // over one second: to +20 degrees for the left head, -20 for the right. The arc is found
        // by name, so it must stay a direct child of the body.
        auto sideDeath = [](const char* name, float tilt) {
            Clip made = MakeClip(name, 1.0f);
            made->Animate(kTeslaArc, AnimatedProperty::Active, AnimationCurve::Steps({{0.0f, 0.0f}}))
                .Animate("", AnimatedProperty::EulerZ, AnimationCurve::Line(0.0f, 0.0f, 1.0f, tilt));
            made->AddEvent(0.0f, Name(LogoGlow::kStopGoblinTeslaLeftScene));
            return made;
        };
        return std::array<Clip, 3>{buzz, sideDeath(gw::TeslaEnemy::kDeathLeftClip, 20.0f),
                                   sideDeath(gw::TeslaEnemy::kDeathRightClip, -20.0f)};
    }();
    auto& animation = AnimationOn(body, true);
    animation.SetClip(clips[0]);
    animation.AddClip(clips[1]);
    animation.AddClip(clips[2]);

    Enemy* first = nullptr;
    // The left head is built first and is therefore the Enemy returned; a caller gets no handle to
    // the right one from here.
    for (const bool left : {true, false}) {
        const char* side = left ? gw::TeslaEnemy::kLeftSide : gw::TeslaEnemy::kRightSide;
        GameObject& head = world.Create(side, &body.transform());
        head.transform().SetLocalPosition({left ? -v.teslaHeadSpacing : v.teslaHeadSpacing, 0.3f, 0.0f});
        GameObject& holder = world.Create(gw::TeslaEnemy::kHeadHolder, &head.transform());
        // Both heads come from the same template, but their object name is replaced by the one
        // TeslaEnemy defines, as are the names of the side and holder above them.
        Enemy& enemy = BuildEnemy(world, holder.transform(), entry, {.objectName = gw::TeslaEnemy::kHead});
        if (first == nullptr) first = &enemy;
    }
    GameObject& arc = Hazard(world, body.transform(), kTeslaArc, gw::kTagLaser, v.teslaDamage);
    arc.transform().SetLocalPosition(v.teslaArcAt);
    AddSprite(arc, kTeslaArc, v.teslaArcSize);
    AddBoxTrigger(arc, v.teslaArcSize);
    // Added last, when both heads and the arc are already in place for it to find.
    body.AddComponent<gw::TeslaEnemy>();
    return *first;
}

// Two planes, each with its line to the other, and the link that hurts along it.
Enemy& BuildTeslaPair(World& world, Transform& flight, const EnemyTemplate& entry) {
    GameObject& root = world.Create(kTeslaPair, &flight);
    Enemy* first = nullptr;
    // As with the two heads, the left plane is built first and is the one returned. Each plane
    // carries its own LineRenderer, of which only the width is set here.
    for (std::size_t i = 0; i < kTeslaPairSides.size(); ++i) {
        GameObject& side = world.Create(kTeslaPairSides[i], &root.transform());
        side.transform().SetLocalPosition({i == 0 ? -v.teslaPairSpacing : v.teslaPairSpacing, 0.0f, 0.0f});
        GameObject& holder = world.Create(gw::TeslaEnemy1::kPlaneHolder, &side.transform());
        Enemy& enemy = BuildEnemy(world, holder.transform(), entry, {.objectName = gw::TeslaEnemy1::kPlane});
        auto& line = enemy.gameObject().AddComponent<platform::LineRenderer>();
        line.startWidth = v.teslaLineWidth;
        line.endWidth = v.teslaLineWidth;
        if (first == nullptr) first = &enemy;
    }
    GameObject& link = Hazard(world, root.transform(), kTeslaLink, gw::kTagLaser, v.teslaDamage);
    // The trigger gets no points here. It is handed to TeslaEnemy1 below, together with the pull
    // speed, so the link need not be looked up by name.
    auto& edge = link.AddComponent<platform::EdgeCollider2D>();
    edge.isTrigger = true;
    auto& pair = root.AddComponent<gw::TeslaEnemy1>();
    pair.speed = v.teslaPairPull;
    pair.link = &edge;
    return *first;
}

// ---------------------------------------------------------------- the maze

Enemy& BuildMazeCarrier(World& world, Transform& flight, const EnemyTemplate& entry) {
    Enemy& enemy = BuildEnemy(world, flight, entry);
    GameObject& maze = world.Create(kMaze, &enemy.transform());
    // Layer, tag and damage sit on the holder, along with the one edge trigger for the whole maze;
    // the nodes below it are only drawn and hurt nothing by themselves.
    GameObject& holder = Hazard(world, maze.transform(), kMazeHolder, gw::kTagLaser, v.mazeDamage);
    holder.AddComponent<platform::EdgeCollider2D>().isTrigger = true;
    // The nodes become children in the order of mazeNodes, and AirLavirint is added only once they
    // all exist.
    for (const Vector3& at : v.mazeNodes) {
        GameObject& node = world.Create(kMazeNode, &holder.transform());
        node.transform().SetLocalPosition(at);
        AddSprite(node, kMazeNode, 0.5f);
        auto& line = node.AddComponent<platform::LineRenderer>();
        line.useWorldSpace = false;  // drawn once, it rides with the maze
        line.startWidth = v.mazeLineWidth;
        line.endWidth = v.mazeLineWidth;
    }
    maze.AddComponent<gw::AirLavirint>();
    return enemy;
}

// ---------------------------------------------------------------- fireballs

// Fireball i waits i × fireballEvery, then falls, sounding as it goes.
Clip FireballFall(int index) {
    // With fireballEvery at 0.5 and fireballFallTime at 1, for example, index 2 waits 1 s, ends at
    // 2 s and its clip is named FireballFall3. The names count from 1, the index from 0.
    const float wait = v.fireballEvery * static_cast<float>(index);
    const float end = wait + v.fireballFallTime;
    Clip clip = MakeClip((std::string(kFireballFallClip) + std::to_string(index + 1)).c_str(), end);
    // Only Y is keyed, which leaves X free for the lane the ball is given. The picture and the
    // collider come on together when the wait ends, so a waiting ball can neither be seen nor hit.
    clip->Animate("", AnimatedProperty::PositionY, AnimationCurve{{0.0f, 0.0f}, {wait, 0.0f}, {end, -v.fireballFall}})
        .Animate("", AnimatedProperty::Enabled, OnFrom(wait), kSpriteRenderer)
        .Animate("", AnimatedProperty::Enabled, OnFrom(wait), kCollider);
    clip->AddEvent(wait, Name(LogoGlow::kMeteor));
    // Called on the ball's own EnemyDeleteEvent, so each ball removes itself at the end of its
    // fall and the row need not track them.
    clip->AddEvent(end, Name(gw::EnemyDeleteEvent::kDeleteThisObject));
    return clip;
}

// The row is switched on by the flight once the thrower hovers; its
// fireballs take their lanes then and fall one after another.
Enemy& BuildFireballThrower(World& world, Transform& flight, const EnemyTemplate& entry) {
    Enemy& enemy = BuildEnemy(world, flight, entry);
    GameObject& row = world.Create(kFireBallRow, &enemy.transform());
    // The scale also applies to the fall, which is keyed in the row's space: a fireballFall of 10
    // under a row scale of 0.5 covers 5 units, before any scale further up.
    row.transform().SetLocalScale({v.fireballRowScale, v.fireballRowScale, 1.0f});
    static const std::vector<Clip> falls = [] {
        std::vector<Clip> made;
        for (int i = 0; i < v.fireballs; ++i) made.push_back(FireballFall(i));
        return made;
    }();
    for (int i = 0; i < v.fireballs; ++i) {
        GameObject& ball = Hazard(world, row.transform(), kFireball, gw::kTagLongBullet, v.fireballDamage);
        // Picture and collider start disabled, in line with the clip's first keys. The trigger
        // radius is 0.4 of the drawn size, so a ball drawn 1 unit wide hits over 0.8.
        AddSprite(ball, kFireball, v.fireballSize).SetEnabled(false);
        AddCircleTrigger(ball, v.fireballSize * 0.4f).SetEnabled(false);
        ball.AddComponent<LogoGlow>();
        ball.AddComponent<gw::EnemyDeleteEvent>();
        AnimationOn(ball, true).SetClip(falls[static_cast<std::size_t>(i)]);
    }
    row.AddComponent<gw::FireBallPosition>();
    // While the row is off, the balls' automatic clips do not run, so the waits are counted from
    // the moment the flight switches the row on and not from the spawn.
    row.SetActive(false);
    return enemy;
}

// ---------------------------------------------------------------- shield parts

Enemy& BuildShielded(World& world, Transform& flight, const EnemyTemplate& entry) {
    Enemy& enemy = BuildEnemy(world, flight, entry);
    GameObject& shield = world.Create(kShieldParts, &enemy.transform());
    // Each part has its own trigger and its own EnemyTriggerEvent, so each is hit on its own. They
    // hang below the enemy and so move with it, and unlike a Hazard they carry no EnemyDamage.
    for (const Vector3& at : v.shieldParts) {
        GameObject& part = world.Create(kShieldPart, &shield.transform());
        // A body for the plane (a touch costs it nothing: the part is no enemy),
        // a wall for the main gun.
        part.layer = LayerIndex(kLayerEnemyPlane);
        part.transform().SetLocalPosition(at);
        AddSprite(part, kShieldPart, v.shieldPartSize);
        AddBoxTrigger(part, v.shieldPartSize);
        part.AddComponent<gw::EnemyTriggerEvent>();
    }
    return enemy;
}

// ---------------------------------------------------------------- the countdown mine

// In view, the mine's first child counts down and blows up: the blast hurts
// what it meets, and then the mine is gone.
Enemy& BuildCountdownMine(World& world, Transform& flight, const EnemyTemplate& entry) {
    Enemy& enemy = BuildEnemy(world, flight, entry);
    enemy.gameObject().AddComponent<gw::EnemyInstance>();
    GameObject& countdown = world.Create(kCountdown, &enemy.transform());
    // Moved to the front because it has to be the mine's first child, whatever BuildEnemy put
    // there before.
    countdown.transform().SetSiblingIndex(0);
    countdown.AddComponent<LogoGlow>();
    // Both components are needed: the clips call LogoGlow for the countdown and the explosion, and
    // AnimEvents for the last event, which takes the mine away.
    countdown.AddComponent<gw::AnimEvents>();
    // The count ends by calling kMineExplode; the blast clip is stored under the name LogoGlow
    // defines for it. With a count of 3 s and a blast of 0.5 s, the mine would be gone 3.5 s after
    // the countdown starts.
    static const std::array<Clip, 2> clips = [] {
        Clip count = MakeClip(kCountdownClip, v.countdownLength);
        count->AddEvent(0.0f, Name(LogoGlow::kBombCountdown));
        count->AddEvent(v.countdownLength, Name(LogoGlow::kMineExplode));
        Clip blast = MakeClip(LogoGlow::kMineDeathClip, v.blastLength);
        blast->Animate(kBlast, AnimatedProperty::Active, AnimationCurve::Steps({{0.0f, 1.0f}}));
        blast->AddEvent(0.0f, Name(LogoGlow::kEnemyExplode));
        blast->AddEvent(v.blastLength, Name(gw::AnimEvents::kDisableParentObject));
        return std::array<Clip, 2>{count, blast};
    }();
    auto& animation = AnimationOn(countdown, false);  // the mine starts it when it is seen
    animation.SetClip(clips[0]);
    animation.AddClip(clips[1]);
    GameObject& blast = Hazard(world, countdown.transform(), kBlast, gw::kTagMineExplosion, 0);
    // The sprite size is the trigger's diameter, so the blast hurts over the width it is drawn: a
    // radius of 1.5 gives a picture 3 units across.
    AddSprite(blast, kBlast, 2.0f * v.blastRadius);
    AddCircleTrigger(blast, v.blastRadius);
    // Off until the blast clip's Active track switches it on, so the mine does no blast damage
    // while it counts.
    blast.SetActive(false);
    return enemy;
}

// ---------------------------------------------------------------- the jetpack goblin

Clip LongBulletLaunch() {
    // Position, picture and collider all start at time 0, because the shot is built with its
    // sprite and trigger disabled and its clip not playing; launching it is just playing this
    // clip.
    Clip clip = MakeClip(kLongBulletLaunchClip, v.longBulletFallTime);
    const AnimationCurve fall = AnimationCurve::Line(0.0f, 0.0f, v.longBulletFallTime, -v.longBulletFall);
    clip->Animate("", AnimatedProperty::PositionY, fall)
        .Animate("", AnimatedProperty::Enabled, AnimationCurve::Steps({{0.0f, 1.0f}}), kSpriteRenderer)
        .Animate("", AnimatedProperty::Enabled, AnimationCurve::Steps({{0.0f, 1.0f}}), kBoxCollider);
    return clip;
}

// The member buzzes while the goblin's arc flashes; the goblin sits four deep
// so the relays find its buzz, its arc and its long bullets where they look.
Enemy& BuildJetpack(World& world, Transform& flight, const EnemyTemplate& entry) {
    // The sound goes on the object above the flight holder; a flight without a parent simply gets
    // none. It does not loop: AddLayoutToFlight adds one event for each buzz.
    if (Transform* member = flight.parent()) AddSound(member->gameObject(), "JetpackTesla", v.jetpackBuzzLength, false);
    // There are two relays: this one receives the buzz events of the flight's clip, the one on the
    // holder below receives the goblin's death event.
    flight.gameObject().AddComponent<LogoGlow>();
    GameObject& jetpack = world.Create(LogoGlow::kJetpack, &flight);
    GameObject& holder = world.Create(LogoGlow::kJetpackHolder, &jetpack.transform());
    holder.AddComponent<LogoGlow>();
    Enemy& enemy = BuildEnemy(world, holder.transform(), entry,
                              {.objectName = LogoGlow::kJetPackHip,
                               .deathEvents = {At(0.0f, LogoGlow::kJetPackDeath)}});

    // The arc is the goblin's fifth child once its unused bullet pool has gone.
    static_assert(kJetpackParts.size() + 1 == LogoGlow::kJetPackBeamChild);
    // Child order decides the arc's index, so the parts must come before the arc holder. The
    // static_assert checks only how many parts there are; another child slipped in ahead would
    // shift the arc unnoticed.
    Transform& goblin = enemy.transform();
    for (const char* part : kJetpackParts) AddSprite(world.Create(part, &goblin), part, 0.8f);
    GameObject& arcHolder = world.Create(kJetpackArcHolder, &goblin);
    // The arc is off for the first third of the period, on for the second and off for the last:
    // with a period of 1.5 s it hurts from 0.5 s to 1.0 s in each round.
    static const Clip pulse = [] {
        const float p = v.jetpackArcPeriod;
        Clip made = MakeClip(kJetpackArcClip, p, platform::WrapMode::Loop);
        made->Animate(kJetpackArc, AnimatedProperty::Active,
                      AnimationCurve::Steps({{0.0f, 0.0f}, {p / 3.0f, 1.0f}, {2.0f * p / 3.0f, 0.0f}}));
        return made;
    }();
    AnimationOn(arcHolder, true).SetClip(pulse);
    GameObject& arc = Hazard(world, arcHolder.transform(), kJetpackArc, gw::kTagLaser, v.teslaDamage);
    arc.transform().SetLocalPosition(v.jetpackArcAt);
    AddSprite(arc, kJetpackArc, v.jetpackArcSize);
    AddBoxTrigger(arc, v.jetpackArcSize);
    arc.SetActive(false);
    // Pushed to the end so that its removal later does not shift the index of the arc holder. A
    // goblin without such a child needs no move.
    if (Transform* pool = goblin.Find(Enemy::kGunlessPoolChild)) pool->SetSiblingIndex(goblin.childCount() - 1);

    // The row hangs three deep under the holder, whose first child is its shooter.
    GameObject& guns = world.Create(kGuns, &holder.transform());
    GameObject& gunHolder = world.Create(kGunHolder, &guns.transform());
    GameObject& row = world.Create(kLongBulletRow, &gunHolder.transform());
    row.AddComponent<gw::LongBullets>();
    static const Clip launch = LongBulletLaunch();
    for (int i = 0; i < v.longBullets; ++i) {
        // The names run LongBullet1, LongBullet2 and so on. Indices 0, 1, 2 stand at x = -0.6, 0
        // and 0.6, so the row is centred for three bullets.
        GameObject& bullet = world.Create(kLongBullet + std::to_string(i + 1), &row.transform());
        bullet.transform().SetLocalPosition({0.6f * static_cast<float>(i - 1), -1.0f, 0.0f});
        // The shot is a child of the bullet because the launch clip keys its Y from 0; played on
        // the bullet itself, it would overwrite the -1 set above.
        GameObject& shot = Hazard(world, bullet.transform(), kLongBulletShot, gw::kTagLongBullet, 20);
        AddSprite(shot, kLongBullet, v.longBulletSize).SetEnabled(false);
        AddBoxTrigger(shot, v.longBulletSize).SetEnabled(false);
        AnimationOn(shot, false).SetClip(launch);
    }
    row.SetActive(false);  // the flight switches it on when the goblin hovers
    return enemy;
}

// ---------------------------------------------------------------- the mace goblin

Enemy& BuildMaceGoblin(World& world, Transform& flight, const EnemyTemplate& entry) {
    // Receives the death event passed below, which ends the swinging sound; the second LogoGlow,
    // on the mace holder, receives the event of the swing clip.
    flight.gameObject().AddComponent<LogoGlow>();
    Enemy& enemy = BuildEnemy(world, flight, entry,
                              {.deathEvents = {At(0.0f, LogoGlow::kStopGoblinMaceSwingingLeftScene)}});
    // The sound is as long as one swing period and loops, so it keeps the same length as the clip
    // that swings the mace.
    AddSound(enemy.gameObject(), "GoblinMaceSwinging", v.maceSwingPeriod, true);
    GameObject& holder = world.Create(kMaceHolder, &enemy.transform());
    holder.AddComponent<LogoGlow>();
    static const Clip swing = [] {
        const float p = v.maceSwingPeriod;
        Clip made = MakeClip(kMaceSwingClip, p, platform::WrapMode::Loop);
        // The last key equals the first, so the loop closes without a jump. With maceSwing at 60
        // and a period of 2 s, the holder is at -60 degrees at 0 s, 60 at 1 s and -60 again at 2
        // s.
        made->Animate("", AnimatedProperty::EulerZ,
                      AnimationCurve{{0.0f, -v.maceSwing}, {p / 2.0f, v.maceSwing}, {p, -v.maceSwing}});
        made->AddEvent(0.0f, Name(LogoGlow::kGoblinMaceSwinging));
        return made;
    }();
    AnimationOn(holder, true).SetClip(swing);
    GameObject& mace = Hazard(world, holder.transform(), kMace, gw::kTagMace, 0);
    // The clip turns the holder, not the mace, so this offset is the length of the arm on which
    // the mace sweeps its arc.
    mace.transform().SetLocalPosition(v.maceAt);
    AddSprite(mace, kMace, 2.0f * v.maceRadius);
    AddCircleTrigger(mace, v.maceRadius);
    return enemy;
}

// ---------------------------------------------------------------- turrets

Enemy& BuildTurret(World& world, Transform& holder, const EnemyTemplate& entry) {
    Enemy& enemy = BuildEnemy(world, holder, entry);
    // The gun is an object of its own, so that TargetPlane turns it alone and the turret's body
    // keeps its heading.
    GameObject& gun = world.Create(kGun, &enemy.transform());
    AddSprite(gun, kGun, v.gunSize);
    gun.AddComponent<gw::TargetPlane>().speedOfRotation = v.gunTurn;
    return enemy;
}

// A path from the flight holder to a part of the enemy, such as "AirBasic17Fireballs/FireBallRow".
// It holds only where the enemy is a direct child of the flight and keeps its template's name, so
// not for builders that pass an objectName.
std::string Under(const EnemyTemplate& entry, const char* path) { return std::string(entry.name) + "/" + path; }

}  // namespace

// The switch names each layout and has no default, so a compiler that checks enum switches can
// point out a new one left out here. Plain leaves the switch and gets the bare enemy below. For
// the two tesla layouts, which build two enemies, the left one is returned.
Enemy& BuildWaveEnemy(World& world, Transform& flight, const EnemyTemplate& entry) {
    switch (entry.layout) {
        case EnemyLayout::Plain: break;
        case EnemyLayout::RocketCarrier: return BuildRocketCarrier(world, flight, entry);
        case EnemyLayout::Helicopter: return BuildHelicopter(world, flight, entry);
        case EnemyLayout::Kamikaze: return BuildKamikaze(world, flight, entry);
        case EnemyLayout::TeslaGoblin: return BuildTeslaGoblin(world, flight, entry);
        case EnemyLayout::TeslaPair: return BuildTeslaPair(world, flight, entry);
        case EnemyLayout::Maze: return BuildMazeCarrier(world, flight, entry);
        case EnemyLayout::Fireballs: return BuildFireballThrower(world, flight, entry);
        case EnemyLayout::Shielded: return BuildShielded(world, flight, entry);
        case EnemyLayout::CountdownMine: return BuildCountdownMine(world, flight, entry);
        case EnemyLayout::JetPack: return BuildJetpack(world, flight, entry);
        case EnemyLayout::MaceGoblin: return BuildMaceGoblin(world, flight, entry);
        case EnemyLayout::Turret: return BuildTurret(world, flight, entry);
    }
    return BuildEnemy(world, flight, entry);
}

// On the ground only the Turret layout has parts; another layout is ignored and gives the plain
// enemy.
Enemy& BuildGroundEnemy(World& world, Transform& holder, const EnemyTemplate& entry) {
    if (entry.layout == EnemyLayout::Turret) return BuildTurret(world, holder, entry);
    return BuildEnemy(world, holder, entry);
}

// True for exactly the five layouts to which AddLayoutToFlight adds something. A new layout with
// tracks or events of its own must be entered in both switches, since the default here answers
// false.
bool LayoutChangesFlight(EnemyLayout layout) {
    switch (layout) {
        case EnemyLayout::RocketCarrier:
        case EnemyLayout::Helicopter:
        case EnemyLayout::Kamikaze:
        case EnemyLayout::Fireballs:
        case EnemyLayout::JetPack: return true;
        default: return false;
    }
}

// Changes the clip in place, so calling it twice on one clip doubles its events, and a clip passed
// in should belong to flights of this layout.
void AddLayoutToFlight(AnimationClip& clip, const EnemyTemplate& entry) {
    const float length = clip.length();
    // Turns a share of the flight into seconds: 0.5 of a 6 s clip is 3 s. The length is read once,
    // so it must be final before this call.
    auto at = [length](float share) { return share * length; };
    switch (entry.layout) {
        case EnemyLayout::RocketCarrier:
            // Each share gets two events at the same moment. The number of launches follows from
            // the shares and not from rocketsPerCarrier, so change the two together; the
            // helicopter's shares and missile count below go the same way.
            for (const float share : v.rocketLaunchShares) {
                clip.AddEvent(at(share), Name(LogoGlow::kHommingParent));
                clip.AddEvent(at(share), Name(LogoGlow::kMissileLaunch));
            }
            break;
        case EnemyLayout::Helicopter:
            for (const float share : v.missileLaunchShares) {
                clip.AddEvent(at(share), Name(LogoGlow::kHommingParentHelicopter));
                clip.AddEvent(at(share), Name(LogoGlow::kMissileLaunch));
            }
            break;
        case EnemyLayout::Kamikaze:
            // The path and component name must match what BuildKamikaze creates directly under the
            // flight holder.
            clip.Animate(kKamikaze, AnimatedProperty::Enabled, OnFrom(at(v.kamikazeHomesFromShare)), "Homming");
            break;
        case EnemyLayout::Fireballs:
            clip.Animate(Under(entry, kFireBallRow), AnimatedProperty::Active, OnFrom(at(v.fireballsFromShare)));
            break;
        case EnemyLayout::JetPack:
            // Five names deep, from the flight holder to the row, exactly as BuildJetpack nests
            // them. The track keeps the row off until its share of the flight has passed.
            clip.Animate(std::string(LogoGlow::kJetpack) + "/" + LogoGlow::kJetpackHolder + "/" + kGuns + "/" +
                             kGunHolder + "/" + kLongBulletRow,
                         AnimatedProperty::Active, OnFrom(at(v.longBulletsFromShare)));
            for (const float share : v.jetpackBuzzShares) clip.AddEvent(at(share), Name(LogoGlow::kGoblinJetpackTesla));
            break;
        default: break;
    }
}

}  // namespace content
