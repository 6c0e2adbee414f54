#pragma once

#include <array>
#include <string_view>

namespace platform {
class Engine;
class World;
}  // namespace platform

namespace content {

inline constexpr std::string_view kSplashSceneName = "SplashScene";
// The first scene of the app.
inline constexpr int kSplashSceneBuildIndex = 0;
inline constexpr std::string_view kComicSceneName = "ComicScene";
// Loaded by name only, at the end of the tutorial.
inline constexpr int kComicSceneBuildIndex = -1;

// The comic's page: the clip the comic plays as, and its clip events.
inline constexpr std::string_view kComicObject = "Comic";
inline constexpr std::string_view kComicClip = "ComicStory";
struct ComicEvent {
    float time;  // seconds into the comic
    std::string_view method;
};
inline constexpr float kComicLength = 16.0f;
inline constexpr std::array<ComicEvent, 8> kComicEvents{{
    {.time = 0.1f, .method = "StartComicMusic"},
    {.time = 1.5f, .method = "PlaySwoosh1"},
    {.time = 4.0f, .method = "PlaySwoosh2"},
    {.time = 6.5f, .method = "PlayBeepSound"},
    {.time = 8.5f, .method = "PlaySwoosh3"},
    {.time = 11.0f, .method = "PlaySwoosh4"},
    {.time = 13.5f, .method = "PlayClickToAnswer"},
    {.time = kComicLength, .method = "EndComic"},
}};

// The comic's camera and its tap targets, in world units. The camera looks
// along +z; the ray reaches 35 units, so both targets stand within it.
struct ComicLayout {
    float cameraDepth;
    float orthographicSize;
    float pageDepth;       // the camera's own tap target, in front of it
    float skipTextDepth;   // nearer than the page
    float skipTextY;       // low in the view
    float skipTextWidth;
    float skipTextHeight;
    float fadeLength;      // seconds of the black fade
};
inline constexpr ComicLayout kComicLayout{
    .cameraDepth = -10.0f,
    .orthographicSize = 12.8f,
    .pageDepth = 20.0f,
    .skipTextDepth = 15.0f,
    .skipTextY = -10.0f,
    .skipTextWidth = 8.0f,
    .skipTextHeight = 2.0f,
    .fadeLength = 1.0f,
};

// The splash: the sound and ad services, and a canvas with the progress bar
// ("ProgressBar", empty) under the game's title.
void BuildSplashScene(platform::World& world);
// The comic: "Main Camera" with the comic's taps, its skip text and black
// fade, the comic's page and clip (its events on a LogoGlow), and the comic's
// sound set.
void BuildComicScene(platform::World& world);

void RegisterStartScenes(platform::Engine& engine);

}  // namespace content
