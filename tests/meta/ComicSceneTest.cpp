#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "content/start/StartScenes.h"
#include "core/ProcessState.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundManager_ComicScene.h"
#include "meta/ComicScene.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/BoxCollider.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "tests/ParamNames.h"
#include "tests/meta/GameScenesFixture.h"

namespace {

using gw::ComicScene;
using gw::SoundManager_ComicScene;
using platform::GameObject;
using platform::Harness;

// Screen points (1080 × 1920) over the comic's page and over its skip text.
constexpr float kPageX = 540.0f;
constexpr float kPageY = 1400.0f;
constexpr float kSkipX = 540.0f;
// The skip text's world y below the camera, in screen pixels.
constexpr float kSkipY = 960.0f + content::kComicLayout.skipTextY / content::kComicLayout.orthographicSize * 960.0f;

class ComicSceneTest : public GameScenesTest {
protected:
    void Load() {
        ASSERT_TRUE(h.LoadScene("ComicScene"));
        h.RunFrames(1);
    }
    void Tap(float fromX, float fromY, float toX, float toY) {
        h.Press(fromX, fromY);
        h.RunFrames(1);
        h.Move(toX, toY);
        h.Release();
        h.RunFrames(1);
    }
    GameObject& Camera() { return *GameObject::Find(ComicScene::kMainCamera); }
    GameObject& Child(const char* name) { return Camera().transform().Find(name)->gameObject(); }
    bool SkipShown() { return Child(ComicScene::kSkipText).activeSelf(); }
    bool Fading() { return Child(ComicScene::kBlackBackground).GetComponent<platform::Animation>()->isPlaying(); }
    int MainSceneLoads() {
        int loads = 0;
        for (const auto& load : h.engine().sceneLoads()) loads += load.name == "MainScene";
        return loads;
    }

};

TEST_F(ComicSceneTest, ATapOnTheComicOffersTheSkipAndATapOnTheSkipLeavesASecondLater) {
    Load();
    EXPECT_FALSE(SkipShown());
    Tap(kPageX, kPageY, kPageX, kPageY);
    EXPECT_TRUE(SkipShown());
    EXPECT_FALSE(Camera().GetComponent<platform::BoxCollider>()->enabled()) << "the comic takes no second tap";

    SoundManager_ComicScene& sounds = *SoundManager_ComicScene::Instance();
    ASSERT_TRUE(sounds.comicMusic->isPlaying());
    const float volume = sounds.comicMusic->volume();
    Tap(kSkipX, kSkipY, kSkipX, kSkipY);
    EXPECT_TRUE(Fading());
    EXPECT_FALSE(Child(ComicScene::kSkipText).GetComponent<platform::BoxCollider>()->enabled());
    h.RunFrames(3);
    EXPECT_LT(sounds.comicMusic->volume(), volume) << "the music fades out";

    h.Run(0.9f);
    EXPECT_EQ(h.engine().activeSceneName(), "ComicScene");
    h.Run(0.15f);
    EXPECT_EQ(h.engine().activeSceneName(), "MainScene");
}

struct TapCase {
    const char* name;
    bool skipFirst;  // the skip text is up before this tap
    float fromX, fromY, toX, toY;
};
std::ostream& operator<<(std::ostream& os, const TapCase& c) { return os << c.name; }

class ComicNonTaps : public ComicSceneTest, public ::testing::WithParamInterface<TapCase> {};

// Only a press and a release on one target count: these change nothing.
TEST_P(ComicNonTaps, DoNothing) {
    const TapCase& c = GetParam();
    Load();
    if (c.skipFirst) Tap(kPageX, kPageY, kPageX, kPageY);
    const bool skipBefore = SkipShown();
    Tap(c.fromX, c.fromY, c.toX, c.toY);
    EXPECT_EQ(SkipShown(), skipBefore);
    EXPECT_FALSE(Fading());
    h.Run(2.0f);
    EXPECT_EQ(h.engine().activeSceneName(), "ComicScene");
}

INSTANTIATE_TEST_SUITE_P(
    Taps, ComicNonTaps,
    ::testing::Values(TapCase{"PressOnSkipReleaseOffIt", true, kSkipX, kSkipY, kPageX, kPageY},
                      TapCase{"PressOffSkipReleaseOnIt", true, kPageX, kPageY, kSkipX, kSkipY},
                      TapCase{"TapBesideTheSkip", true, kPageX, kPageY, kPageX, kPageY},
                      TapCase{"PressAndReleaseOffTheScreen", false, -50.0f, kPageY, -50.0f, kPageY}),
    test_names::FromPrinted{});

TEST_F(ComicSceneTest, ATargetBeyondTheRaysReachTakesNoTap) {
    Load();
    // Push the comic's own target just out of reach.
    Camera().GetComponent<platform::BoxCollider>()->center.z = ComicScene::kRayLength + 1.0f;
    Tap(kPageX, kPageY, kPageX, kPageY);
    EXPECT_FALSE(SkipShown());
    EXPECT_EQ(Camera().GetComponent<ComicScene>()->releasedItem, "");
}

TEST_F(ComicSceneTest, TheComicsEndAloneLeadsToTheMainScene) {
    Load();
    h.Run(content::kComicLength - 0.1f);
    EXPECT_FALSE(Fading());
    h.Run(0.2f);
    EXPECT_TRUE(Fading());
    EXPECT_FALSE(Camera().GetComponent<platform::BoxCollider>()->enabled());
    h.Run(1.0f);
    EXPECT_EQ(h.engine().activeSceneName(), "MainScene");
    EXPECT_EQ(MainSceneLoads(), 1);
}

TEST_F(ComicSceneTest, TheSkipAndTheComicsEndTogetherLoadTheMainSceneOnce) {
    Load();
    h.Run(content::kComicLength - 0.6f);
    Tap(kPageX, kPageY, kPageX, kPageY);
    Tap(kSkipX, kSkipY, kSkipX, kSkipY);  // the end comes half a second later
    h.Run(4.0f);
    EXPECT_EQ(h.engine().activeSceneName(), "MainScene");
    EXPECT_EQ(MainSceneLoads(), 1);
}

TEST_F(ComicSceneTest, TheComicSoundsEvenWithSoundStoredOff) {
    h.prefs().SetInt(gw::SoundManager::kSoundOnKey, 0);
    h.prefs().SetInt(gw::SoundManager::kMusicOnKey, 1);
    Load();
    EXPECT_EQ(gw::SoundManager::soundOn, 1);
    EXPECT_EQ(h.prefs().GetInt(gw::SoundManager::kSoundOnKey), 0) << "the stored setting stays";
    h.Run(content::kComicEvents[1].time);
    EXPECT_TRUE(SoundManager_ComicScene::Instance()->swoosh1->isPlaying());
}

}  // namespace
