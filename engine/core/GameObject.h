#pragma once
// A scene object: a name, an active flag, a Transform and components. Objects
// are made by Scene::CreateObject (or a Prefab) and owned by the scene;
// Destroy() takes effect at the end of the frame, so callbacks never see a
// dangling object.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date by SetActive and re-parenting, so the per-frame passes read a flag.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->destroyed_) return found;
        }
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* own = GetComponent<T>()) return own;
        for (Transform* child : transform_.children()) {
            if (auto* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // A direct child by name, or a path of names separated by '/'.
    GameObject* Find(std::string_view path);

    // Removed with its children at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyRequested_; }

    // Keeps this root object (and its children) when another scene is loaded.
    void DontDestroyOnLoad() { persistent_ = true; }
    bool IsPersistent() const { return persistent_; }

private:
    friend class Scene;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    void ApplyActiveChange(bool wasActive);
    void RefreshActiveInHierarchy();
    void NotifyActivation(bool nowActive);
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroyed_) found.push_back(match);
        }
        for (Transform* child : transform_.children()) child->gameObject().CollectInChildren(found, includeInactive);
    }

    Scene& scene_;
    std::string name_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool ended_ = false;  // its OnDestroy callbacks have run; freed with the pass
    bool persistent_ = false;
    uint64_t serial_ = 0;  // creation order, which orders the scene's root objects
};

}  // namespace engine
