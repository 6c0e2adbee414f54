/*
 * Renders sound into plain sample buffers and judges it by its peaks, so no audio device is
 * involved. Most tests go through Hear, which turns the engine's playing sources into cues, gives
 * them to a Mixer and renders a stretch of samples; one test writes its cues by hand. Hear moves
 * the mixer on but not the engine's clock, so a test that needs both to advance also calls h.Run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Harness.h"
#include "platform/SoundCatalogue.h"
#include "platform/World.h"
#include "platform/desktop/Mixer.h"
#include "platform/desktop/SourceCues.h"

// The window's sound: the engine's sources, as they play, through the mixer's
// synthesized voices.

namespace {

using platform::AudioSource;
using platform::SoundRecipe;
using platform::Waveform;
using platform::desktop::Mixer;
using platform::desktop::VoiceCue;

constexpr int kRate = 48000;

// Looks at samples from `from` up to but not including `to`, cut to the buffer's end. An empty
// range gives 0, the same as silence.
float Peak(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float peak = 0.0f;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        SoundRecipe tone;
        tone.wave = Waveform::Sine;
        tone.startHz = tone.endHz = 440.0f;
        tone.gain = 0.5f;
        sounds.Add("Tone", tone);
        SoundRecipe blip = tone;
        blip.seconds = 0.1f;
        sounds.Add("Blip", blip);
    }

    AudioSource& Source(const char* clip, float length, bool loop) {
        auto& source = h.world().Create(clip).AddComponent<AudioSource>();
        source.clip = platform::AudioClip::Create(clip, length);
        source.loop = loop;
        // Without this a source could start by itself, and the silence expected before Play would
        // not hold.
        source.playOnAwake = false;
        return source;
    }

    // Hands the engine's sources to the mixer and renders `seconds` of sound.
    std::vector<float> Hear(Mixer& mixer, double seconds) {
        // The cues must be collected before Update, and Update must come before Render, or the
        // buffer would reflect the sources as they were at the previous call.
        platform::desktop::CollectCues(h.engine(), sounds, cues, unknown);
        mixer.Update(cues);
        std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
        mixer.Render(samples);
        return samples;
    }

    platform::Harness h;
    platform::SoundCatalogue sounds;
    std::vector<VoiceCue> cues;
    // Kept across calls to Hear, which is how a test can tell that a clip heard twice is still
    // listed once.
    std::vector<std::string> unknown;
};

TEST_F(SoundTest, APlayingSourceSoundsAndStoppingOrMutingItSilencesIt) {
    AudioSource& source = Source("Tone", 2.0f, false);
    Mixer mixer(kRate);
    EXPECT_EQ(Peak(Hear(mixer, 0.05)), 0.0f) << "nothing plays before Play";

    source.Play();
    EXPECT_GT(Peak(Hear(mixer, 0.05)), 0.3f);
    EXPECT_EQ(mixer.voiceCount(), 1u);

    source.mute = true;
    EXPECT_EQ(Peak(Hear(mixer, 0.05)), 0.0f);
    source.mute = false;
    EXPECT_GT(Peak(Hear(mixer, 0.05)), 0.3f);

    source.Stop();
    EXPECT_EQ(Peak(Hear(mixer, 0.05)), 0.0f);
    EXPECT_EQ(mixer.voiceCount(), 0u);

    // A clip nobody described plays silent, and is named once.
    AudioSource& strange = Source("NoSuchClip", 1.0f, false);
    strange.Play();
    Hear(mixer, 0.01);
    Hear(mixer, 0.01);
    EXPECT_EQ(unknown, (std::vector<std::string>{"NoSuchClip"}));
}

TEST_F(SoundTest, TheSourcesAndTheListenersVolumesScaleWhatIsHeard) {
    AudioSource& source = Source("Tone", 10.0f, true);
    source.Play();
    Mixer full(kRate);
    // The reference for the shares below, so it is rendered before either volume is changed.
    const std::vector<float> loud = Hear(full, 0.1);

    struct Case {
        float source;
        float listener;
        float share;
    };
    for (const Case c : {Case{0.5f, 1.0f, 0.5f}, Case{1.0f, 0.25f, 0.25f}, Case{0.5f, 0.5f, 0.25f}}) {
        source.SetVolume(c.source);
        h.engine().audio().SetListenerVolume(c.listener);
        // A new mixer for each case: one that had already played would ramp from the last case's
        // volume, and the louder start would set the peak.
        Mixer mixer(kRate);
        const std::vector<float> quiet = Hear(mixer, 0.1);
        EXPECT_NEAR(Peak(quiet), Peak(loud) * c.share, 1e-4f) << c.source << " x " << c.listener;
    }
    h.engine().audio().SetListenerVolume(1.0f);

    // A change while playing ramps over the next block instead of clicking.
    source.SetVolume(1.0f);
    Mixer mixer(kRate);
    Hear(mixer, 0.1);
    source.SetVolume(0.0f);
    const std::vector<float> fading = Hear(mixer, 0.1);
    // The buffer holds 4800 samples. The first 480 (10 ms) must still be loud and the last 48 (1
    // ms) nearly silent, which a sudden cut at the start would fail.
    EXPECT_GT(Peak(fading, 0, 480), 0.3f);
    EXPECT_LT(Peak(fading, fading.size() - 48), 0.02f);
}

TEST_F(SoundTest, ALoopSoundsRoundItsEndAndAOneOffEndsWithItsSound) {
    Mixer mixer(kRate);
    const SoundRecipe* tone = sounds.Find("Tone");
    const SoundRecipe* blip = sounds.Find("Blip");
    std::vector<float> samples(kRate / 4);  // a quarter second

    // The 0.1 is the clip's length in seconds and the closing true makes it loop. The check starts
    // at sample 9600 of 12000, after two full rounds.
    mixer.Update(std::vector<VoiceCue>{{{1, 1}, tone, 0.1f, 0.0f, 1.0f, true}});
    mixer.Render(samples);
    EXPECT_GT(Peak(samples, kRate / 5), 0.3f) << "the 0.1 s loop is still sounding after 0.2 s";

    Mixer once(kRate);
    once.Update(std::vector<VoiceCue>{{{2, 1}, blip, 1.0f, 0.0f, 1.0f, false}});
    once.Render(samples);
    EXPECT_GT(Peak(samples, 0, kRate / 20), 0.1f);
    // 0.1 s is 4800 samples, so the silence is checked from sample 4801 on.
    EXPECT_LT(Peak(samples, kRate / 10 + 1), 1e-6f) << "the blip sounds for 0.1 s of its 1 s clip";
}

TEST_F(SoundTest, PlayingASourceAgainStartsItsVoiceFromTheStart) {
    AudioSource& source = Source("Tone", 2.0f, false);
    source.Play();
    Mixer mixer(kRate);
    Hear(mixer, 0.5);
    h.Run(0.5f);  // the engine's place follows: no jump
    Hear(mixer, 0.01);

    source.Play();
    const std::vector<float> again = Hear(mixer, 0.02);
    // A mixer with no earlier voice gives the reference start. The engine does not run between the
    // two renders, so both mixers hear the source in the same state.
    Mixer fresh(kRate);
    const std::vector<float> first = Hear(fresh, 0.02);
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < again.size(); i += 97) EXPECT_FLOAT_EQ(again[i], first[i]) << i;
}

}  // namespace
