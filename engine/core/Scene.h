#pragma once
// The live objects of the loaded scene and the per-frame passes over their
// components. Structural changes made inside a callback are safe: new
// components join the passes from the next frame on (after their Start), and
// destroyed objects leave at the end of the frame (DestroyPending).
//
// While a construction scope is open (scene builders and prefabs open one),
// Awake and OnEnable wait until the outermost scope closes, so every object of
// a freshly built tree is complete before any of its callbacks run.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // A root object by name, or a path of names separated by '/'.
    GameObject* Find(std::string_view path) const;
    // The objects without a parent, in creation order; kept as objects are made, re-parented
    // and freed, so a drawn frame's walks start without scanning every object. Making or
    // re-parenting an object changes it (Destroy does not until the end of the frame).
    const std::vector<GameObject*>& RootObjects() const { return roots_; }
    // The root objects that are active themselves, in the same order: where the drawn frame's
    // walks start (most roots are pooled objects put away).
    const std::vector<GameObject*>& ActiveRootObjects() const { return activeRoots_; }
    template <typename T>
    T* FindObjectOfType() const {
        for (Component* component : behaviours_) {
            if (auto* found = dynamic_cast<T*>(component); found && !component->destroyed_) return found;
        }
        return nullptr;
    }

    class ConstructionScope {
    public:
        explicit ConstructionScope(Scene& scene) : scene_(scene) { ++scene_.constructionDepth_; }
        ~ConstructionScope() { scene_.EndConstruction(); }
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        Scene& scene_;
    };

    RoutineScheduler& routines() { return routines_; }

    // Called with every object that is about to be freed (tweens, input and
    // drawing drop what they hold of it).
    void AddDestroyListener(std::function<void(GameObject&)> listener);

    // The passes of one frame, driven by the Engine.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void DestroyPending();
    // Ends every object but the persistent ones (a scene load) or all of them.
    void DestroyAll(bool keepPersistent);
    void SendApplicationPause(bool paused);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    // A per-frame pass: the active, enabled components that may implement its callback,
    // in registration order. A component joins when it is enabled and leaves at the end
    // of the first pass that finds it inactive, or found its class lacking the callback.
    struct Pass {
        std::vector<Component*> members;
        size_t at = 0;  // the member being called while the pass runs
        bool running = false;
    };

    void Register(Component& component);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void RequestStart(Component& component);
    void EndConstruction();
    void RequestDestroy(GameObject& object);
    // An object gained or lost its parent, or a root object its own active flag.
    void ParentChanged(GameObject& object);
    void RootActivityChanged(GameObject& root);
    static void InsertInCreationOrder(std::vector<GameObject*>& objects, GameObject& object);
    static void EraseFromBack(std::vector<GameObject*>& objects, const GameObject& object);
    void DestroyNow(GameObject& object);
    bool InConstruction() const { return constructionDepth_ > 0; }
    void JoinPasses(Component& component);
    static void Join(Pass& pass, Component& component, uint8_t bit);
    template <void (Component::*callback)(), uint8_t bit>
    static void RunPass(Pass& pass);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<GameObject*> activeRoots_;
    uint64_t createdObjects_ = 0;
    std::vector<Component*> behaviours_;
    Pass fixedUpdates_;
    Pass updates_;
    Pass lateUpdates_;
    uint64_t registered_ = 0;
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<std::function<void(GameObject&)>> destroyListeners_;
    RoutineScheduler routines_;
    int constructionDepth_ = 0;
    bool freedObjects_ = false;
};

}  // namespace engine
