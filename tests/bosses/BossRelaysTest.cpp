/*
 * Calls the methods that a boss's animation events would call and checks what they reach: the boss
 * object, the sounds, the sensei's bubble. Relay builds a small boss by hand, with the relay on an
 * animated child, because the relay acts on the object above it and that object's name decides
 * about the plane sounds. Load has to come first, as the sounds and the bubble belong to the
 * loaded scene. The last test plays the real banner instead and lets its clip do the calling.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bosses/BossInterfaceArrivalAnimEvent.h"
#include "bosses/BossReady.h"
#include "content/bosses/BossTable.h"
#include "core/sound/SoundManager.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/GameObject.h"
#include "platform/MethodTable.h"
#include "platform/World.h"
#include "tests/bosses/BossArena.h"

namespace {

using boss_arena::BossArenaTest;
using gw::BossReady;
using gw::SoundManager;
using platform::GameObject;

// Counts the "FireAway" that reach its object.
struct FireAwayProbe : platform::Behaviour {
    int received = 0;
    // Registers the method under the name the message carries. Without the entry the message would
    // not find it and the count would stay 0.
    static void Methods(platform::MethodTable<FireAwayProbe>& table) {
        table.Add("FireAway", &FireAwayProbe::FireAway);
    }
    void FireAway() { ++received; }
};

class BossRelaysTest : public BossArenaTest {
protected:
    // A boss object named `name` with its animated child (the relay) and a part beside it.
    BossReady& Relay(const std::string& name) {
        GameObject& boss = h.world().Create(name);
        // One probe sits on the boss and one on a part beside the relay, to tell a message sent to
        // the boss alone from one that is spread to its children.
        bossProbe = &boss.AddComponent<FireAwayProbe>();
        GameObject& animated = h.world().Create("AnimationHolder", &boss.transform());
        partProbe = &h.world().Create("Part", &boss.transform()).AddComponent<FireAwayProbe>();
        return animated.AddComponent<BossReady>();
    }

    static SoundManager& sound() { return *SoundManager::Instance(); }

    // Set by Relay and pointed at new objects with each call, so they are to be read only after
    // it.
    platform::Ref<FireAwayProbe> bossProbe;
    platform::Ref<FireAwayProbe> partProbe;
};

TEST_F(BossRelaysTest, ReadyOpensFireOnTheBossAloneAndStartsTheBossMusic) {
    Load();
    BossReady& relay = Relay("BossShipHOLDER1(Clone)");
    relay.Ready();
    EXPECT_EQ(bossProbe->received, 1);
    EXPECT_EQ(partProbe->received, 0) << "the boss passes it on to its first wave";
    EXPECT_TRUE(sound().bossMusic->isPlaying());
}

TEST_F(BossRelaysTest, ThePlaneSoundsPlayOnlyForABossNamedAsThePlane) {
    struct NameCase {
        const char* name;
        bool plane;
    };
    // The name with a small p shows that case counts, and the one with HOLDER3(Clone) that the
    // rest of the name does not matter.
    for (const NameCase& c : {NameCase{"BossShipHOLDER2(Clone)", false}, NameCase{"BossTankHOLDER1(Clone)", false},
                              NameCase{"BossplaneHOLDER1(Clone)", false}, NameCase{"BossPlaneHOLDER3(Clone)", true}}) {
        SCOPED_TRACE(c.name);
        // Loaded anew for each name, so that no sound from the case before can still be playing.
        Load();
        BossReady& relay = Relay(c.name);
        relay.BossPlaneArrival();
        EXPECT_EQ(sound().bossPlaneArrival->isPlaying(), c.plane);
        relay.BossPlaneMovement();
        EXPECT_EQ(sound().bossPlaneMovement->isPlaying(), c.plane);
        if (!c.plane) continue;
        relay.StopPlaneMovementSound();
        EXPECT_FALSE(sound().bossPlaneMovement->isPlaying());
    }
}

TEST_F(BossRelaysTest, TheSenseiBubbleNeedsItsHolderAndClip) {
    Load();
    BossReady& relay = Relay("BossPlaneHOLDER1(Clone)");
    // The holder is in the scene but lacks the clip, so the call must end in a warning that names
    // the holder, without the arrival sound.
    relay.SenseiExplanation();
    EXPECT_FALSE(sound().dialogPopupArrival->isPlaying());
    EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Warning, BossReady::kSenseiHolder));

    // The boss dialog's bubble, which the sensei speaks from too, given his clip.
    auto& bubble = *GameObject::Find(BossReady::kSenseiHolder)->GetComponent<platform::Animation>();
    // The clip only needs the right name here. It lasts 1 s, so it is still playing when checked.
    bubble.AddClip(std::make_shared<platform::AnimationClip>(BossReady::kSenseiClip, 1.0f));
    relay.SenseiExplanation();
    EXPECT_TRUE(bubble.IsPlaying(BossReady::kSenseiClip));
    EXPECT_TRUE(sound().dialogPopupArrival->isPlaying());
}

TEST_F(BossRelaysTest, TheBossTimeBannerSoundsThenBringsInTheBossDisplay) {
    Load();
    GameObject& display = *GameObject::Find(gw::BossInterfaceArrivalAnimEvent::kHealthDisplay);
    EXPECT_FLOAT_EQ(display.transform().localScale().x, 0.0f) << "hidden until boss time";
    builder().SummonBoss();
    // One frame for the banner to start. Its sound comes at once, while the health display has to
    // wait for displayAt.
    h.RunFrames(1);
    EXPECT_TRUE(sound().bossTime->isPlaying());
    EXPECT_FALSE(display.GetComponent<platform::Animation>()->isPlaying());
    h.Run(content::kBossTimeBanner.displayAt);
    EXPECT_TRUE(display.GetComponent<platform::Animation>()->isPlaying());
    // The display's arrival widens it from scale 0 to 1 over inTime, so after this run it has to
    // be at full width.
    h.Run(content::kBossDisplay.inTime);
    EXPECT_FLOAT_EQ(display.transform().localScale().x, 1.0f);
    // The boss it shows is found by name once the boss is set up.
    EXPECT_NE(GameObject::Find("BossHealthBar"), nullptr);
}

}  // namespace
