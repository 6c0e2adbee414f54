/*
 * Builds the look, meaning shape, colour, layer, rim and size, of every sprite name listed here
 * and gathers them in one catalogue that is shared for the life of the process. The outline
 * helpers make point lists in a box from -1 to 1, and Look, with its shorthands Poly, Picture and
 * Control, wraps them into a SpriteLook. GameSpriteLooks runs the Add functions one after another
 * on a catalogue under construction, then hands out a const reference to the result. The names are
 * the lookup keys, so a changed string here has to change wherever it is asked for. The shared
 * outlines are vectors built at program start, so the first call belongs after static
 * initialization, for instance inside main.
 */
#include "content/art/SpriteLooks.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/stage/StageTable.h"
#include "content/stage/TerrainPiece.h"
#include "core/stage/MoveBg.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/PlaneManagerRules.h"
#include "enemies/EnemyRules.h"

namespace content {

using platform::Color;
using platform::SpriteCatalogue;
using platform::SpriteLook;
using platform::SpriteShape;
using platform::Vector2;

namespace {

// Takes the colour channels as 0 to 255 but the alpha as 0 to 1, so half transparent is 0.5f and
// not 128. Nothing is clamped: callers that compute channels must stay in range themselves.
// Rgb(255, 200, 0) gives about 1.0, 0.784, 0.0 with alpha 1.
constexpr Color Rgb(int r, int g, int b, float a = 1.0f) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, a};
}

// ---------------------------------------------------------------- outlines, in the shape's box (-1 to 1)

// A plane seen from above, nose up.
const std::vector<Vector2> kPlaneShape{{0.0f, 1.0f},    {0.16f, 0.5f},   {1.0f, 0.08f},   {1.0f, -0.18f},
                                       {0.16f, -0.08f}, {0.38f, -0.72f}, {0.38f, -0.92f}, {0.0f, -0.8f},
                                       {-0.38f, -0.92f}, {-0.38f, -0.72f}, {-0.16f, -0.08f}, {-1.0f, -0.18f},
                                       {-1.0f, 0.08f},  {-0.16f, 0.5f}};
// The same, nose down: a goblin's plane coming at the player.
std::vector<Vector2> Flipped(const std::vector<Vector2>& shape) {
    // Negating y mirrors the outline, which on its own would reverse the winding; walking the
    // points from last to first turns it back, so the result runs the same way round as the input.
    // The last point of kPlaneShape, {-0.16, 0.5}, becomes the first one here, {-0.16, -0.5}.
    std::vector<Vector2> flipped;
    for (auto it = shape.rbegin(); it != shape.rend(); ++it) flipped.push_back({it->x, -it->y});
    return flipped;
}
// The tip is at the bottom edge of the box, y -1, while the base stops at 0.8, so the triangle
// does not fill its box to the top.
const std::vector<Vector2> kDownTriangle{{0.0f, -1.0f}, {1.0f, 0.8f}, {-1.0f, 0.8f}};
const std::vector<Vector2> kDiamond{{0.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}, {-1.0f, 0.0f}};

// Puts the corners on the unit circle, counterclockwise, starting at the angle turn in radians.
// Without a turn the first corner is at {1, 0}, so a hexagon has a flat top; a quarter turn,
// 1.5707963f, puts a corner at the top instead. Zero corners give an empty list, as the loop that
// divides by the count never runs.
std::vector<Vector2> Regular(int corners, float turn = 0.0f) {
    std::vector<Vector2> shape;
    for (int i = 0; i < corners; ++i) {
        const float angle = turn + 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
        shape.push_back({std::cos(angle), std::sin(angle)});
    }
    return shape;
}

