/*
 * Checks AudioSource playback by its clock: where time() stands after a counted number of frames,
 * and whether the source still plays. The fixture supplies a Harness, whose frames advance the
 * sources, and one source with a half-second clip. Frame and clip lengths are binary fractions, so
 * times are compared for exact equality.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/AudioListener.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace {

using namespace platform;

constexpr float kFrame = 1.0f / 64.0f;

// source_ points into h_'s world and is valid only while its object lives. The log is cleared
// because one test expects it to be empty.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        Log::Clear();
        h_.SetFrameTime(kFrame);
        source_ = &h_.world().Create("Speaker").AddComponent<AudioSource>();
        source_->clip = AudioClip::Create("Boom", 0.5f);  // 32 frames
    }

    Harness h_;
    AudioSource* source_;
};

TEST_F(AudioTest, AClipThatDoesNotLoopStopsAtItsEnd) {
    source_->Play();
    EXPECT_TRUE(source_->isPlaying());
    h_.RunFrames(16);
    EXPECT_EQ(source_->time(), 0.25f);
    // After frame 31 the clip still plays; frame 32 reaches 0.5 s, stops the source and puts its
    // time back to 0.
    h_.RunFrames(15);
    EXPECT_TRUE(source_->isPlaying());
    h_.RunFrames(1);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0.0f);
}

TEST_F(AudioTest, ALoopingClipWrapsAndPlaysOn) {
    source_->loop = true;
    source_->Play();
    // 40 frames are 0.625 s; one wrap at 0.5 leaves 0.125.
    h_.RunFrames(40);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0.125f);
}

TEST_F(AudioTest, PlaybackRunsInDeviceTimeWhateverTheTimeScale) {
    for (const float scale : {1.0f, 0.1f, 0.0f}) {
        SCOPED_TRACE(scale);
        Time::SetTimeScale(scale);
        // Play restarts from 0, so each scale is measured over its own 16 frames.
        source_->Play();
        h_.RunFrames(16);
        EXPECT_EQ(source_->time(), 0.25f);
    }
}

TEST_F(AudioTest, PlayRestartsStopRewindsAndPauseHoldsThePlace) {
    source_->Play();
    h_.RunFrames(8);
    source_->Play();
    EXPECT_EQ(source_->time(), 0.0f);

    h_.RunFrames(8);
    source_->Pause();
    EXPECT_FALSE(source_->isPlaying());
    // Paused frames do not count: 8 before and 8 after the pause make 0.25 s.
    h_.RunFrames(8);
    EXPECT_EQ(source_->time(), 0.125f);
    source_->UnPause();
    h_.RunFrames(8);
    EXPECT_EQ(source_->time(), 0.25f);

    source_->Stop();
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0.0f);
    h_.RunFrames(8);
    EXPECT_EQ(source_->time(), 0.0f);
}

TEST_F(AudioTest, ASourceWithoutAClipOrSwitchedOffDoesNotPlay) {
    // Play without a clip does nothing and logs nothing; on a switched-off source it logs a
    // warning.
    source_->clip.reset();
    source_->Play();
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_TRUE(Log::Entries().empty());

    source_->clip = AudioClip::Create("Boom", 0.5f);
    source_->SetEnabled(false);
    source_->Play();
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "cannot play"));
    Log::Clear();
}

TEST_F(AudioTest, SwitchingOffStopsAndBackOnPlaysOnAwake) {
    source_->Play();
    h_.RunFrames(8);
    source_->gameObject().SetActive(false);
    EXPECT_FALSE(source_->isPlaying());

    // Switching on starts playback only with playOnAwake set, and from 0: the 8 frames played
    // earlier are forgotten.
    source_->playOnAwake = false;
    source_->gameObject().SetActive(true);
    EXPECT_FALSE(source_->isPlaying());
    source_->playOnAwake = true;
    source_->SetEnabled(false);
    source_->SetEnabled(true);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0.0f);
}

// Several sources at once: two ending in the same frame, one paused, one
// longer, and a copy made of a playing one (not playing on awake: it goes on
// from where the original was).
TEST_F(AudioTest, EachSourceKeepsItsOwnPlaceWhileOthersEndPauseAndCopy) {
    AudioSource& twin = h_.world().Create("Twin").AddComponent<AudioSource>();
    AudioSource& held = h_.world().Create("Held").AddComponent<AudioSource>();
    AudioSource& longer = h_.world().Create("Longer").AddComponent<AudioSource>();
    twin.clip = held.clip = source_->clip;
    longer.clip = AudioClip::Create("Rumble", 1.0f);
    longer.playOnAwake = false;
    for (AudioSource* source : {source_, &twin, &held, &longer}) source->Play();
    h_.RunFrames(8);
    held.Pause();
    // Copied at 0.125 s. 24 frames later it reads 0.5 like its original; a copy that began at 0
    // would read 0.375.
    AudioSource& copy = *Instantiate(longer.gameObject()).GetComponent<AudioSource>();
    h_.RunFrames(24);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_FALSE(twin.isPlaying());
    EXPECT_EQ(held.time(), 0.125f);
    EXPECT_EQ(longer.time(), 0.5f);
    EXPECT_TRUE(copy.isPlaying());
    EXPECT_EQ(copy.time(), 0.5f);

    // Each playing source must now gain its own 8 frames, 0.125 s, while source_ stays stopped at
    // 0.
    twin.Play();
    held.UnPause();
    h_.RunFrames(8);
    EXPECT_EQ(source_->time(), 0.0f);
    EXPECT_EQ(twin.time(), 0.125f);
    EXPECT_EQ(held.time(), 0.25f);
    EXPECT_EQ(longer.time(), 0.625f);
    EXPECT_EQ(copy.time(), 0.625f);
}

TEST_F(AudioTest, VolumesStayWithinZeroAndOne) {
    for (const auto& [given, kept] : std::vector<std::pair<float, float>>{{-1.0f, 0.0f}, {0.4f, 0.4f}, {3.0f, 1.0f}}) {
        SCOPED_TRACE(given);
        // Values out of range are clamped, not refused. The last pair leaves the static listener
        // volume at 1.
        source_->SetVolume(given);
        EXPECT_EQ(source_->volume(), kept);
        AudioListener::SetVolume(given);
        EXPECT_EQ(AudioListener::volume(), kept);
    }
}

TEST_F(AudioTest, TheListenerVolumeOutlivesASceneLoad) {
    h_.engine().scenes().Add("Quiet", 0, [](World& w) { w.Create("Ears").AddComponent<AudioListener>(); });
    // The volume is static: neither the load nor the scene's new AudioListener resets it.
    AudioListener::SetVolume(0.3f);
    ASSERT_TRUE(h_.LoadScene("Quiet"));
    EXPECT_EQ(AudioListener::volume(), 0.3f);
}

TEST_F(AudioTest, ADestroyedSourceLeavesThePlayback) {
    AudioSource& other = h_.world().Create("Other").AddComponent<AudioSource>();
    other.clip = source_->clip;
    // Counts sources whether or not they play.
    EXPECT_EQ(h_.engine().audio().size(), 2u);
    other.Play();
    // The source is gone after the next frame. Its removal must not cost the other one a step or
    // give it an extra one: two frames, two steps.
    Destroy(source_->gameObject());
    h_.RunFrames(1);
    EXPECT_EQ(h_.engine().audio().size(), 1u);
    h_.RunFrames(1);
    EXPECT_EQ(other.time(), 2.0f * kFrame);
}

}  // namespace
