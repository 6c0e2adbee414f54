/*
 * Builds the two speech bubbles and the boss face references below the interface camera, then
 * leaves the sequence to clip events. The boss's arrival clip ends with the event that starts its
 * typing, and its departing clip ends with the event that starts the hero's answer. The hero's
 * arrival clip starts typing in the same way, but its departure calls nothing, so the chain stops
 * there. Clip and event names, and most object names, come from constants of the gw dialog
 * classes, which keeps both sides on the same strings.
 */
#include "content/bosses/BossDialog.h"

#include <memory>
#include <string>

#include "bosses/DialogBoss.h"
#include "bosses/DialogTovik.h"
#include "bosses/StartTovikDialogAnimEvent.h"
#include "content/ObjectBuilders.h"
#include "content/bosses/BossTable.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace content {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::GameObject;

namespace {

constexpr float kDialogDepth = 50.0f;  // in front of what the interface camera sees, as the banners

// A bubble grows in (and calls `arrived` at its end) or shrinks away (and calls `departed`).
std::shared_ptr<const AnimationClip> BubbleClip(const char* name, bool in, const char* event) {
    // With `bubbleTime` at 0.4, an arriving bubble scales from 0 to 1 over 0.4 seconds and a
    // departing one from 1 to 0 over the same time.
    const float t = kBossDialog.bubbleTime;
    auto clip = std::make_shared<AnimationClip>(name, t);
    const AnimationCurve scale = in ? AnimationCurve::Line(0.0f, 0.0f, t, 1.0f) : AnimationCurve::Line(0.0f, 1.0f, t, 0.0f);
    clip->Animate("", AnimatedProperty::ScaleX, scale).Animate("", AnimatedProperty::ScaleY, scale);
    // The event sits at the clip's very end, so the next step waits until the bubble is fully out
    // or fully gone. A null `event` gives a clip that calls nothing.
    if (event != nullptr) clip->AddEvent(t, event);
    return clip;
}

// "<holder>/AnimationHolder", hidden until its arrival clip plays.
GameObject& Bubble(platform::World& world, platform::Transform& guiCamera, std::string_view holderName, float y,
                   std::string_view sprite) {
    // The holder carries the position and its child the scale, so the clips resize the bubble
    // without moving it.
    GameObject& holder = world.Create(std::string(holderName), &guiCamera);
    holder.transform().SetLocalPosition({0.0f, y, kDialogDepth});
    GameObject& animated = AddChild(holder.transform(), "AnimationHolder");
    // Matches the first value of the arrival curves, so the bubble does not jump when that clip
    // starts; z stays at 1.
    animated.transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    AddSprite(animated, sprite, {kBossDialog.bubbleWidth, kBossDialog.bubbleHeight});
    return animated;
}

platform::Text& AddLabel(GameObject& parent, const char* name, float x, float y, int size) {
    GameObject& label = AddChild(parent.transform(), name);
    label.transform().SetLocalPosition({x, y, 0.0f});
    auto& text = label.AddComponent<platform::Text>();
    text.fontSize = size;
    text.raycastTarget = false;
    return text;
}

GameObject& AddFace(GameObject& parent, const char* name, const std::string& sprite) {
    GameObject& face = AddChild(parent.transform(), name);
    // One unit inside the bubble's left edge: with a width of 12, x is -6 + 1 = -5.
    face.transform().SetLocalPosition({-kBossDialog.bubbleWidth / 2.0f + 1.0f, 0.0f, 0.0f});
    face.AddComponent<platform::Image>().sprite = sprite;
    return face;
}

}  // namespace

void BuildBossDialog(platform::World& world, platform::Transform& guiCamera) {
    const BossDialogValues& v = kBossDialog;

    // The faces the boss's bubble takes its own from; never shown themselves.
    GameObject& faces = world.Create(std::string(v.facesHolder), &guiCamera);
    // Counts from 1, because the same number ends both the object's name and its sprite: boss 3
    // gets "BossFace3".
    for (int boss = 1; boss <= gw::kNamedBosses; ++boss) {
        GameObject& reference = world.Create(gw::DialogBoss::kBossReference + std::to_string(boss), &faces.transform());
        auto& image = reference.AddComponent<platform::Image>();
        image.sprite = std::string(v.faceSprite) + std::to_string(boss);
        // Only the drawing is switched off; the object stays active and keeps its sprite to be
        // copied.
        image.SetEnabled(false);
    }

    GameObject& boss = Bubble(world, guiCamera, "BossDialogHolder", v.bossY, v.bossBubbleSprite);
    auto& bossClips = boss.AddComponent<platform::Animation>();
    bossClips.playAutomatically = false;
    bossClips.SetClip(BubbleClip(gw::DialogBoss::kArrivalClip, true, gw::DialogBoss::kTypeTextBoss));
    bossClips.AddClip(BubbleClip(gw::DialogBoss::kDepartingClip, false, gw::StartTovikDialogAnimEvent::kStartTovikAnswer));
    // Face 1 is just a starting picture until the boss's own is taken from the references.
    AddFace(boss, gw::DialogBoss::kBossFace, std::string(v.faceSprite) + "1");
    // Neither boss label gets a text here, unlike the hero's name, which is the same in every
    // stage.
    AddLabel(boss, gw::DialogBoss::kBossNameText, 0.0f, v.nameY, v.nameSize);
    AddLabel(boss, gw::DialogBoss::kBossMessageText, 0.5f, v.lineY, v.lineSize);
    // Added after its texts: it finds them when the scene comes up.
    boss.AddComponent<gw::StartTovikDialogAnimEvent>();
    boss.AddComponent<gw::DialogBoss>();

    GameObject& hero = Bubble(world, guiCamera, "TovikDialogHolder", v.tovikY, v.tovikBubbleSprite);
    auto& heroClips = hero.AddComponent<platform::Animation>();
    heroClips.playAutomatically = false;
    heroClips.SetClip(BubbleClip(gw::DialogTovik::kArrivalClip, true, gw::DialogTovik::kTypeTextTovik));
    heroClips.AddClip(BubbleClip(gw::DialogTovik::kDepartingClip, false, nullptr));
    AddFace(hero, "TovikFace", std::string(v.tovikFaceSprite));
    AddLabel(hero, "TovikNameText", 0.0f, v.nameY, v.nameSize).text = std::string(v.tovikName);
    AddLabel(hero, gw::DialogTovik::kTovikMessageText, 0.5f, v.lineY, v.lineSize);
    hero.AddComponent<gw::DialogTovik>();
}

}  // namespace content
