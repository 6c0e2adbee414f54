/*
 * Each test loads the arena at a stage, drives the two dialog bubbles by message, by a direct call
 * or by playing the banner, lets game time run, and reads back texts, clips and sounds. Load has
 * to come before the bubbles are touched, because the helpers find them in the scene by name and
 * dereference the result unchecked. The boss's and the hero's dialog share state through statics
 * such as versionDialog, randomNumber, dialogPressed and tovikCanSpeak, which the tests read or
 * set after Load.
 */
#include <gtest/gtest.h>

#include <string>

#include "bosses/DialogBoss.h"
#include "bosses/DialogRules.h"
#include "bosses/DialogTovik.h"
#include "bosses/StartTovikDialogAnimEvent.h"
#include "content/bosses/BossTable.h"
#include "core/sound/SoundManager.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "tests/bosses/BossArena.h"

// The boss dialog in the arena's interface: the lines a stage picks, the
// typing and its speeds, and the exchange the boss-time banner runs.

namespace {

using boss_arena::BossArenaTest;
using gw::DialogBoss;
using gw::DialogTovik;
using platform::GameObject;

class BossDialogTest : public BossArenaTest {
protected:
    // Returns a copy of the text as it is now, so a caller has to ask again after time has run.
    // The named object must exist and carry a Text.
    static std::string Shown(const char* name) { return GameObject::Find(name)->GetComponent<platform::Text>()->text; }
    static GameObject& BossBubble() { return *GameObject::Find(DialogBoss::kBubble); }
    static GameObject& HeroBubble() { return *GameObject::Find(DialogTovik::kBubble); }
    static DialogBoss& boss() { return *BossBubble().GetComponent<DialogBoss>(); }
    static DialogTovik& hero() { return *HeroBubble().GetComponent<DialogTovik>(); }
    static platform::AudioSource& typingSound() { return *gw::SoundManager::Instance()->dialogTextTyping; }
};

TEST_F(BossDialogTest, EachStageShowsItsBossNameFaceAndBothLinesOfOneVersion) {
    // Stages 1 to 9 show their own boss, 10 and 14 a drawn one, and 0 is the edge case that must
    // fall back to boss 1.
    for (const int stage : {1, 2, 5, 6, 9, 10, 14, 0}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        // The seed goes in before Load because the version and the random number are read straight
        // after it. It differs per stage, 4 for stage 1 and 3 for stage 0, so the loop does not
        // repeat one draw.
        h.SetSeed(static_cast<unsigned>(stage) + 3);
        Load(stage, 1);
        const int version = DialogBoss::versionDialog;
        EXPECT_GE(version, 0);
        EXPECT_LE(version, 2);
        const int shown = gw::BossShown(stage, DialogBoss::randomNumber);
        if (stage >= 10) {
            EXPECT_GE(DialogBoss::randomNumber, 1);
            EXPECT_LE(DialogBoss::randomNumber, 9);
        } else {
            EXPECT_EQ(shown, std::max(stage, 1));
        }
        EXPECT_EQ(Shown("BossNameText"), gw::BossNameOf(shown));
        // The component already holds the whole line here while the text on screen is still empty,
        // as checked below: loading picks the line, and typing it needs its own message.
        EXPECT_EQ(boss().message, gw::BossLine(stage, version, DialogBoss::randomNumber));
        EXPECT_EQ(hero().message, gw::TovikLine(stage, version));
        EXPECT_EQ(GameObject::Find("BossFace")->GetComponent<platform::Image>()->sprite,
                  "BossFace" + std::to_string(shown));
        EXPECT_EQ(Shown("BossMessageText"), "");
        EXPECT_EQ(Shown("TovikMessageText"), "");
    }
    EXPECT_FALSE(platform::Log::Contains(platform::LogLevel::Warning, "dialog"));
}

TEST_F(BossDialogTest, ALineTypesALetterEveryFiftiethOfASecondWithTheSoundAndFasterWhileTheScreenIsHeld) {
    Load(1, 1);
    const std::string& line = boss().message;
    const auto letters = static_cast<float>(line.size());
    BossBubble().SendMessage(DialogBoss::kTypeTextBoss);
    EXPECT_EQ(Shown("BossMessageText"), line.substr(0, 1)) << "the first letter at once";
    EXPECT_TRUE(typingSound().isPlaying());
    h.Run(0.5f);
    // The first letter comes at once and 0.5 / 0.05 = 10 more follow, which makes 11. The
    // tolerance of one covers a letter that falls on a frame boundary.
    EXPECT_NEAR(static_cast<double>(Shown("BossMessageText").size()), 11.0, 1.0) << "one more each 0.05 s";

    // Held: 0.01 s a letter from the next letter on, and no typing sound started.
    DialogTovik::dialogPressed = true;
    // Stopped by hand, so that a playing sound afterwards could only have been started by a letter
    // typed while the screen is held.
    typingSound().Stop();
    const std::size_t before = Shown("BossMessageText").size();
    h.Run(0.1f);
    // 0.1 / 0.01 = 10 letters. At 1/64 s a frame that is about 7 frames, so some frames have to
    // type more than one letter. The wider tolerance also covers the pause under way when the hold
    // began.
    EXPECT_NEAR(static_cast<double>(Shown("BossMessageText").size() - before), 10.0, 2.0) << "0.01 s a letter";
    EXPECT_FALSE(typingSound().isPlaying());
    DialogTovik::dialogPressed = false;
    // Just over one normal pause of 0.05 s, so at least one letter is typed at the normal speed
    // again.
    h.Run(0.06f);
    EXPECT_TRUE(typingSound().isPlaying()) << "released: the sound is back";

    // The limit is the time for the whole line, which is ample since some twenty letters are
    // already out.
    ASSERT_TRUE(h.RunUntil([&line] { return Shown("BossMessageText") == line; }, letters * gw::kLetterPause));
    // A second after the last letter the bubble leaves.
    auto& clips = *BossBubble().GetComponent<platform::Animation>();
    // The two runs put the checks at 0.95 and 1.05 s after the last letter, on either side of the
    // one second hold.
    h.Run(0.95f);
    EXPECT_FALSE(clips.IsPlaying(DialogBoss::kDepartingClip));
    h.Run(0.1f);
    EXPECT_TRUE(clips.IsPlaying(DialogBoss::kDepartingClip));
}

TEST_F(BossDialogTest, ALineTakesItsLengthTimesTheLetterPauseAndTypedAgainStartsOverCleanly) {
    Load(3, 1);
    const std::string& line = hero().message;
    // Slightly more than the typing needs, because the first letter costs no pause. A line of 40
    // letters gives 2.0 s and has its last letter at 39 * 0.05 = 1.95 s, between the checks at 1.9
    // and 2.05 s.
    const float full = static_cast<float>(line.size()) * gw::kLetterPause;
    HeroBubble().SendMessage(DialogTovik::kTypeTextTovik);
    h.Run(0.5f);
    // Sent while the first typing is still running. That one has to be dropped, or both would add
    // letters to the same text.
    HeroBubble().SendMessage(DialogTovik::kTypeTextTovik);
    EXPECT_EQ(Shown("TovikMessageText"), line.substr(0, 1)) << "the line starts over";
    h.Run(full - 0.1f);
    EXPECT_NE(Shown("TovikMessageText"), line);
    h.Run(0.15f);
    EXPECT_EQ(Shown("TovikMessageText"), line) << "typed once, never two lines interleaved";
    auto& clips = *HeroBubble().GetComponent<platform::Animation>();
    // These runs bring the checks to 0.45 and 0.55 s after the full time. The hero's bubble leaves
    // sooner than the boss's, which stays a whole second.
    h.Run(0.4f);
    EXPECT_FALSE(clips.IsPlaying(DialogTovik::kDepartingClip));
    h.Run(0.1f);
    EXPECT_TRUE(clips.IsPlaying(DialogTovik::kDepartingClip)) << "half a second after the last letter";
}

TEST_F(BossDialogTest, TheBannerBringsInTheBossThenTheHerosAnswerBeforeTheBossIsCalledIn) {
    Load(4, 1);
    auto& banner = *GameObject::Find(std::string(gw::LevelGenerator::kBossTimeBanner) + "/" +
                                     std::string(content::kBossTimeAnimatedName))
                        ->GetComponent<platform::Animation>();
    banner.Play();
    // The dialog is started by the banner's own clip, so the test only waits, with 0.05 s to spare
    // for the frame in which the event fires.
    h.Run(content::kBossTimeBanner.dialogAt + 0.05f);
    EXPECT_TRUE(BossBubble().GetComponent<platform::Animation>()->IsPlaying(DialogBoss::kArrivalClip));
    ASSERT_TRUE(h.RunUntil([] { return Shown("BossMessageText") == boss().message; }, 6.0f));
    // The order matters here: the hero may not have typed a letter by the time the boss's line is
    // complete.
    EXPECT_EQ(Shown("TovikMessageText"), "");
    ASSERT_TRUE(h.RunUntil([] { return Shown("TovikMessageText") == hero().message; }, 6.0f));
    EXPECT_FALSE(view().setUp) << "the boss is called in after the exchange";
    // The limit counts from here, although part of the banner's time up to summonAt is already
    // over.
    ASSERT_TRUE(h.RunUntil([] { return view().setUp; }, content::kBossTimeBanner.summonAt));
}

TEST_F(BossDialogTest, WithTovikCanSpeakClearedTheHerosBubbleNeverComesIn) {
    Load(2, 1);
    DialogTovik::tovikCanSpeak = false;
    // The relay sits on the boss's bubble and is called directly, so the hero's answer is asked
    // for without the boss's line being typed first.
    auto& relay = *BossBubble().GetComponent<gw::StartTovikDialogAnimEvent>();
    relay.StartTovikAnswer();
    // Long enough for a delayed arrival to show up as well, not just an immediate one.
    h.Run(3.0f);
    EXPECT_FALSE(HeroBubble().GetComponent<platform::Animation>()->isPlaying());
    EXPECT_EQ(Shown("TovikMessageText"), "");
    // The same call on the same objects now works, which shows that the flag alone held the bubble
    // back.
    DialogTovik::tovikCanSpeak = true;
    relay.StartTovikAnswer();
    EXPECT_TRUE(HeroBubble().GetComponent<platform::Animation>()->IsPlaying(DialogTovik::kArrivalClip));
    EXPECT_TRUE(gw::SoundManager::Instance()->dialogPopupArrival->isPlaying());
    ASSERT_TRUE(h.RunUntil([] { return !Shown("TovikMessageText").empty(); }, 1.0f)) << "typed on arrival";
}

TEST_F(BossDialogTest, WithNoTutorialClearedTheBannersCallBringsNoBoss) {
    Load(1, 1);
    DialogTovik::noTutorial = false;
    GameObject::Find(std::string(gw::LevelGenerator::kBossTimeBanner) + "/" +
                     std::string(content::kBossTimeAnimatedName))
        ->GetComponent<platform::Animation>()
        ->Play();
    // One second past the moment the banner calls the boss in, since a check made earlier would
    // pass whatever the flag does.
    h.Run(content::kBossTimeBanner.summonAt + 1.0f);
    EXPECT_FALSE(view().setUp);
}

}  // namespace
