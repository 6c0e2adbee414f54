/*
 * Runs one game: builds the services and the world, advances them frame by frame, swaps scenes,
 * and forwards the static facades to the current engine. Step fixes the frame's deltas before
 * anything else runs, so a time scale changed in mid-frame counts from the next frame. Scene
 * requests from game code wait in pendingLoad_ until the end of Step, after the update passes are
 * over. Facades that go through Engine::Current() dereference it, so an engine must exist before
 * they are called.
 */
#include "platform/Engine.h"

#include <algorithm>

#include "platform/Log.h"

namespace platform {

// Members are built in the order the header declares them, not the order listed here: layers_ must
// stay declared before physics2D_, and registry_ and time_ before world_. Until the body runs,
// Current() still means the previous engine.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      physics2D_(std::make_unique<Physics2DWorld>(layers_)),
      world_(std::make_unique<World>(registry_, time_)),
      resources_(config_.resourceRoot),
      preferences_(config_.preferencesFile.empty() ? std::make_unique<Preferences>()
                                                   : std::make_unique<Preferences>(config_.preferencesFile)),
      random_(config_.seed),
      previous_(current_) {
    current_ = this;
}

// The world goes first, while current_ still points here and the other members are alive, so
// teardown code that uses the facades reaches this engine. Restoring previous_ requires nested
// engines to be destroyed in reverse order of creation.
Engine::~Engine() {
    world_.reset();
    current_ = previous_;
}

void Engine::Step(float deltaTime) {
    time_.unscaledDeltaTime = deltaTime;
    // At a time scale of 0.5, a deltaTime of 0.02 adds 0.01 to game time and 0.02 to unscaled
    // time.
    time_.deltaTime = deltaTime * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += deltaTime;
    ++time_.frameCount;
    clock_.Advance(deltaTime);

    input_.Sample();
    // Before any Update: a click's effects are in place when the game reads
    // the same touch.
    interface_.Dispatch(input_, time_.unscaledTime);
    // What the phone, the ad networks and the web answered since the last frame.
    mainThread_.RunDue(time_.frameCount);
    if (phone_.quitRequested()) quitRequested_ = true;
    // Contacts follow where things stood at the end of the last frame, and only
    // while game time runs: nothing starts or ends touching in pause.
    if (time_.deltaTime > 0.0f) physics2D_->UpdateContacts();
    world_->RunStarts();
    // Fixed-rate physics in game time: after Start, as a body's first step expects.
    for (int steps = bodies_.DueSteps(time_.deltaTime); steps > 0; --steps) {
        // DueSteps is asked once per frame, so a FixedUpdate that changes the time scale does not
        // alter the number of steps in this loop.
        world_->RunFixedUpdates();
        bodies_.Step();
    }
    world_->RunUpdates();
    world_->invokes().Run(time_.time);
    world_->routines().Tick(time_.frameCount, time_.deltaTime, time_.unscaledDeltaTime);
    animation_.Advance(time_.deltaTime, time_.unscaledDeltaTime);
    // Animation clips, animators and tweens advance here.
    tweens_.Advance(time_.deltaTime, time_.frameCount);
    particles_.Advance(time_.deltaTime);
    audio_.Advance(time_.unscaledDeltaTime);
    world_->RunLateUpdates();
    visibility_.Update();
    world_->ProcessDestroys();

    if (pendingLoad_) {
        // Taken out and cleared before loading, so a LoadScene call made while the new scene is
        // being built is kept for the next frame.
        auto target = std::move(*pendingLoad_);
        pendingLoad_.reset();
        if (auto* name = std::get_if<std::string>(&target)) {
            LoadSceneNow(*name);
        } else {
            LoadSceneNow(std::get<int>(target));
        }
    }
}

// Callers look the entry up first, so an unknown scene leaves the current one untouched. Name and
// index are set before the build, so builder code asking for the active scene gets the new one.
bool Engine::BuildScene(const SceneCatalog::Entry& entry) {
    world_->UnloadScene();
    activeSceneName_ = entry.name;
    activeSceneIndex_ = entry.buildIndex;
    sceneLoads_.push_back({entry.name, entry.buildIndex, time_.unscaledTime});
    World::BuildScope scope(*world_);
    entry.build(*world_);
    return true;
}

bool Engine::LoadSceneNow(const std::string& name) {
    const SceneCatalog::Entry* entry = scenes_.Find(name);
    if (entry == nullptr) {
        Log::Error("no scene named \"" + name + "\"");
        return false;
    }
    return BuildScene(*entry);
}

bool Engine::LoadSceneNow(int buildIndex) {
    const SceneCatalog::Entry* entry = scenes_.Find(buildIndex);
    if (entry == nullptr) {
        Log::Error("no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    return BuildScene(*entry);
}

// There is one slot for both overloads: of several requests in a frame, the last one wins.
void Engine::RequestLoad(std::string name) { pendingLoad_ = std::move(name); }

void Engine::RequestLoad(int buildIndex) { pendingLoad_ = buildIndex; }

void Engine::ApplicationPause(bool paused) {
    world_->ForEachActiveComponent([paused](Behaviour& component) { component.OnApplicationPause(paused); });
    // As on the phone, the store is written when the game goes to the background.
    if (paused) preferences_->Save();
}

// The callbacks run before the save, so preferences they write are stored too.
void Engine::ApplicationQuit() {
    world_->ForEachActiveComponent([](Behaviour& component) { component.OnApplicationQuit(); });
    preferences_->Save();
    quitRequested_ = true;
}

// ---------------------------------------------------------------- facades

void SceneManager::LoadScene(const std::string& name) { Engine::Current().RequestLoad(name); }
void SceneManager::LoadScene(int buildIndex) { Engine::Current().RequestLoad(buildIndex); }
const std::string& SceneManager::GetActiveSceneName() { return Engine::Current().activeSceneName(); }
int SceneManager::GetActiveSceneBuildIndex() { return Engine::Current().activeSceneBuildIndex(); }

void Application::Quit() {
    Engine& engine = Engine::Current();
    engine.phone().Quit();
    engine.RequestQuit();
}
const std::string& Application::identifier() { return Engine::Current().phone().applicationIdentifier(); }
void Application::OpenURL(const std::string& url) { Engine::Current().phone().OpenURL(url); }

float Time::timeScale() { return Engine::Current().time().timeScale; }
void Time::SetTimeScale(float scale) {
    // Written as a negated comparison so that NaN also ends up as 0.
    if (!(scale >= 0.0f)) {
        Log::Warning("time scale below 0 is taken as 0");
        scale = 0.0f;
    }
    Engine::Current().time().timeScale = scale;
}
float Time::deltaTime() { return Engine::Current().time().deltaTime; }
float Time::fixedDeltaTime() { return Engine::Current().bodies().fixedDeltaTime(); }
float Time::unscaledDeltaTime() { return Engine::Current().time().unscaledDeltaTime; }
// As a float the value loses resolution: from 131072 seconds on, neighbouring values are 1/64
// second apart.
float Time::time() { return static_cast<float>(Engine::Current().time().time); }
float Time::unscaledTime() { return static_cast<float>(Engine::Current().time().unscaledTime); }
std::uint64_t Time::frameCount() { return Engine::Current().time().frameCount; }

GameObject& CreateGameObject(std::string name, Transform* parent) {
    return Engine::Current().world().Create(std::move(name), parent);
}
GameObject& Instantiate(const GameObject& original, Transform* parent) {
    return Engine::Current().world().Instantiate(original, parent);
}
GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Engine::Current().world().Instantiate(original, position, rotation, parent);
}
// Goes through the object's own world, which need not be the current engine's.
void Destroy(GameObject& object, float delay) { object.world().Destroy(object, delay); }
void Destroy(Behaviour& component, float delay) { component.gameObject().world().Destroy(component, delay); }
void DontDestroyOnLoad(GameObject& object) { object.world().DontDestroyOnLoad(object); }

}  // namespace platform
