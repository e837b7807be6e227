/*
 * Tracks the press and passes drags to the nearest active scroll view above. The view is looked up
 * once when the drag begins and kept in dragRelay_ until the drag ends or this widget is disabled,
 * so one drag stays with one view.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

Graphic* Selectable::PressTarget() const { return targetGraphic ? targetGraphic : gameObject().GetComponent<Graphic>(); }

ScrollRect* Selectable::EnclosingScrollRect() const {
    // Starts at the parent, and passes over disabled scroll views to reach an outer one.
    for (Transform* above = transform().parent(); above; above = above->parent()) {
        if (auto* scroll = above->gameObject().GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled()) {
            return scroll;
        }
    }
    return nullptr;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    pressed_ = interactable;
    // A touch stops a list that is still gliding, as a finger would.
    if (ScrollRect* scroll = EnclosingScrollRect()) scroll->StopMovement();
}

void Selectable::OnPointerUp(const PointerEvent&) { pressed_ = false; }

void Selectable::OnBeginDrag(const PointerEvent& event) {
    pressed_ = false;
    dragRelay_ = EnclosingScrollRect();
    if (dragRelay_) dragRelay_->OnBeginDrag(event);
}

void Selectable::OnDrag(const PointerEvent& event) {
    if (dragRelay_ && dragRelay_->isActiveAndEnabled()) dragRelay_->OnDrag(event);
}

void Selectable::OnEndDrag(const PointerEvent& event) {
    if (dragRelay_ && dragRelay_->isActiveAndEnabled()) dragRelay_->OnEndDrag(event);
    dragRelay_ = nullptr;
}

void Selectable::OnDisable() {
    pressed_ = false;
    // No end event will be relayed after this; without the call the view would stay in its
    // dragging state and LateUpdate would do nothing.
    if (dragRelay_ && dragRelay_->isActiveAndEnabled()) dragRelay_->EndDrag();
    dragRelay_ = nullptr;
}

}  // namespace engine
