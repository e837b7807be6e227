#pragma once
// A service that the engine's loop drives beside the scene's components:
// input, tweens, drawing, audio, the store. Each hook is called at a fixed
// point of every frame (see Engine.h for the order).
namespace engine {

class GameObject;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Before the scene's passes: poll the platform's events, dispatch input.
    virtual void OnFrameStart() {}
    // After Update and the routines: advance tweens and other animation.
    virtual void OnAfterUpdate(float /*deltaTime*/) {}
    // After LateUpdate, on frames that are drawn.
    virtual void OnRender() {}
    // Last in every frame, after deferred destruction and before a requested scene load.
    virtual void OnFrameEnd() {}
    // An object is about to be freed; drop every reference to it.
    virtual void OnObjectDestroyed(GameObject& /*object*/) {}
    // Before the current scene's objects are ended by a scene load.
    virtual void OnSceneUnload() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Before the engine shuts down.
    virtual void OnQuit() {}
};

}  // namespace engine
