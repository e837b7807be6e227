#pragma once
// The loop. One frame, in order:
//   time advances; main-thread queue runs; systems' OnFrameStart (input);
//   pending Start calls; fixed steps of Time::FixedDeltaTime for the time
//   accumulated; Update; routines; systems' OnAfterUpdate (tweens);
//   LateUpdate; systems' OnRender (every renderInterval-th frame); deferred
//   destruction; systems' OnFrameEnd; a requested scene load.
// Headless engines (tests, tools, --headless) are stepped with Step/RunFrames
// in frames of exactly 1/60 game second, so runs replay from a seed.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"

namespace engine {

struct EngineOptions {
    bool headless = true;
    uint32_t seed = 1;
    // Never call the systems' OnRender: headless runs draw only the frame they
    // save (a software frame costs 10-20 ms, the logic of one well under 1 ms).
    bool skipDrawing = false;
};

class Engine {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    static constexpr float FRAME_TIME = 1.0f / 60.0f;

    explicit Engine(EngineOptions options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Instance() { return *instance_; }
    static bool HasInstance() { return instance_ != nullptr; }

    const EngineOptions& options() const { return options_; }
    Scene& scene() { return *scene_; }
    MainThreadQueue& mainThread() { return mainThread_; }

    template <typename T, typename... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *system;
        systems_.push_back(std::move(system));
        return added;
    }
    template <typename T>
    T* GetSystem() const {
        for (const auto& system : systems_) {
            if (auto* found = dynamic_cast<T*>(system.get())) return found;
        }
        return nullptr;
    }

    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return scenes_.count(name) != 0; }
    // Loads at the end of the current frame (or at once when no frame runs).
    void LoadScene(const std::string& name);
    const std::string& activeSceneName() const { return scene_->name(); }
    // Whether a frame is running (its callbacks are on the stack).
    bool InFrame() const { return inFrame_; }

    // One frame of deltaTime game seconds.
    void Frame(float deltaTime);
    void RunFrames(int count);
    // Frames of FRAME_TIME until the given game seconds have passed.
    void Step(float seconds);
    // The real-time loop: runs until Quit(), sleeping to the target frame rate;
    // game time runs at `speed` times real time (0: as fast as the machine allows).
    void Run(float speed);
    // Optional end: quit once this much game time has passed.
    void SetRunLimit(std::optional<double> gameSeconds) { runLimit_ = gameSeconds; }

    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    void SetApplicationPaused(bool paused);

    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : 60; }
    int targetFrameRate() const { return targetFrameRate_; }
    // Draw every Nth frame only; the logic keeps its rate.
    void SetRenderInterval(int interval) { renderInterval_ = interval > 0 ? interval : 1; }
    int renderInterval() const { return renderInterval_; }

private:
    void ApplySceneLoad();
    void Shutdown();

    static inline Engine* instance_ = nullptr;
    EngineOptions options_;
    std::unique_ptr<Scene> scene_;
    MainThreadQueue mainThread_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::map<std::string, SceneBuilder> scenes_;
    std::optional<std::string> pendingScene_;
    std::optional<double> runLimit_;
    double fixedAccumulator_ = 0;
    int targetFrameRate_ = 60;
    int renderInterval_ = 1;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

}  // namespace engine
