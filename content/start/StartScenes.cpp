/*
 * Builds the two scenes outside the stages: the splash with its progress bar, and the comic told
 * by a timed clip. Both bring the sound and ad services before their own objects. In the comic,
 * the page's clip drives the story through its events, while the camera object carries the tap
 * handling, the skip text and the black fade. Those parts are created under names that the scene
 * components define, so a renamed constant there carries through to here.
 */
#include "content/start/StartScenes.h"

#include <memory>
#include <string>

#include "content/ObjectBuilders.h"
#include "content/canvas/Layout.h"
#include "content/canvas/Panels.h"
#include "content/sound/SoundService.h"
#include "content/stage/AdService.h"
#include "content/stage/StageScene.h"
#include "enemies/LogoGlow.h"
#include "meta/ComicScene.h"
#include "meta/SplashScene.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace content {

using namespace platform;

namespace {

constexpr std::string_view kSplashController = "SplashScreen";
constexpr std::string_view kProgressFrame = "ProgressFrame";
constexpr std::string_view kTitle = "Title";
constexpr std::string_view kFadeClip = "FadeToBlack";
// The view at the comic's depth, a little larger than the screen.
constexpr Vector2 kComicPageSize{15.0f, 26.0f};

void BuildSplashCanvas(World& world) {
    GameObject& canvas = world.Create(std::string(kCanvasObject));
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    AddImage(canvas.transform(), kProgressFrame, "ProgressFrame");
    Image& bar = AddImage(canvas.transform(), gw::SplashScene::kProgressBar, "ProgressBar");
    bar.raycastTarget = false;
    bar.SetFillAmount(0.0f);
    AddLabel(canvas.transform(), kTitle, "Gruffwhisk");
    // Lay is given children by name, so it comes after they have been added. Frame and bar share a
    // centre, and 820 by 70 around 800 by 50 leaves a rim of 10 on each side.
    Lay(canvas.transform(), Centred(kProgressFrame, 0.0f, -600.0f, 820.0f, 70.0f));
    Lay(canvas.transform(), Centred(gw::SplashScene::kProgressBar, 0.0f, -600.0f, 800.0f, 50.0f));
    Lay(canvas.transform(), Centred(kTitle, 0.0f, 200.0f, 900.0f, 200.0f));
}

// Takes the sprite's alpha from clear to opaque, 0.5 at half a second. Unlike the stage curtain's
// clip, it is made anew on each call.
std::shared_ptr<const AnimationClip> FadeToBlack() {
    auto clip = std::make_shared<AnimationClip>(std::string(kFadeClip), kComicLayout.fadeLength);
    clip->Animate("", AnimatedProperty::ColorA, AnimationCurve::Line(0.0f, 0.0f, kComicLayout.fadeLength, 1.0f),
                  "SpriteRenderer");
    return clip;
}

std::shared_ptr<const AnimationClip> ComicStory() {
    auto clip = std::make_shared<AnimationClip>(std::string(kComicClip), kComicLength);
    // The page drifts up as the story is told.
    clip->Animate("", AnimatedProperty::PositionY, AnimationCurve::Line(0.0f, -2.0f, kComicLength, 2.0f));
    // The last event falls exactly on the clip's length, 16 seconds. If the clip is shortened, the
    // event times must shrink with it, or the ending would lie past the clip's end.
    for (const ComicEvent& event : kComicEvents) clip->AddEvent(event.time, Name(event.method));
    return clip;
}

// The camera object holds two tap targets at different depths. Each box is 1 unit thick, so a ray
// from the camera meets the skip text at 14.5 units and the page at 19.5. Where they overlap the
// skip text is hit first, and that order must survive any change of depth.
void BuildComicCamera(World& world) {
    GameObject& cameraObject = world.Create(gw::ComicScene::kMainCamera);
    cameraObject.tag = kMainCameraTag;
    cameraObject.transform().SetLocalPosition({0.0f, 0.0f, kComicLayout.cameraDepth});
    cameraObject.AddComponent<Camera>().orthographicSize = kComicLayout.orthographicSize;
    auto& page = cameraObject.AddComponent<BoxCollider>();
    page.center = {0.0f, 0.0f, kComicLayout.pageDepth};
    // At 26 units the target is slightly taller than the view's 25.6, so a tap near the top or
    // bottom edge still lands on it.
    page.size = {kComicPageSize.x, kComicPageSize.y, 1.0f};
    cameraObject.AddComponent<gw::ComicScene>();

    GameObject& skip = AddChild(cameraObject.transform(), gw::ComicScene::kSkipText);
    skip.transform().SetLocalPosition({0.0f, kComicLayout.skipTextY, kComicLayout.skipTextDepth});
    skip.AddComponent<BoxCollider>().size = {kComicLayout.skipTextWidth, kComicLayout.skipTextHeight, 1.0f};
    AddSprite(skip, "SkipText", {kComicLayout.skipTextWidth, kComicLayout.skipTextHeight});
    // Starts switched off together with its collider, so until it is shown a tap low in the view
    // goes to the page's target.
    skip.SetActive(false);

    GameObject& black = AddChild(cameraObject.transform(), gw::ComicScene::kBlackBackground);
    black.transform().SetLocalPosition({0.0f, 0.0f, kComicLayout.skipTextDepth - 1.0f});
    SpriteRenderer& veil = AddSprite(black, "BlackBackground", kComicPageSize);
    // Matches the fade clip's first key, so the veil is clear both before the fade plays and at
    // its first moment.
    veil.color.a = 0.0f;
    auto& fade = black.AddComponent<Animation>();
    fade.playAutomatically = false;
    fade.SetClip(FadeToBlack());
}

void BuildComicPage(World& world) {
    GameObject& page = world.Create(std::string(kComicObject));
    page.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    AddSprite(page, "ComicPage", kComicPageSize);
    // Has to be on the same object as the Animation below, because the clip's events call its
    // methods by name.
    page.AddComponent<gw::LogoGlow>();
    auto& story = page.AddComponent<Animation>();
    // The fade's playAutomatically is switched off but this one is left alone, so the story runs
    // without being asked to.
    story.SetClip(ComicStory());
}

}  // namespace

void BuildSplashScene(World& world) {
    BuildSoundService(world);
    BuildAdService(world);
    world.Create(std::string(kSplashController)).AddComponent<gw::SplashScene>();
    BuildSplashCanvas(world);
}

// The shared sound service goes in ahead of the comic's own sound set, as the scene builders are
// expected to call it first.
void BuildComicScene(World& world) {
    BuildSoundService(world);
    BuildAdService(world);
    BuildComicSoundSet(world);
    BuildComicCamera(world);
    BuildComicPage(world);
}

// Both builders need nothing but the world, so the functions are registered directly, with no
// value to capture as the stage scenes have.
void RegisterStartScenes(Engine& engine) {
    engine.scenes().Add(std::string(kSplashSceneName), kSplashSceneBuildIndex, BuildSplashScene);
    engine.scenes().Add(std::string(kComicSceneName), kComicSceneBuildIndex, BuildComicScene);
}

}  // namespace content
