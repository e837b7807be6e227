/*
 * Turns raw presses, moves and releases into gestures for one handler. PointerDown asks the
 * raycasters by priority and fixes the target; later events go to that target through Send, which
 * checks that it is still alive and reports whether the gesture still stands. Handlers may cancel
 * or start gestures from inside a call, so whoever calls Send must stop when it returns false.
 */
#include "engine/input/PointerInput.h"

#include <algorithm>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

PointerInput::PointerInput() {
    instance_ = this;
    AddRaycaster(world_);
}

PointerInput::~PointerInput() {
    // Raycasters are not owned and may live longer, so they must not keep a pointer to this.
    for (PointerRaycaster* raycaster : raycasters_) raycaster->input_ = nullptr;
    if (instance_ == this) instance_ = nullptr;
}

PointerInput& PointerInput::Instance() {
    if (instance_) return *instance_;
    Engine& engine = Engine::Instance();
    if (auto* found = engine.GetSystem<PointerInput>()) return *(instance_ = found);
    return engine.AddSystem<PointerInput>();
}

void PointerInput::AddRaycaster(PointerRaycaster& raycaster) {
    if (raycaster.input_ == this) return;
    // A raycaster belongs to one input at a time, so adding it here takes it from its former one.
    if (raycaster.input_) raycaster.input_->RemoveRaycaster(raycaster);
    raycaster.input_ = this;
    raycasters_.push_back(&raycaster);
}

void PointerInput::RemoveRaycaster(PointerRaycaster& raycaster) {
    if (raycaster.input_ != this) return;
    raycaster.input_ = nullptr;
    std::erase(raycasters_, &raycaster);
}

PointerHit PointerInput::Raycast(Vector2 screen) const {
    // Sorting a copy keeps raycasters_ in order of registration, which decides between equal
    // priorities.
    auto ordered = raycasters_;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const PointerRaycaster* a, const PointerRaycaster* b) { return a->Priority() > b->Priority(); });
    for (PointerRaycaster* raycaster : ordered) {
        const PointerHit hit = raycaster->Raycast(screen);
        // A claimed hit ends the search whatever its handler, so lower priorities are not asked.
        if (hit.claimed) return hit;
    }
    return PointerHit::Miss();
}

void PointerInput::SetTarget(PointerHandler* handler) {
    // The new number tells a Send still running further up the stack that its gesture is over.
    ++gesture_;
    handler_ = nullptr;
    component_ = nullptr;
    if (!handler) return;
    auto* component = dynamic_cast<Component*>(handler);
    if (!component) {
        Log::Error("a pointer handler must be a component; the press is ignored");
        return;
    }
    handler_ = handler;
    component_ = component;
}

// Sends no event and leaves pressed_ as it is: moves then find no handler until the pointer is
// released and pressed anew.
void PointerInput::DropTarget() {
    ++gesture_;
    handler_ = nullptr;
    component_ = nullptr;
    dragging_ = false;
}

bool PointerInput::TargetAlive() const {
    return component_ && !component_->gameObject().IsDestroyed() && component_->isActiveAndEnabled();
}

// Moves lastPosition_ along, so it is called once for each pointer event; a second call at the
// same place would give a delta of zero.
PointerEvent PointerInput::MakeEvent(Vector2 screen) {
    const Vector2 delta = screen - lastPosition_;
    lastPosition_ = screen;
    return {screen, Camera::MainView().ScreenToWorld(screen), pressPosition_, pressWorldPosition_, delta};
}

bool PointerInput::Send(Method method, const PointerEvent& event) {
    if (!TargetAlive()) {
        if (handler_) DropTarget();
        return false;
    }
    // The handler may end this gesture (Cancel) or start another from inside the call.
    const uint64_t gesture = gesture_;
    (handler_->*method)(event);
    return gesture_ == gesture && handler_ != nullptr;
}

void PointerInput::PointerDown(Vector2 screen) {
    // The old gesture is ended at the last known position before its fields are overwritten.
    if (pressed_) PointerUp(lastPosition_);  // the release was missed
    pressed_ = true;
    dragging_ = false;
    pressPosition_ = lastPosition_ = screen;
    pressWorldPosition_ = Camera::MainView().ScreenToWorld(screen);
    SetTarget(Raycast(screen).handler);
    Send(&PointerHandler::OnPointerDown, MakeEvent(screen));
}

void PointerInput::PointerMove(Vector2 screen) {
    if (!pressed_) return;
    // Made even when nothing is sent, so lastPosition_ keeps up. With a threshold of 10, moves to
    // 6 and then 14 begin the drag with a delta of 8, not 14.
    const PointerEvent event = MakeEvent(screen);
    if (!handler_) return;
    if (!dragging_) {
        if ((screen - pressPosition_).Magnitude() <= dragThreshold_) return;
        dragging_ = true;
        if (!Send(&PointerHandler::OnBeginDrag, event)) return;
    }
    // The move that begins a drag also arrives as its first OnDrag, with the same event.
    Send(&PointerHandler::OnDrag, event);
}

void PointerInput::PointerUp(Vector2 screen) {
    if (!pressed_) return;
    // Cleared before any handler runs, so a Cancel from inside one returns at once and does not
    // send a second OnPointerUp.
    pressed_ = false;
    const PointerEvent event = MakeEvent(screen);
    const bool wasDragging = std::exchange(dragging_, false);
    if (wasDragging && !Send(&PointerHandler::OnEndDrag, event)) return;
    if (!Send(&PointerHandler::OnPointerUp, event)) return;
    // The raycast comes after OnPointerUp, so what that handler moved or hid counts in deciding
    // the click.
    if (!wasDragging && Raycast(screen).handler == handler_) {
        if (!Send(&PointerHandler::OnPointerClick, event)) return;
    }
    // Reached only while the gesture is unchanged, so it cannot drop one that a handler has just
    // started.
    DropTarget();
}

// Ends the gesture like a release at the last position, but never with a click.
void PointerInput::Cancel() {
    if (!pressed_) return;
    pressed_ = false;
    const PointerEvent event = MakeEvent(lastPosition_);
    const bool wasDragging = std::exchange(dragging_, false);
    if (wasDragging && !Send(&PointerHandler::OnEndDrag, event)) return;
    if (!Send(&PointerHandler::OnPointerUp, event)) return;
    DropTarget();
}

void PointerInput::OnFrameStart() {
    if (handler_ && !TargetAlive()) DropTarget();
}

void PointerInput::OnObjectDestroyed(GameObject& object) {
    // The pointers are let go while the object still exists, and the handler is told nothing.
    if (component_ && &component_->gameObject() == &object) DropTarget();
}

void PointerInput::OnSceneUnload() { DropTarget(); }

void PointerInput::OnApplicationPause(bool paused) {
    if (paused) Cancel();
}

}  // namespace engine
