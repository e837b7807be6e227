/*
 * Keeps each object's cached activity in step with its own flag and its parents', and tells the
 * components when the effective state changes. SetActive refreshes the flags of the whole subtree
 * first and only then sends callbacks, so a callback sees the final state everywhere.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    // The parent's cached flag must already be right, so the refresh goes from the top down.
    activeInHierarchy_ = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    for (Transform* child : transform_.children()) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Read before the flag changes: under an inactive parent the effective state stays the same
    // and nobody is notified.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    if (!transform_.parent()) scene_.RootActivityChanged(*this);
    ApplyActiveChange(wasActive);
}

void GameObject::ApplyActiveChange(bool wasActive) {
    RefreshActiveInHierarchy();
    const bool nowActive = activeInHierarchy_;
    if (nowActive != wasActive) NotifyActivation(nowActive);
}

void GameObject::NotifyActivation(bool nowActive) {
    // Goes by index because a callback may add components, which can move the vector's storage.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (!nowActive) {
            scene_.Deactivate(component);
        } else if (scene_.InConstruction() && !component.awakened_) {
            scene_.pendingAwake_.push_back(&component);
        } else {
            scene_.Activate(component);
        }
        if (activeInHierarchy() != nowActive) return;  // a callback flipped it back; that call notified
    }
    // A copy, since callbacks may change the list of children.
    const auto children = transform_.children();
    for (Transform* child : children) {
        if (child->gameObject().activeSelf_) child->gameObject().NotifyActivation(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    components_.push_back(std::move(component));
    scene_.Register(*components_.back());
}

GameObject* GameObject::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : transform_.children()) {
        GameObject& candidate = child->gameObject();
        if (candidate.name_ != head || candidate.destroyRequested_) continue;
        if (slash == std::string_view::npos) return &candidate;
        // Several children may share a name: if the first "a" has no "b", the path "a/b" is sought
        // in the next "a".
        if (auto* found = candidate.Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void GameObject::Destroy() {
    if (destroyRequested_) return;
    destroyRequested_ = true;
    scene_.RequestDestroy(*this);
}

}  // namespace engine
