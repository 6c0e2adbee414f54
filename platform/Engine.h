#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/AudioPlayback.h"
#include "platform/Clock.h"
#include "platform/AdNetwork.h"
#include "platform/AnimationSystem.h"
#include "platform/BodySimulation.h"
#include "platform/Input.h"
#include "platform/InterfaceSystem.h"
#include "platform/LayerMask.h"
#include "platform/MainThreadQueue.h"
#include "platform/ObjectRegistry.h"
#include "platform/ParticleSimulation.h"
#include "platform/Phone.h"
#include "platform/Physics.h"
#include "platform/Physics2DWorld.h"
#include "platform/Preferences.h"
#include "platform/RandomSource.h"
#include "platform/Resources.h"
#include "platform/SceneCatalog.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/TweenSystem.h"
#include "platform/VideoAdNetwork.h"
#include "platform/VisibilitySystem.h"
#include "platform/Web.h"
#include "platform/World.h"

namespace platform {

class Camera;

struct EngineConfig {
    float frameTime = 1.0f / 60.0f;  // headless frames are fixed
    std::uint64_t seed = 0;
    std::filesystem::path preferencesFile;  // empty: the store lives in memory only
    std::filesystem::path resourceRoot = GW_RESOURCE_DIR;
};

struct SceneLoadRecord {
    std::string name;
    int buildIndex;
    double time;  // device seconds since the engine started
};

// The running game: objects, time, scenes and the device. One engine runs at a
// time; the static facades (Time, Input, Random, Resources, SceneManager,
// GameObject::Find) read the current one.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current() { return *current_; }
    static Engine* TryCurrent() { return current_; }

    // One frame of `deltaTime` device seconds, in this order:
    //   1. input is sampled, and touches reach the interface's buttons;
    //   2. trigger contacts (when scaled time advances);
    //   3. Start of new components, the physics steps that are due (each a
    //      FixedUpdate, then the rigid bodies move), then Update;
    //   4. due delayed calls, then routines;
    //   5. animation clips, animators and tweens, then particles (game time)
    //      and sound playback (device time);
    //   6. LateUpdate;
    //   7. visibility against the main camera;
    //   8. deferred destroys;
    //   9. a requested scene load.
    void Step(float deltaTime);
    void Step() { Step(config_.frameTime); }

    // Loads at once (start-up); from game code use SceneManager::LoadScene.
    bool LoadSceneNow(const std::string& name);
    bool LoadSceneNow(int buildIndex);
    void RequestLoad(std::string name);
    void RequestLoad(int buildIndex);

    // The phone sent the game to the background or back, or closed it.
    void ApplicationPause(bool paused);
    void ApplicationQuit();
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    const std::string& activeSceneName() const { return activeSceneName_; }
    int activeSceneBuildIndex() const { return activeSceneIndex_; }
    const std::vector<SceneLoadRecord>& sceneLoads() const { return sceneLoads_; }

    const EngineConfig& config() const { return config_; }
    void SetFrameTime(float seconds) { config_.frameTime = seconds; }
    World& world() { return *world_; }
    TimeState& time() { return time_; }
    SceneCatalog& scenes() { return scenes_; }
    Resources& resources() { return resources_; }
    Preferences& preferences() { return *preferences_; }
    RandomSource& random() { return random_; }
    Clock& clock() { return clock_; }
    InputState& input() { return input_; }
    InterfaceSystem& interfaceSystem() { return interface_; }
    LayerTable& layers() { return layers_; }
    Physics2DWorld& physics2D() { return *physics2D_; }
    Physics3DWorld& physics3D() { return physics3D_; }
    VisibilitySystem& visibility() { return visibility_; }
    AnimationSystem& animation() { return animation_; }
    TweenSystem& tweens() { return tweens_; }
    ParticleSimulation& particles() { return particles_; }
    BodySimulation& bodies() { return bodies_; }
    AudioPlayback& audio() { return audio_; }
    ScreenState& screen() { return screen_; }
    Ref<Camera>& mainCameraCache() { return mainCamera_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    Phone& phone() { return phone_; }
    AdNetwork& ads() { return ads_; }
    VideoAdNetwork& videoAds() { return videoAds_; }
    Web& web() { return web_; }

private:
    bool BuildScene(const SceneCatalog::Entry& entry);

    EngineConfig config_;
    // The device's services answer through this queue, so it outlives them.
    MainThreadQueue mainThread_;
    Phone phone_{mainThread_};
    AdNetwork ads_{mainThread_};
    VideoAdNetwork videoAds_{mainThread_};
    Web web_{mainThread_};
    ObjectRegistry registry_;
    TimeState time_;
    LayerTable layers_;
    // Outlives the world: colliders leave it while their objects are torn down.
    std::unique_ptr<Physics2DWorld> physics2D_;
    Physics3DWorld physics3D_;
    VisibilitySystem visibility_;
    AnimationSystem animation_;
    TweenSystem tweens_;
    ParticleSimulation particles_;
    BodySimulation bodies_;
    AudioPlayback audio_;  // sound runs in device time, also in pause
    ScreenState screen_;
    Ref<Camera> mainCamera_;
    std::unique_ptr<World> world_;
    SceneCatalog scenes_;
    Resources resources_;
    std::unique_ptr<Preferences> preferences_;
    RandomSource random_;
    Clock clock_;
    InputState input_;
    InterfaceSystem interface_;

    std::string activeSceneName_;
    int activeSceneIndex_ = -1;
    std::vector<SceneLoadRecord> sceneLoads_;
    std::optional<std::variant<std::string, int>> pendingLoad_;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;

    static inline Engine* current_ = nullptr;
};

// Scene changes from game code: they take effect at the end of the frame.
class SceneManager {
public:
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static const std::string& GetActiveSceneName();
    static int GetActiveSceneBuildIndex();
};

// The application on the phone: quitting, its identifier and outgoing links.
class Application {
public:
    // Asks the phone to close the app (recorded on the phone); the run ends
    // after this frame, with the quit callbacks and a save of the store.
    static void Quit();
    // The identifier the app is installed under ("com.gruffwhisk.game").
    static const std::string& identifier();
    // Hands the address to the phone, which opens or refuses it (see Phone::OpenURL).
    static void OpenURL(const std::string& url);
};

// Object creation and destruction from game code.
GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
void Destroy(GameObject& object, float delay = 0.0f);
void Destroy(Behaviour& component, float delay = 0.0f);
void DontDestroyOnLoad(GameObject& object);
template <class T>
T* FindObjectOfType() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->world().FindObjectOfType<T>() : nullptr;
}

}  // namespace platform
