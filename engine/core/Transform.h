#pragma once
// Where an object is: local position, rotation about z (degrees) and scale
// relative to its parent, and the tree of children. World values are derived
// through the parent chain on demand, which keeps the tree trivially correct.
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 value) { localPosition_ = value; }
    float localRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees) { localRotationZ_ = degrees; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 value) { localScale_ = value; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotationZ() const;
    Vector3 lossyScale() const;

    // Local-to-world and back for a point expressed in this transform's space.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the object keeps its world position.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    void SetSiblingIndex(int index);

private:
    friend class GameObject;
    friend class Scene;
    void DetachFromParent();

    GameObject& owner_;
    Vector3 localPosition_{};
    float localRotationZ_ = 0;
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