// Makes two corners per point, alternating between the unit circle and the inner radius, and
// starts at a quarter turn so that the first tip points up. Star(5, 0.45f) has ten corners 36
// degrees apart: the first is {0, 1}, the second lies at 126 degrees and radius 0.45, about
// {-0.26, 0.36}.
std::vector<Vector2> Star(int points, float inner) {
    std::vector<Vector2> shape;
    for (int i = 0; i < points * 2; ++i) {
        // Even corners are tips, odd ones the notches between them. An inner radius near 1 gives a
        // toothed disc, as for HighScoreStamp with 0.8; a small one gives thin spikes, as for
        // OffMark with 0.25.
        const float radius = i % 2 == 0 ? 1.0f : inner;
        const float angle = 1.5707963f + 3.1415927f * static_cast<float>(i) / static_cast<float>(points);
        shape.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return shape;
}

// Arms 0.6 wide that reach the edges of the box. The outline is concave, like those of the plane,
// the tank and the stars, so it cannot be filled as if it were a convex shape.
const std::vector<Vector2> kCross{{0.3f, 1.0f},  {0.3f, 0.3f},   {1.0f, 0.3f},   {1.0f, -0.3f},
                                  {0.3f, -0.3f}, {0.3f, -1.0f},  {-0.3f, -1.0f}, {-0.3f, -0.3f},
                                  {-1.0f, -0.3f}, {-1.0f, 0.3f}, {-0.3f, 0.3f},  {-0.3f, 1.0f}};
// A boat, bow up.
const std::vector<Vector2> kBoat{{0.0f, 1.0f},    {0.55f, 0.55f}, {0.55f, -0.8f},
                                 {0.35f, -1.0f},  {-0.35f, -1.0f}, {-0.55f, -0.8f}, {-0.55f, 0.55f}};
// A tank, barrel up.
const std::vector<Vector2> kTank{{0.12f, 1.0f},  {0.12f, 0.45f},  {0.8f, 0.45f},   {0.8f, -0.9f},
                                 {-0.8f, -0.9f}, {-0.8f, 0.45f},  {-0.12f, 0.45f}, {-0.12f, 1.0f}};

// Gun models share the plane's box: each is a small part of it.
std::vector<Vector2> Bar(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// The one place where a SpriteLook is filled in; the other builders come through here. A clear
// outline stands for no rim, the points matter to the Polygon shape, and fields not named here,
// such as captioned and captionColor, keep the defaults of SpriteLook.
SpriteLook Look(SpriteShape shape, Color color, int layer, Color outline = Color::clear(),
                std::vector<Vector2> points = {}, Vector2 size = {1.0f, 1.0f}) {
    SpriteLook look;
    look.shape = shape;
    look.color = color;
    look.layer = layer;
    look.outline = outline;
    // The points arrive by value, so a temporary list is handed on without a copy, while a named
    // one such as kPlaneShape is copied at the call and stays intact for the next look.
    look.points = std::move(points);
    look.size = size;
    return look;
}

// The size stays at the default of one by one, so a polygon's proportions come from its points
// alone.
SpriteLook Poly(std::vector<Vector2> points, Color color, int layer, Color outline = Color::clear()) {
    return Look(SpriteShape::Polygon, color, layer, outline, std::move(points));
}

// Fixes the layer to kLayerInterface and passes no points, so it suits rectangles and circles but
// not polygons. The size comes before the outline here, the other way round from Look.
SpriteLook Picture(SpriteShape shape, Color color, Vector2 size, Color outline = Color::clear()) {
    return Look(shape, color, kLayerInterface, outline, {}, size);
}

// Starts from a white-rimmed picture two wide and one high and marks it as captioned. The look is
// returned by value, so a caller can still adjust it before adding it, as ButtonUse does with its
// caption colour.
SpriteLook Control(Color color) {
    SpriteLook look = Picture(SpriteShape::Rectangle, color, {2.0f, 1.0f}, Rgb(255, 255, 255));
    look.captioned = true;
    return look;
}

// The wave members and the plainer goblins take this rim; others, such as GoblinJetPack,
// GoblinShielded and GoblinLaser, pass an accent colour in its place.
constexpr Color kGoblinRim = Rgb(30, 70, 20);  // every goblin wears it
// Serves in two roles: as the fill of the enemies' and bosses' hit looks, and as the rim around
// the red fill of the player's plane when hit.
constexpr Color kHitWhite = Rgb(255, 255, 255, 0.95f);
// Also used on the interface for what belongs to a boss: its health frame, its dialog bubble and
// the nine faces.
constexpr Color kBossRim = Rgb(255, 210, 40);

// ---------------------------------------------------------------- the parts

void AddPlane(SpriteCatalogue& looks) {
    const Color body = Rgb(70, 150, 255);
    looks.Add("TovikPlaneGameplay", Poly(kPlaneShape, body, kLayerPlane, Rgb(235, 245, 255)));
    // The hit look has the same outline and layer as the normal one, so going from one to the
    // other changes the colours and not the silhouette. All three armours share the same red,
    // written out in each entry, so a new hit colour has to be set three times.
    looks.Add("TovikPlaneHIT", Poly(kPlaneShape, Rgb(255, 90, 90, 0.9f), kLayerPlane, kHitWhite));
    looks.Add("TovikPlaneArmor2Gameplay", Poly(kPlaneShape, Rgb(60, 190, 200), kLayerPlane, Rgb(235, 245, 255)));
    looks.Add("TovikPlaneArmor2HIT", Poly(kPlaneShape, Rgb(255, 90, 90, 0.9f), kLayerPlane, kHitWhite));
    looks.Add("TovikPlaneArmor3Gameplay", Poly(kPlaneShape, Rgb(120, 110, 230), kLayerPlane, Rgb(255, 225, 120)));
    looks.Add("TovikPlaneArmor3HIT", Poly(kPlaneShape, Rgb(255, 90, 90, 0.9f), kLayerPlane, kHitWhite));
    // Keys taken from PlaneManager's constants follow a change made there; the keys written as
    // literals have to be kept in step by hand.
    looks.Add(gw::PlaneManager::kPlaneShadow, Poly(kPlaneShape, Rgb(0, 0, 0, 0.3f), kLayerShadows));
    looks.Add(gw::PlaneManager::kElipse, Look(SpriteShape::Circle, Rgb(255, 255, 255, 0.12f), kLayerShadows));

    // Guns: the main gun a barrel on the nose, growing with its level; the
    // wing guns a bar across the wings; the side guns pods on the tail.
    const Color steel = Rgb(190, 195, 205);
    // Gun levels count from zero here, unlike the damage levels further down, which count from one
    // because the number is part of their names.
    for (int level = 0; level < gw::kGunLevels; ++level) {
        // Half the width of the main barrel: 0.06 at level 0, 0.09 at level 1, 0.12 at level 2.
        // The wing bar below is thickened by the same amount above and beneath.
        const float w = 0.06f + 0.03f * static_cast<float>(level);
        // GunModelPath can return null, and then that gun gets no entry at that level. The barrel
        // ends at y 1.05, just past the plane's nose at 1, so its tip sticks out.
        if (const char* main = gw::GunModelPath(gw::Gun::Main, level)) {
            looks.Add(main, Poly(Bar(-w, 0.35f, w, 1.05f), steel, kLayerPlane));
        }
        if (const char* wing = gw::GunModelPath(gw::Gun::Wing, level)) {
            // At level 0 the bar runs from y -0.08 to 0.16, and each further level makes it 0.06
            // thicker. Its length stays at 1.7, a little less than the wingspan of 2.
            looks.Add(wing, Poly(Bar(-0.85f, -0.02f - w, 0.85f, 0.1f + w), Rgb(255, 200, 60), kLayerPlane));
        }
        if (const char* side = gw::GunModelPath(gw::Gun::Side, level)) {
            // The side guns' bar does not use w, so it looks the same at each level that has a
            // model.
            looks.Add(side, Poly(Bar(-0.6f, -0.75f, 0.6f, -0.55f), Rgb(120, 230, 140), kLayerPlane));
        }
    }
    // Adds 27 names, DamagedPlaneLV1_1 to DamagedPlaneLV3_9, all with the same dark spot; the
    // level and the decal number change the key but not the look.
    for (int level = 1; level <= 3; ++level) {
        for (int decal = 1; decal <= 9; ++decal) {
            looks.Add("DamagedPlaneLV" + std::to_string(level) + "_" + std::to_string(decal),
                      Look(SpriteShape::Circle, Rgb(35, 30, 30, 0.7f), kLayerPlane));
        }
    }
    looks.Add("DeathExplosion", Look(SpriteShape::Circle, Rgb(255, 140, 20, 0.9f), kLayerEffects, Rgb(255, 240, 120)));
    // Mostly transparent so that the plane stays visible inside it. ShieldHIT is more opaque,
    // white and without a rim, which makes the hit stand out as a flash.
    looks.Add("Shield", Look(SpriteShape::Circle, Rgb(80, 220, 255, 0.28f), kLayerPlaneFields, Rgb(160, 240, 255, 0.8f)));
    looks.Add("ShieldHIT", Look(SpriteShape::Circle, Rgb(255, 255, 255, 0.5f), kLayerPlaneFields));
}

void AddShots(SpriteCatalogue& looks) {
    // The player's shots are long and warm; the goblins' are round and red.
    looks.Add("PlayerBullet", Look(SpriteShape::Rectangle, Rgb(255, 240, 90), kLayerShots, Rgb(255, 160, 20)));
    // The wing and side bullets go without a rim and echo the hues of their guns in AddPlane,
    // yellow-orange for the wing and green for the side.
    looks.Add("WingBullet", Look(SpriteShape::Rectangle, Rgb(255, 190, 60), kLayerShots));
    looks.Add("SideBullet", Look(SpriteShape::Rectangle, Rgb(140, 255, 150), kLayerShots));
    looks.Add("EnemyBullet", Look(SpriteShape::Circle, Rgb(255, 50, 50), kLayerShots, Rgb(120, 0, 0)));
}

// These are the weapons in action, keyed with the weapon's name first, as in LaserWeapon. The
// buttons in AddInterface turn the words round, as in WeaponLaser, so the two sets are separate
// entries and can be changed independently.
void AddWeapons(SpriteCatalogue& looks) {
    looks.Add("LaserWeapon", Look(SpriteShape::Rectangle, Rgb(255, 60, 60, 0.6f), kLayerEffects));
    looks.Add("TeslaWeapon", Look(SpriteShape::Circle, Rgb(190, 110, 255, 0.45f), kLayerEffects, Rgb(235, 210, 255)));
    looks.Add("BladesWeapon", Poly(Star(6, 0.45f), Rgb(210, 215, 225), kLayerEffects, Rgb(90, 90, 100)));
    looks.Add("BombWeapon", Look(SpriteShape::Circle, Rgb(40, 40, 45), kLayerEffects, Rgb(255, 120, 30)));
}

void AddPickups(SpriteCatalogue& looks) {
    looks.Add("Star", Poly(Star(5, 0.45f), Rgb(255, 215, 0), kLayerPickups, Rgb(170, 110, 0)));
    const Color rim = Rgb(255, 255, 255);
    // The power-ups are told apart by fill colour alone. Double stars, magnet and shield use the
    // same colours again for their indicator lights and for their hangar pictures; the numbers are
    // repeated in each place, so a change here should be carried over to both.
    looks.Add("PowerUpHealth", Look(SpriteShape::Circle, Rgb(240, 60, 90), kLayerPickups, rim));
    looks.Add("PowerUpArmor", Look(SpriteShape::Circle, Rgb(130, 150, 180), kLayerPickups, rim));
    looks.Add("PowerUpDoubleStars", Look(SpriteShape::Circle, Rgb(255, 200, 0), kLayerPickups, rim));
    looks.Add("PowerUpMagnet", Look(SpriteShape::Circle, Rgb(170, 70, 220), kLayerPickups, rim));
    looks.Add("PowerUpShield", Look(SpriteShape::Circle, Rgb(60, 210, 240), kLayerPickups, rim));
}

void AddEnemies(SpriteCatalogue& looks) {
    // The wave members wear their colour tier; the set decides the shape.
    const std::array<std::vector<Vector2>, 3> sets{kDownTriangle, kDiamond, Regular(6, 1.5707963f)};
    // Each tier pairs a pointer to its list of three names with its colour. The position in that
    // list is the set, the same index that picks the outline from sets, so the order of the names
    // has to agree with the order of the shapes.
    const std::array<std::pair<const std::array<const char*, 3>*, Color>, 3> tiers{{
        {&gw::kBlueSprites, Rgb(60, 110, 230)},
        {&gw::kYellowSprites, Rgb(240, 210, 40)},
        {&gw::kOrangeSprites, Rgb(245, 130, 30)},
    }};
    for (const auto& [names, color] : tiers) {
        // Three tiers times three sets make nine looks: the second name in kYellowSprites, for
        // example, becomes a yellow diamond.
        for (std::size_t set = 0; set < sets.size(); ++set) looks.Add((*names)[set], Poly(sets[set], color, kLayerEnemies, kGoblinRim));
    }
    // The hit looks depend on the set and not on the tier, so blue, yellow and orange members of
    // one set share a white flash in their own shape. It has no rim.
    for (std::size_t set = 0; set < sets.size(); ++set) looks.Add(gw::kHitSprites[set], Poly(sets[set], kHitWhite, kLayerEnemies));

    const Color goblin = Rgb(90, 180, 60);
    const std::vector<Vector2> goblinPlane = Flipped(kPlaneShape);
    looks.Add("GoblinFireball", Look(SpriteShape::Circle, Rgb(255, 120, 20), kLayerEnemies, kGoblinRim));
    // Both mines are the same eight-pointed star with shallow notches; the colours tell them
    // apart, grey with a red rim here and dark red with a yellow rim for the countdown mine.
    looks.Add("GoblinAirMine", Poly(Star(8, 0.7f), Rgb(70, 70, 75), kLayerEnemies, Rgb(220, 40, 40)));
    looks.Add("GoblinCountdownMine", Poly(Star(8, 0.7f), Rgb(150, 20, 20), kLayerEnemies, Rgb(255, 210, 0)));
    looks.Add("GoblinRocketCarrier", Poly(goblinPlane, Rgb(120, 150, 60), kLayerEnemies, kGoblinRim));
    looks.Add("GoblinJetPack", Poly(kDownTriangle, goblin, kLayerEnemies, Rgb(255, 140, 0)));
    // Called without a turn, this hexagon lies with a flat side up, whereas the hexagon of the
    // wave members' third set stands on a corner.
    looks.Add("GoblinTesla", Poly(Regular(6), Rgb(150, 90, 230), kLayerEnemies, kGoblinRim));
    looks.Add("GoblinMaze", Look(SpriteShape::Rectangle, goblin, kLayerEnemies, kGoblinRim));
    looks.Add("GoblinThunder", Poly(kDiamond, Rgb(110, 200, 230), kLayerEnemies, kGoblinRim));
    looks.Add("GoblinSentinel", Poly(Regular(8), goblin, kLayerEnemies, Rgb(200, 200, 200)));
    looks.Add("GoblinBomber", Poly(goblinPlane, Rgb(80, 120, 50), kLayerEnemies, Rgb(255, 120, 30)));
    looks.Add("GoblinHelicopter", Poly(kCross, goblin, kLayerEnemies, kGoblinRim));
    looks.Add("GoblinKamikaze", Poly(kDownTriangle, Rgb(220, 50, 40), kLayerEnemies, kGoblinRim));
    looks.Add("GoblinMace", Look(SpriteShape::Circle, goblin, kLayerEnemies, Rgb(150, 150, 160)));
    looks.Add("GoblinShielded", Poly(Regular(6), goblin, kLayerEnemies, Rgb(80, 220, 255)));
    looks.Add("GoblinBlades", Poly(Star(6, 0.5f), goblin, kLayerEnemies, Rgb(210, 215, 225)));
    looks.Add("GoblinSpinner", Poly(Star(4, 0.4f), goblin, kLayerEnemies, kGoblinRim));
    looks.Add("GoblinGunship", Poly(goblinPlane, Rgb(60, 130, 50), kLayerEnemies, Rgb(200, 200, 200)));
    looks.Add("GoblinLaser", Poly(goblinPlane, goblin, kLayerEnemies, Rgb(255, 50, 50)));

    // On the ground and the water, under the planes.
    const Color olive = Rgb(110, 120, 50);
    // The tank, and the ship below, use their outlines unflipped, barrel and bow towards positive
    // y; the boss versions in AddBosses are flipped to point the other way.
    looks.Add("GoblinTank", Poly(kTank, olive, kLayerGroundEnemies, Rgb(40, 40, 20)));
    looks.Add("GoblinTurret1", Look(SpriteShape::Circle, olive, kLayerGroundEnemies, Rgb(40, 40, 20)));
    looks.Add("GoblinTurret2", Poly(Regular(8), Rgb(130, 110, 60), kLayerGroundEnemies, Rgb(40, 40, 20)));
    looks.Add("GoblinCatapult", Look(SpriteShape::Rectangle, Rgb(140, 90, 40), kLayerGroundEnemies, Rgb(60, 35, 10)));
    looks.Add("GoblinShip", Poly(kBoat, Rgb(150, 120, 90), kLayerGroundEnemies, Rgb(60, 40, 20)));
}

void AddSpecialEnemies(SpriteCatalogue& looks) {
    // The special goblins' own pieces: rockets and their rack, the jetpack,
    // the tesla goblin and its arcs, the maze nodes, fireballs, maces and
    // shield parts, each a colour of its own among the goblin greens.
    const Color goblin = Rgb(90, 160, 60);
    const Color steel = Rgb(170, 175, 185);
    looks.Add("HommingRocket", Poly(kDownTriangle, Rgb(230, 60, 40), kLayerEnemies, Rgb(255, 220, 80)));
    looks.Add("RackFrame", Look(SpriteShape::Rectangle, steel, kLayerEnemies));
    looks.Add("RackLeft", Look(SpriteShape::Rectangle, steel, kLayerEnemies));
    looks.Add("RackRight", Look(SpriteShape::Rectangle, steel, kLayerEnemies));
    looks.Add("JetPack", Poly(kDownTriangle, goblin, kLayerEnemies, Rgb(255, 140, 0)));
    looks.Add("JetTank", Look(SpriteShape::Rectangle, steel, kLayerEnemies));
    // Flames and arcs go on the effects layer and are partly transparent; the solid pieces around
    // them stay on the enemies' layer. That includes LongBullet and Fireball, which therefore do
    // not follow a change to kLayerShots.
    looks.Add("JetFlame", Poly(kDownTriangle, Rgb(255, 150, 30, 0.9f), kLayerEffects));
    looks.Add("LongBullet", Look(SpriteShape::Rectangle, Rgb(255, 60, 60), kLayerEnemies));
    looks.Add("Arc", Look(SpriteShape::Rectangle, Rgb(160, 120, 255, 0.8f), kLayerEffects));
    looks.Add("TeslaArc", Look(SpriteShape::Rectangle, Rgb(170, 130, 255, 0.85f), kLayerEffects));
    // The same look as GoblinTesla in AddEnemies under a second name; both entries need the same
    // edit to stay alike.
    looks.Add("TeslaGoblin", Poly(Regular(6), Rgb(150, 90, 230), kLayerEnemies, kGoblinRim));
    looks.Add("MazeNode", Look(SpriteShape::Circle, Rgb(120, 200, 255), kLayerEnemies, Rgb(255, 255, 255)));
    looks.Add("Fireball", Look(SpriteShape::Circle, Rgb(255, 120, 20), kLayerEnemies, Rgb(255, 220, 80)));
    looks.Add("Mace", Poly(Star(8, 0.6f), Rgb(150, 150, 160), kLayerEnemies, Rgb(60, 60, 70)));
    looks.Add("ShieldPart", Look(SpriteShape::Rectangle, Rgb(80, 220, 255, 0.8f), kLayerEnemies));
    looks.Add("Explosion", Look(SpriteShape::Circle, Rgb(255, 140, 20, 0.9f), kLayerEffects, Rgb(255, 240, 120)));
    // Takes the olive, the dark rim and the ground layer of GoblinTank and GoblinTurret1, so that
    // it matches them.
    looks.Add("Gun", Look(SpriteShape::Rectangle, Rgb(110, 120, 50), kLayerGroundEnemies, Rgb(40, 40, 20)));
}

void AddBosses(SpriteCatalogue& looks) {
    // Big, dark and rimmed in gold: a boss is never mistaken for its goblins.
    const std::vector<Vector2> bossPlane = Flipped(kPlaneShape);
    // One colour for each level of a family, getting darker as the level rises.
    const std::array<Color, 3> plane{Rgb(150, 30, 30), Rgb(120, 20, 60), Rgb(90, 10, 10)};
    const std::array<Color, 3> ship{Rgb(90, 95, 110), Rgb(70, 75, 95), Rgb(50, 55, 75)};
    const std::array<Color, 3> tank{Rgb(100, 50, 130), Rgb(85, 40, 115), Rgb(70, 30, 95)};
    for (int level = 1; level <= 3; ++level) {
        // The names count from 1 and the arrays from 0: level 2 adds BossPlane2 with plane[1],
        // Rgb(120, 20, 60). A fourth level needs a fourth colour in all three arrays before the
        // loop may go that far.
        const std::size_t i = static_cast<std::size_t>(level - 1);
        const std::string n = std::to_string(level);
        looks.Add("BossPlane" + n, Poly(bossPlane, plane[i], kLayerBosses, kBossRim));
        looks.Add("BossShip" + n, Poly(Flipped(kBoat), ship[i], kLayerBosses, kBossRim));
        looks.Add("BossTank" + n, Poly(Flipped(kTank), tank[i], kLayerBosses, kBossRim));
    }

    // The parts each family is built of, and the tinted pieces of its hull:
    // the family's own colour, a darker one once damaged.
    looks.Add("BossPlanePart", Look(SpriteShape::Circle, Rgb(200, 60, 60), kLayerBosses, kBossRim));
    looks.Add("BossShipPart", Look(SpriteShape::Circle, Rgb(140, 150, 170), kLayerBosses, kBossRim));
    looks.Add("BossTankPart", Look(SpriteShape::Circle, Rgb(150, 90, 180), kLayerBosses, kBossRim));
    looks.Add("BossHit", Look(SpriteShape::Circle, kHitWhite, kLayerEffects));
    // The turrets and laser guns sit on the hull, a little above it; their
    // bullets and beams read as enemy fire.
    const int parts = kLayerBosses + 1;
    looks.Add("BossTurret", Look(SpriteShape::Circle, Rgb(70, 70, 80), parts, kBossRim));
    // The parts are stacked by layer number: turret and laser gun at kLayerBosses + 1, the
    // turret's gun one higher, and the door at + 3, which puts it over both guns. Another layer
    // numbered within those three steps would share a level with one of them.
    looks.Add("BossTurretGun", Look(SpriteShape::Rectangle, Rgb(40, 40, 45), parts + 1, kBossRim));
    looks.Add("BossLaserGun", Look(SpriteShape::Rectangle, Rgb(60, 60, 90), parts, kBossRim));
    looks.Add("BossGunDoor", Look(SpriteShape::Rectangle, Rgb(90, 80, 60), parts + 2, Rgb(40, 30, 20)));
    looks.Add("BossPartHit", Look(SpriteShape::Circle, kHitWhite, kLayerEffects));
    looks.Add("BossPartWreck", Look(SpriteShape::Circle, Rgb(35, 30, 30, 0.9f), parts, Rgb(90, 60, 40)));
    looks.Add("BossPartExplosion", Look(SpriteShape::Circle, Rgb(255, 140, 20, 0.9f), kLayerEffects, Rgb(255, 240, 120)));
    looks.Add("BossTurretBullet", Look(SpriteShape::Circle, Rgb(255, 90, 30), kLayerShots, Rgb(120, 20, 0)));
    looks.Add("BossLaserBeam", Look(SpriteShape::Rectangle, Rgb(255, 40, 90, 0.75f), kLayerShots, Rgb(255, 200, 220)));

    // The main guns, a long barrel; and what they fire, hot orange and red.
    const std::vector<Vector2> barrel = Bar(-0.35f, -1.0f, 0.35f, 1.0f);
    looks.Add("BossMainGun", Poly(barrel, Rgb(60, 60, 70), parts, kBossRim));
    // The damaged and hit looks reuse the same barrel outline, so they cover exactly the gun they
    // stand for. Damaged stays on the gun's layer and loses the gold rim; the hit flash goes to
    // the effects layer.
    looks.Add("BossMainGunDamaged", Poly(barrel, Rgb(35, 30, 30), parts));
    looks.Add("BossMainGunHit", Poly(barrel, kHitWhite, kLayerEffects));
    looks.Add("BossMainGunExplosion", Poly(Star(8, 0.5f), Rgb(255, 150, 30, 0.85f), kLayerEffects, Rgb(255, 240, 120)));
    looks.Add("BossMainGunBullet", Look(SpriteShape::Circle, Rgb(255, 120, 20), kLayerShots, Rgb(140, 30, 0)));
    looks.Add("BossWaveBullet", Look(SpriteShape::Circle, Rgb(255, 70, 160), kLayerShots, Rgb(120, 0, 60)));
    looks.Add("BossRocket", Poly(kDownTriangle, Rgb(255, 90, 30), kLayerShots, Rgb(255, 230, 90)));
    looks.Add("BossLaser", Look(SpriteShape::Rectangle, Rgb(255, 140, 20, 0.75f), kLayerEffects));
    looks.Add("BossTeslaArc", Look(SpriteShape::Circle, Rgb(120, 200, 255, 0.7f), kLayerEffects, Rgb(230, 245, 255)));
    looks.Add("BossBomb", Look(SpriteShape::Circle, Rgb(30, 25, 25), kLayerShots, Rgb(255, 60, 30)));
    looks.Add("BossBlade", Poly(Star(4, 0.35f), Rgb(230, 120, 120), kLayerShots, Rgb(90, 20, 20)));
    // One row of the hull table: the base name and the intact colour. The loop below turns each
    // row into two looks, so a new hull piece needs a single row.
    struct Hull {
        const char* name;
        Color color;
    };
    const Color planeHull = Rgb(170, 40, 40);
    const Color shipHull = Rgb(100, 105, 125);
    const Color tankHull = Rgb(110, 60, 140);
    const Hull hulls[] = {
        {"PlaneBody", planeHull}, {"PlaneEngine", planeHull}, {"PlaneWing", planeHull}, {"PlaneWingSmall", planeHull},
        {"ColorWingLeft", planeHull}, {"ColorWingRight", planeHull}, {"ColorMainGun", planeHull},
        {"ColorBossShipEngine", shipHull}, {"ColorBossShipPart1", shipHull}, {"ColorBossShipPart3", shipHull},
        {"ColorBossShipPart4", shipHull}, {"ColorBossShipPart44", shipHull}, {"ColorBossShipPart5", shipHull},
        {"ColorBossShipPart6", shipHull}, {"ColorBossShipPart7", shipHull}, {"ColorBossShipPart8", shipHull},
        {"ColorBossShipPart9", shipHull}, {"ColorBossShipSmallPart1", shipHull}, {"ColorBossShipSmallPart2", shipHull},
        {"ColorBossShipSmallPart3", shipHull}, {"ColorBossShipSmallPart4", shipHull},
        {"ColorBossShipSmallPart5", shipHull}, {"ColorBossShipSmallPart6", shipHull},
        {"ColorBossShipSmallPart7", shipHull}, {"ColorBossShipSmallPart8", shipHull},
        {"ColorBossTankBody", tankHull}, {"ColorBossTankCockpit", tankHull}, {"ColorBossTankEngine", tankHull},
        {"ColorBossTank_56", tankHull}, {"ColorBossTank_63", tankHull}, {"ColorCanonBody", tankHull}, {"ColorCanonBody1", tankHull},
        {"ColorCanonBody2", tankHull}, {"ColorOnMetalThing1", tankHull}, {"ColorOnMetalThing2", tankHull},
        {"ColorWheelBumperLeftDown", tankHull}, {"ColorWheelBumperLeftUp", tankHull},
        {"ColorWheelBumperRightDown", tankHull}, {"ColorWheelBumperRightUp", tankHull},
        {"ColorWheelBumperShadow", Rgb(0, 0, 0, 0.3f)}, {"ColorWheelBumperShadow2", Rgb(0, 0, 0, 0.3f)},
    };
    for (const Hull& hull : hulls) {
        looks.Add(hull.name, Look(SpriteShape::Rectangle, hull.color, kLayerBosses));
        // Halves the three colour channels and keeps the alpha: the plane hull's 170, 40, 40
        // becomes 85, 20, 20. Black stays black, so the two shadow pieces look the same damaged or
        // not.
        const Color dark{hull.color.r * 0.5f, hull.color.g * 0.5f, hull.color.b * 0.5f, hull.color.a};
        // The damaged look is found under the base name with Damaged appended, so that suffix is
        // part of the key.
        looks.Add(std::string(hull.name) + "Damaged", Look(SpriteShape::Rectangle, dark, kLayerBosses));
    }

    looks.Add("BossHealthBar", Picture(SpriteShape::Rectangle, Rgb(220, 40, 40), {4.0f, 0.4f}));
    // The frame is 0.2 larger than the bar in both directions, which leaves a border of 0.1 all
    // round when the two are centred on each other.
    looks.Add("BossHealthFrame", Picture(SpriteShape::Rectangle, Rgb(30, 30, 30, 0.8f), {4.2f, 0.6f}, kBossRim));
}

void AddTerrain(SpriteCatalogue& looks) {
    // One ground colour a look, shaded by the piece's kind: forest, river,
    // clearing, hills, lake, road, boss bridge.
    struct Ground {
        gw::MoveBg::stage look;
        Color color;
    };
    // Each row carries its own look value, so the order of the rows is free. The count is not: a
    // larger number without a row to match would leave an entry with zero-initialized fields, so
    // change both together.
    const std::array<Ground, 8> grounds{{
        {gw::MoveBg::stage::woods, Rgb(50, 110, 45)},
        {gw::MoveBg::stage::ice, Rgb(190, 215, 235)},
        {gw::MoveBg::stage::lava, Rgb(95, 40, 30)},
        {gw::MoveBg::stage::sea, Rgb(30, 80, 150)},
        {gw::MoveBg::stage::tropic, Rgb(200, 180, 110)},
        {gw::MoveBg::stage::jungle, Rgb(25, 85, 40)},
        {gw::MoveBg::stage::wasteland, Rgb(130, 110, 80)},
        {gw::MoveBg::stage::darkWoods, Rgb(35, 55, 40)},
    }};
    const Color water = Rgb(40, 110, 200);
    // Indexed by the numeric value of a piece's kind, so the order of the rows matters here. Each
    // row holds a tint and its share in the blend; the first has share 0 and leaves the ground
    // colour as it is.
    const std::array<std::pair<Color, float>, 7> kinds{{
        {Color::black(), 0.0f},
        {water, 0.35f},
        {Color::white(), 0.15f},
        {Color::black(), 0.2f},
        {water, 0.5f},
        {Rgb(120, 120, 120), 0.35f},
        {Rgb(120, 80, 40), 0.45f},
    }};
    for (const Ground& ground : grounds) {
        const std::string prefix = std::string(LookName(ground.look)) + "/";
        // The bare prefix, with its slash, is a key of its own and holds the untinted ground
        // colour of that look.
        looks.Add(prefix, Look(SpriteShape::Rectangle, ground.color, kLayerGround));
        for (const TerrainPiece& piece : kTerrainPieces) {
            const auto kind = static_cast<std::size_t>(piece.kind);
            // A kind outside the table uses row 0, the plain ground colour, so a newly added kind
            // still gets a look instead of reading past the end of the array.
            const auto& [tint, share] = kinds[kind < kinds.size() ? kind : 0];
            // Woods, 50, 110, 45, with a 0.35 share of water, 40, 110, 200, blends to about 47,
            // 110, 99. Every piece is added once per look, since the prefix keeps the same piece
            // name apart between looks.
            looks.Add(prefix + std::string(piece.name),
                      Look(SpriteShape::Rectangle, Color::Lerp(ground.color, tint, share), kLayerGround));
        }
    }
}

void AddInterface(SpriteCatalogue& looks) {
    const Color white = Rgb(255, 255, 255);
    // Under the interface camera: the start circle and the weapon taps.
    looks.Add("StartCircleHolder", Look(SpriteShape::Circle, Rgb(255, 255, 255, 0.3f), kLayerInterface, Rgb(80, 230, 110)));
    // The weapon screen's icons at the end of this function copy these four looks, so these
    // entries have to be added before that loop.
    looks.Add("WeaponLaser", Look(SpriteShape::Circle, Rgb(230, 50, 50), kLayerInterface, white));
    looks.Add("WeaponTesla", Look(SpriteShape::Circle, Rgb(160, 90, 240), kLayerInterface, white));
    looks.Add("WeaponBlades", Poly(Star(6, 0.5f), Rgb(200, 205, 215), kLayerInterface, Rgb(60, 60, 70)));
    looks.Add("WeaponBomb", Look(SpriteShape::Circle, Rgb(45, 45, 50), kLayerInterface, Rgb(255, 140, 40)));
    // The boss dialog: two bubbles, the hero's face and the nine bosses', each its own colour.
    looks.Add("BossDialogBubble", Picture(SpriteShape::Rectangle, Rgb(70, 20, 20, 0.85f), {12.0f, 3.0f}, kBossRim));
    looks.Add("TovikDialogBubble", Picture(SpriteShape::Rectangle, Rgb(20, 50, 90, 0.85f), {12.0f, 3.0f}, Rgb(235, 245, 255)));
    looks.Add("TovikFace", Picture(SpriteShape::Circle, Rgb(70, 150, 255), {1.6f, 1.6f}, Rgb(235, 245, 255)));
    for (int boss = 1; boss <= 9; ++boss) {
        // Steps each channel evenly from boss to boss: boss 1 gets 98, 148, 50 and boss 9 gets
        // 242, 52, 130. A tenth would push red to 260, past the range Rgb expects, so more bosses
        // need smaller steps.
        const Color face = Rgb(80 + 18 * boss, 160 - 12 * boss, 40 + 10 * boss);
        looks.Add("BossFace" + std::to_string(boss), Picture(SpriteShape::Circle, face, {1.6f, 1.6f}, kBossRim));
    }
    looks.Add("BossTimeBackdrop", Look(SpriteShape::Rectangle, Rgb(60, 0, 0, 0.6f), kLayerInterface));
    looks.Add("BossTimeText", Look(SpriteShape::Rectangle, Rgb(220, 30, 20, 0.9f), kLayerInterface, kBossRim));
    looks.Add("CheckpointReached", Look(SpriteShape::Rectangle, Rgb(40, 170, 70, 0.9f), kLayerInterface, white));
    // Lies on the clouds' layer although it is added with the interface, and is mostly transparent
    // so that what is below shows through.
    looks.Add(gw::PlaneManager::kShopAndClouds, Look(SpriteShape::Rectangle, Rgb(235, 240, 250, 0.35f), kLayerClouds));

    // The plane's display: bars over their frames, the power-up lights, the
    // low-health warning over the whole view.
    looks.Add("HealthFrame", Picture(SpriteShape::Rectangle, Rgb(20, 20, 25, 0.8f), {3.2f, 0.5f}, white));
    // Slightly smaller than its frame, 3.0 by 0.32 inside 3.2 by 0.5, so a border stays visible
    // around a full bar. The armour pair has the same sizes.
    looks.Add("HealthBar", Picture(SpriteShape::Rectangle, Rgb(230, 50, 60), {3.0f, 0.32f}));
    looks.Add("ArmorFrame", Picture(SpriteShape::Rectangle, Rgb(20, 20, 25, 0.8f), {3.2f, 0.5f}, white));
    looks.Add("ArmorBar", Picture(SpriteShape::Rectangle, Rgb(150, 170, 200), {3.0f, 0.32f}));
    looks.Add("IndicatorDoubleStars", Picture(SpriteShape::Circle, Rgb(255, 200, 0), {0.9f, 0.9f}, white));
    looks.Add("IndicatorMagnet", Picture(SpriteShape::Circle, Rgb(170, 70, 220), {0.9f, 0.9f}, white));
    looks.Add("IndicatorShield", Picture(SpriteShape::Circle, Rgb(60, 210, 240), {0.9f, 0.9f}, white));
    // The same 14.4 by 25.6 as Veil, SlowTimeTint and LoadingCurtain; a change of the view's size
    // has to be made in all four. The red is fully opaque in the look itself.
    looks.Add("DangerZone", Picture(SpriteShape::Rectangle, Rgb(255, 0, 0), {14.4f, 25.6f}));

    // The pause menu under the interface camera: the two control types and
    // the marker on the chosen one.
    looks.Add("PauseMenu", Look(SpriteShape::Rectangle, Rgb(15, 20, 35, 0.85f), kLayerInterface, white));
    looks.Add(gw::PlaneManager::kControlsType1, Look(SpriteShape::Circle, Rgb(90, 160, 240), kLayerInterface, white));
    looks.Add(gw::PlaneManager::kControlsType2, Poly(kDiamond, Rgb(90, 200, 120), kLayerInterface, white));
    // Translucent, so the control it marks can still be seen through it.
    looks.Add("ControlsSelection", Look(SpriteShape::Rectangle, Rgb(255, 220, 60, 0.35f), kLayerInterface));
    looks.Add("WarpZone", Look(SpriteShape::Circle, Rgb(150, 60, 220, 0.35f), kLayerEffects, Rgb(210, 150, 255)));

    // The canvas's pictures take their rectangles' sizes. Controls carry
    // their names, as their pictures did.
    looks.Add("Button", Control(Rgb(60, 110, 200)));
    looks.Add("ButtonGreen", Control(Rgb(60, 170, 80)));
    looks.Add("ButtonGray", Control(Rgb(125, 125, 130)));
    // Light, so that the colour the game gives it shows as it would.
    SpriteLook use = Control(Rgb(235, 235, 240));
    // The other controls keep the default caption colour; this one needs a dark caption to stand
    // out against its light fill.
    use.captionColor = Rgb(20, 20, 30);
    looks.Add("ButtonUse", use);
    looks.Add("ButtonPause", Control(Rgb(40, 45, 60, 0.85f)));
    looks.Add("Window", Picture(SpriteShape::Rectangle, Rgb(30, 40, 70, 0.95f), {8.0f, 6.0f}, white));
    looks.Add("Veil", Picture(SpriteShape::Rectangle, Rgb(0, 0, 0, 0.55f), {14.4f, 25.6f}));
    // White: the weapon screen's own colour, fading in, makes it a dark tint.
    looks.Add("SlowTimeTint", Picture(SpriteShape::Rectangle, white, {14.4f, 25.6f}));
    looks.Add("StageIcon", Picture(SpriteShape::Circle, Rgb(60, 170, 80), {1.0f, 1.0f}, white));
    looks.Add("StarsCounter", Picture(SpriteShape::Rectangle, Rgb(0, 0, 0, 0.45f), {3.0f, 1.0f}, Rgb(255, 215, 0)));
    // Twelve points with shallow notches give the jagged edge of a seal. It is made with Poly, so
    // unlike most of its neighbours it names its layer itself and keeps the size of one by one.
    looks.Add("HighScoreStamp", Poly(Star(12, 0.8f), Rgb(255, 200, 0), kLayerInterface, Rgb(200, 40, 40)));
    // The splash's progress bar and the comic's page, skip text and fade.
    looks.Add("ProgressFrame", Picture(SpriteShape::Rectangle, Rgb(20, 20, 25, 0.8f), {8.2f, 0.7f}, white));
    looks.Add("ProgressBar", Picture(SpriteShape::Rectangle, Rgb(255, 200, 0), {8.0f, 0.5f}));
    looks.Add("ComicPage", Look(SpriteShape::Rectangle, Rgb(245, 235, 210), kLayerInterface, Rgb(40, 30, 20)));
    looks.Add("SkipText", Control(Rgb(40, 45, 60, 0.85f)));
    looks.Add("BlackBackground", Look(SpriteShape::Rectangle, Rgb(0, 0, 0), kLayerInterface));
    // The main menu's title and the settings' off marks.
    looks.Add("GameLogo", Picture(SpriteShape::Rectangle, Rgb(255, 200, 0), {8.0f, 2.2f}, Rgb(60, 110, 200)));
    looks.Add("OffMark", Poly(Star(4, 0.25f), Rgb(220, 40, 40), kLayerInterface));
    // The weapon screen's icons match the weapons' taps.
    for (const auto& [icon, tap] : {std::pair{"PowerUpLaserHolder", "WeaponLaser"}, std::pair{"PowerUpTeslaHolder", "WeaponTesla"},
                                    std::pair{"PowerUpBladesHolder", "WeaponBlades"}, std::pair{"PowerUpBombHolder", "WeaponBomb"}}) {
        // Copies the look already stored under the tap's name, so PowerUpLaserHolder follows
        // WeaponLaser without repeating its colours. The result of Find is dereferenced at once,
        // so each name on the right must already be in the catalogue.
        looks.Add(icon, *looks.Find(tap));
    }
}

// The hangar's plane model, rows and pop-up, and the stage map's entries.
void AddHangarAndMap(SpriteCatalogue& looks) {
    const Color white = Rgb(255, 255, 255);
    // The hangar's three armour colours are its own and differ from those of the planes in
    // AddPlane, so changing one does not change the other.
    looks.Add("HangarPlaneArmor1", Picture(SpriteShape::Circle, Rgb(70, 130, 230), {1.0f, 1.0f}, white));
    looks.Add("HangarPlaneArmor2", Picture(SpriteShape::Circle, Rgb(150, 170, 200), {1.0f, 1.0f}, white));
    looks.Add("HangarPlaneArmor3", Picture(SpriteShape::Circle, Rgb(230, 190, 60), {1.0f, 1.0f}, white));
    looks.Add("HangarGun", Picture(SpriteShape::Rectangle, Rgb(90, 90, 100), {0.5f, 1.0f}));
    // The three numbered guns have the colours of the SideGun, WingGun and MainGun pictures below,
    // in that order; the unnumbered one is grey.
    looks.Add("HangarGun1", Picture(SpriteShape::Rectangle, Rgb(120, 200, 120), {0.5f, 1.0f}));
    looks.Add("HangarGun2", Picture(SpriteShape::Rectangle, Rgb(240, 170, 60), {0.5f, 1.0f}));
    looks.Add("HangarGun3", Picture(SpriteShape::Rectangle, Rgb(230, 60, 60), {0.5f, 1.0f}));
    looks.Add("HangarPip", Picture(SpriteShape::Circle, Rgb(255, 215, 0), {1.0f, 1.0f}));
    looks.Add("HangarNamePlate", Picture(SpriteShape::Rectangle, Rgb(40, 60, 100, 0.9f), {3.0f, 1.0f}));
    looks.Add("HangarExplanationMark", Picture(SpriteShape::Circle, Rgb(230, 50, 50), {1.0f, 1.0f}, white));
    looks.Add("HangarBuyPlus", Picture(SpriteShape::Rectangle, white, {1.0f, 1.0f}));
    looks.Add("HangarExplanation", Picture(SpriteShape::Rectangle, Rgb(60, 60, 80), {1.0f, 1.0f}, white));
    // One picture per explained upgrade, each its own colour.
    const std::array<std::pair<const char*, Color>, 11> pictures{{
        {"Armor", Rgb(150, 170, 200)}, {"MainGun", Rgb(230, 60, 60)}, {"WingGun", Rgb(240, 170, 60)},
        {"SideGun", Rgb(120, 200, 120)}, {"Magnet", Rgb(170, 70, 220)}, {"Shield", Rgb(60, 210, 240)},
        {"DoubleStars", Rgb(255, 200, 0)}, {"Bomb", Rgb(45, 45, 50)}, {"Tesla", Rgb(160, 90, 240)},
        {"Laser", Rgb(230, 50, 50)}, {"Blades", Rgb(200, 205, 215)},
    }};
    for (const auto& [name, color] : pictures) {
        // The key is HangarExplanation followed by the row's name, as in HangarExplanationMagnet.
        // The array's size is written out, and a row missing from it would leave a null name that
        // cannot be appended to a string, so the size and the list have to change together. The
        // four weapons repeat the fill colours of their taps in AddInterface.
        looks.Add(std::string("HangarExplanation") + name, Picture(SpriteShape::Rectangle, color, {1.0f, 1.0f}, white));
    }
    looks.Add("Checkpoint", Control(Rgb(60, 110, 200)));
    looks.Add("CheckpointLock", Picture(SpriteShape::Rectangle, Rgb(40, 40, 45), {1.0f, 1.0f}, white));
    looks.Add("LoadingCurtain", Picture(SpriteShape::Rectangle, Rgb(10, 10, 15), {14.4f, 25.6f}));
}

}  // namespace

const SpriteCatalogue& GameSpriteLooks() {
    // A function-local static is built on the first call and once only, even when several threads
    // arrive together; later calls just return the reference, which stays valid until the program
    // shuts down. The lambda lets the catalogue be filled step by step and still end up const.
    static const SpriteCatalogue catalogue = [] {
        SpriteCatalogue looks;
        // The groups do not read each other's entries, so their order is free; the one lookup made
        // while building, in AddInterface, is of names that the same function has added.
        AddPlane(looks);
        AddShots(looks);
        AddWeapons(looks);
        AddPickups(looks);
        AddEnemies(looks);
        AddSpecialEnemies(looks);
        AddBosses(looks);
        AddTerrain(looks);
        AddInterface(looks);
        AddHangarAndMap(looks);
        return looks;
    }();
    return catalogue;
}

}  // namespace content
