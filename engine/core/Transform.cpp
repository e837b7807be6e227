/*
 * Converts between an object's own space and the world by recursing up the parent pointers, and
 * edits the tree of children. A point goes outward by scale, turn and shift at each level; the way
 * back starts at the outermost parent and undoes those steps in reverse. Re-parenting updates the
 * child's link and both parents' lists, then tells the scene and the owner.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

Vector3 RotateZ(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 own = RotateZ(Vector3::Scale(local, localScale_), localRotationZ_) + localPosition_;
    return parent_ ? parent_->TransformPoint(own) : own;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vector3 unrotated = RotateZ(inParent - localPosition_, -localRotationZ_);
    // A zero scale has no inverse, so that axis comes back as 0 instead of infinity.
    auto divide = [](float value, float by) { return by == 0 ? 0.0f : value / by; };
    return {divide(unrotated.x, localScale_.x), divide(unrotated.y, localScale_.y),
            divide(unrotated.z, localScale_.z)};
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Transform::rotationZ() const { return localRotationZ_ + (parent_ ? parent_->rotationZ() : 0.0f); }

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(localScale_, parent_->lossyScale()) : localScale_;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    const bool wasRoot = !parent_;
    const bool wasActive = owner_.activeInHierarchy();
    // Read before the links change, while the old parent still counts. A child at world x 5 moved
    // under an unscaled, unturned parent at x 3 gets local x 2.
    const Vector3 world = position();
    const float worldRotation = rotationZ();
    DetachFromParent();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(world);
        // The local scale is not converted, so the world scale can change with the parent.
        localRotationZ_ = worldRotation - (parent_ ? parent_->rotationZ() : 0.0f);
    }
    if (wasRoot != !parent_) owner_.scene().ParentChanged(owner_);
    // Comes after the new links are in place; wasActive is the state from before them.
    owner_.ApplyActiveChange(wasActive);
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount() - 1);
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after the removal: of three children two are left, so index 9 becomes 2, the end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

}  // namespace engine
