#pragma once
// Turns the raw pointer (one mouse or the first finger, in reference screen
// pixels) into gestures on handlers: the window layer, and tests, call
// PointerDown / PointerMove / PointerUp; the handler under the press, found
// by the raycasters (the interface's first, then the world's), gets the
// events of the gesture (see PointerHandler.h for their order).
//
// Reached through Instance(); add it to the engine with
// engine.AddSystem<PointerInput>().
#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/PointerHandler.h"
#include "engine/input/PointerRaycaster.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/math/Vector2.h"

namespace engine {

class Component;

class PointerInput : public EngineSystem {
public:
    static constexpr float DEFAULT_DRAG_THRESHOLD = 8;  // reference pixels

    PointerInput();
    ~PointerInput() override;
    PointerInput(const PointerInput&) = delete;
    PointerInput& operator=(const PointerInput&) = delete;

    // The running engine's pointer input; one is added to it if the engine has none.
    static PointerInput& Instance();

    void PointerDown(Vector2 screen);
    void PointerMove(Vector2 screen);
    void PointerUp(Vector2 screen);
    // Ends the gesture without a click (focus lost, app paused): a drag gets
    // its OnEndDrag, the press its OnPointerUp.
    void Cancel();

    // The raycaster stays registered until removed or destroyed.
    void AddRaycaster(PointerRaycaster& raycaster);
    void RemoveRaycaster(PointerRaycaster& raycaster);
    // What the raycasters find at a screen point.
    PointerHit Raycast(Vector2 screen) const;

    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels > 0 ? pixels : 0; }
    bool IsPressed() const { return pressed_; }
    bool IsDragging() const { return dragging_; }
    // The handler that got the press while its gesture lasts, else null.
    PointerHandler* PressTarget() const { return handler_; }

    void OnFrameStart() override;
    void OnObjectDestroyed(GameObject& object) override;
    void OnSceneUnload() override;
    void OnApplicationPause(bool paused) override;

private:
    using Method = void (PointerHandler::*)(const PointerEvent&);

    void SetTarget(PointerHandler* handler);
    void DropTarget();
    bool TargetAlive() const;
    PointerEvent MakeEvent(Vector2 screen);
    // Calls the target if it is still there; false once the gesture is over.
    bool Send(Method method, const PointerEvent& event);

    static inline PointerInput* instance_ = nullptr;
    WorldRaycaster world_;
    std::vector<PointerRaycaster*> raycasters_;  // in the order added
    PointerHandler* handler_ = nullptr;
    Component* component_ = nullptr;  // the handler as a component: its life and activity
    uint64_t gesture_ = 0;            // changes whenever the target is set or dropped
    bool pressed_ = false;
    bool dragging_ = false;
    Vector2 pressPosition_;
    Vector3 pressWorldPosition_;
    Vector2 lastPosition_;
    float dragThreshold_ = DEFAULT_DRAG_THRESHOLD;
};

}  // namespace engine
