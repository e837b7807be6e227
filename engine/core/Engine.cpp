/*
 * Drives the scene, the systems and the main-thread queue through one frame at a time, and owns
 * them from construction to shutdown. Step, RunFrames and Run differ only in how many frames they
 * ask for and how long each one is. A scene load or a quit requested inside a frame waits until
 * that frame has run to its end.
 */
#include "engine/core/Engine.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

Engine::Engine(EngineOptions options) : options_(options), scene_(std::make_unique<Scene>()) {
    instance_ = this;
    Random::InitState(options_.seed);
    // The clock is static, so an engine made after another one in the same process must reset it.
    Time::deltaTime_ = 0;
    Time::timeSinceStart_ = 0;
    Time::frameCount_ = 0;
    scene_->AddDestroyListener([this](GameObject& object) {
        for (auto& system : systems_) system->OnObjectDestroyed(object);
    });
}

Engine::~Engine() {
    Shutdown();
    if (instance_ == this) instance_ = nullptr;
}

void Engine::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    for (auto& system : systems_) system->OnQuit();
    // The systems must still exist here, because the destroy listener calls them for the objects
    // being freed.
    scene_->DestroyAll(false);
    mainThread_.RunPending();
    scene_.reset();
    // Systems go in reverse order of adding: later ones may use earlier ones.
    while (!systems_.empty()) systems_.pop_back();
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

void Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("no scene named \"" + name + "\"");
        return;
    }
    // A second request in the same frame replaces the first.
    pendingScene_ = name;
    if (!inFrame_) ApplySceneLoad();
}

void Engine::ApplySceneLoad() {
    if (!pendingScene_) return;
    const std::string name = *std::exchange(pendingScene_, std::nullopt);
    for (auto& system : systems_) system->OnSceneUnload();
    scene_->DestroyAll(true);
    scene_->SetName(name);
    Scene::ConstructionScope scope(*scene_);
    // The lookup cannot fail, since LoadScene accepts registered names only.
    scenes_.at(name)(*scene_);
}

void Engine::Frame(float deltaTime) {
    inFrame_ = true;
    Time::deltaTime_ = deltaTime;
    Time::timeSinceStart_ += deltaTime;
    ++Time::frameCount_;

    mainThread_.RunPending();
    for (auto& system : systems_) system->OnFrameStart();
    scene_->RunStarts();

    // A tiny tolerance keeps 1/60-second frames from losing a step to rounding.
    fixedAccumulator_ += deltaTime;
    const double step = Time::FixedDeltaTime();
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over to the next frame.
    // The tolerance can leave the remainder slightly below zero, which the next frame makes up.
    while (fixedAccumulator_ + 1e-7 >= step) {
        fixedAccumulator_ -= step;
        scene_->RunFixedUpdate();
        // Components added during a step get their Start before the next step or Update.
        scene_->RunStarts();
    }

    scene_->RunUpdate();
    scene_->routines().Tick();
    for (auto& system : systems_) system->OnAfterUpdate(deltaTime);
    scene_->RunLateUpdate();
    if (!options_.skipDrawing && Time::frameCount_ % renderInterval_ == 0) {
        for (auto& system : systems_) system->OnRender();
    }
    scene_->DestroyPending();
    for (auto& system : systems_) system->OnFrameEnd();
    inFrame_ = false;
    ApplySceneLoad();
    if (runLimit_ && Time::TimeSinceStart() + 1e-9 >= *runLimit_) quitRequested_ = true;
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count && !quitRequested_; ++i) Frame(FRAME_TIME);
}

void Engine::Step(float seconds) {
    // The margin absorbs rounding, so Step(1) runs 60 frames and not a 61st.
    const double end = Time::TimeSinceStart() + seconds - 1e-6;
    while (Time::TimeSinceStart() < end && !quitRequested_) Frame(FRAME_TIME);
}

void Engine::Run(float speed) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double owed = 0;  // game seconds still to simulate
    while (!quitRequested_) {
        const auto frameStart = Clock::now();
        if (speed <= 0) {
            Frame(FRAME_TIME);
            continue;
        }
        // After a stall of three seconds only 0.1 real seconds are made up, not the whole gap.
        const double real = std::min(std::chrono::duration<double>(frameStart - last).count(), 0.1);
        last = frameStart;
        owed += real * speed;
        // Fast-forwarding replays whole 1/60 frames so the game plays the same at any speed.
        int frames = 0;
        // At speed 4 and 60 frames a second, 4/60 is owed: three whole frames run here and the
        // last 1/60 runs below. At speed 1 the loop is normally skipped and one frame takes the
        // measured time.
        while (owed > FRAME_TIME * 1.5 && frames < 600 && !quitRequested_) {
            Frame(FRAME_TIME);
            owed -= FRAME_TIME;
            ++frames;
        }
        if (!quitRequested_ && owed > 0) {
            Frame(static_cast<float>(owed));
            owed = 0;
        }
        const auto frameEnd = frameStart + std::chrono::duration<double>(1.0 / targetFrameRate_);
        std::this_thread::sleep_until(frameEnd);
    }
}

void Engine::SetApplicationPaused(bool paused) {
    scene_->SendApplicationPause(paused);
    for (auto& system : systems_) system->OnApplicationPause(paused);
}

}  // namespace engine
