/*
 * Owns a scene's objects and takes their components through Awake, OnEnable, Start, the per-frame
 * passes and destruction. Register numbers a component and activates an active one at once or when
 * construction ends; Activate puts it in the passes and queues its Start, which must have run
 * before a pass calls it. Destruction goes through a queue: DestroyPending ends the queued trees,
 * then purges the raw pointers and last frees the objects. Callbacks may change the scene, so the
 * queues are swapped out before they are worked through and the passes walk by index.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

// Runs while the members still exist, since OnDestroy and the destroy listeners may use the scene.
Scene::~Scene() { DestroyAll(false); }

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& created = *objects_.back();
    created.serial_ = createdObjects_++;
    roots_.push_back(&created);
    activeRoots_.push_back(&created);
    if (parent) {
        created.transform().SetParent(parent, false);
    }
    return created;
}

GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (GameObject* object : roots_) {
        if (object->name() != head || object->destroyRequested_) continue;
        if (slash == std::string_view::npos) return object;
        // Names need not be unique: when the rest of the path is not under this root, the next one
        // of the same name is tried.
        if (auto* found = object->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::InsertInCreationOrder(std::vector<GameObject*>& objects, GameObject& object) {
    const auto place = std::upper_bound(objects.begin(), objects.end(), object.serial_,
                                        [](uint64_t serial, const GameObject* o) { return serial < o->serial_; });
    objects.insert(place, &object);
}

void Scene::EraseFromBack(std::vector<GameObject*>& objects, const GameObject& object) {
    // From the back: an object made under a parent was a root only since the line before.
    if (const auto found = std::find(objects.rbegin(), objects.rend(), &object); found != objects.rend()) {
        objects.erase(std::next(found).base());
    }
}

void Scene::ParentChanged(GameObject& object) {
    if (object.ended_) return;  // a freed object leaves its parent last, and the roots with the pass
    if (object.transform().parent()) {
        EraseFromBack(roots_, object);
        EraseFromBack(activeRoots_, object);
        return;
    }
    // No duplicate check is made here, so this must run only for an object that had a parent until
    // now.
    InsertInCreationOrder(roots_, object);
    if (object.activeSelf_) InsertInCreationOrder(activeRoots_, object);
}

void Scene::RootActivityChanged(GameObject& root) {
    if (root.ended_) return;
    if (root.activeSelf_) {
        InsertInCreationOrder(activeRoots_, root);
    } else {
        EraseFromBack(activeRoots_, root);
    }
}

void Scene::AddDestroyListener(std::function<void(GameObject&)> listener) {
    destroyListeners_.push_back(std::move(listener));
}

void Scene::Register(Component& component) {
    behaviours_.push_back(&component);
    component.order_ = registered_++;
    if (InConstruction()) {
        pendingAwake_.push_back(&component);
    } else if (component.gameObject().activeInHierarchy()) {
        Activate(component);
    }
}

void Scene::Activate(Component& component) {
    if (component.destroyed_) return;
    if (!component.awakened_) {
        // Set before the call, so an Activate made from within Awake does not run it twice.
        component.awakened_ = true;
        component.Awake();
    }
    // Checked after Awake, which may have disabled the component or its object. The
    // enableNotified_ flag pairs each OnDisable with an earlier OnEnable.
    if (component.enabled_ && !component.enableNotified_ && !component.destroyed_ &&
        component.gameObject().activeInHierarchy()) {
        component.enableNotified_ = true;
        JoinPasses(component);
        component.OnEnable();
        RequestStart(component);
    }
}

void Scene::Deactivate(Component& component) {
    if (component.enableNotified_) {
        component.enableNotified_ = false;
        component.OnDisable();
    }
    routines_.StopAll(component);
}

void Scene::RequestStart(Component& component) {
    if (!component.started_) pendingStart_.push_back(&component);
}

void Scene::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    // The depth is already 0 here, so a component that an Awake adds to an active object is
    // activated at once, unless a new scope is open.
    while (!pendingAwake_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingAwake_);
        for (Component* component : batch) {
            if (!component->destroyed_ && component->gameObject().activeInHierarchy()) Activate(*component);
        }
    }
}

void Scene::RunStarts() {
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        for (Component* component : batch) {
            // An inactive component is dropped here and queued again by its next Activate; one
            // queued twice, by an enable, disable and enable, starts once.
            if (component->started_ || !component->isActiveAndEnabled()) continue;
            component->started_ = true;
            component->Start();
        }
    }
}

void Scene::JoinPasses(Component& component) {
    Join(fixedUpdates_, component, Component::LACKS_FIXED_UPDATE);
    Join(updates_, component, Component::LACKS_UPDATE);
    Join(lateUpdates_, component, Component::LACKS_LATE_UPDATE);
}

// Keeps members sorted by order_. With orders 4, 7 and 9 and 7 being called at index 1, a joining
// 5 lands at index 1; at becomes 2, so 7 is not called a second time and 5 waits for the next
// pass.
void Scene::Join(Pass& pass, Component& component, uint8_t bit) {
    if ((component.lacks_ | component.inPasses_) & bit) return;
    component.inPasses_ |= bit;
    auto& members = pass.members;
    const auto place = std::upper_bound(members.begin(), members.end(), component.order_,
                                        [](uint64_t order, const Component* c) { return order < c->order_; });
    // Joining a running pass: one placed after the member being called is called in this pass,
    // as it always was; one placed before it shifts that member along.
    if (pass.running && place - members.begin() <= std::ptrdiff_t(pass.at)) ++pass.at;
    members.insert(place, &component);
}

template <void (Component::*callback)(), uint8_t bit>
void Scene::RunPass(Pass& pass) {
    auto& members = pass.members;
    pass.running = true;
    for (pass.at = 0; pass.at < members.size(); ++pass.at) {
        Component* component = members[pass.at];
        // A member not started yet is passed over but keeps its place, so its Start need not join
        // it again.
        if (component->started_ && component->enabled_ && !component->destroyed_ &&
            component->owner_->activeInHierarchy_) {
            (component->*callback)();
        }
    }
    pass.running = false;
    // Those inactive now, or found lacking the callback, leave until they are enabled again.
    std::erase_if(members, [](Component* c) {
        const bool stays = !(c->lacks_ & bit) && c->enabled_ && !c->destroyed_ && c->owner_->activeInHierarchy_;
        // With the bit cleared, Join can take an inactive component back when it is next enabled.
        if (!stays) c->inPasses_ &= uint8_t(~bit);
        return !stays;
    });
}

void Scene::RunFixedUpdate() { RunPass<&Component::FixedUpdate, Component::LACKS_FIXED_UPDATE>(fixedUpdates_); }

void Scene::RunUpdate() { RunPass<&Component::Update, Component::LACKS_UPDATE>(updates_); }

void Scene::RunLateUpdate() { RunPass<&Component::LateUpdate, Component::LACKS_LATE_UPDATE>(lateUpdates_); }

void Scene::SendApplicationPause(bool paused) {
    // By index, as a callback may add components and so reallocate behaviours_; those added are
    // reached too.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Component* component = behaviours_[i];
        if (component->awakened_ && component->isActiveAndEnabled()) component->OnApplicationPause(paused);
    }
}

void Scene::RequestDestroy(GameObject& object) { destroyQueue_.push_back(&object); }

void Scene::DestroyNow(GameObject& object) {
    // A child queued along with its parent may already have ended with it.
    if (object.ended_) return;
    std::vector<GameObject*> subtree{&object};
    for (size_t i = 0; i < subtree.size(); ++i) {
        for (Transform* child : subtree[i]->transform().children()) subtree.push_back(&child->gameObject());
    }
    // The whole tree is marked before any callback, so ParentChanged and RootActivityChanged leave
    // the root lists alone for these objects.
    for (GameObject* member : subtree) {
        member->ended_ = true;
        member->destroyRequested_ = true;
    }
    for (GameObject* member : subtree) {
        for (auto& component : member->components_) Deactivate(*component);
    }
    for (GameObject* member : subtree) {
        for (auto& component : member->components_) {
            if (component->destroyed_) continue;
            component->destroyed_ = true;
            // Deactivate stopped these once, but a callback of another member may have started a
            // routine since, which would hold a freed owner.
            routines_.StopAll(*component);
            if (component->awakened_) component->OnDestroy();
        }
    }
    for (GameObject* member : subtree) {
        for (auto& listener : destroyListeners_) listener(*member);
    }
    object.transform().DetachFromParent();
    freedObjects_ = true;
}

void Scene::DestroyPending() {
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(destroyQueue_);
        for (GameObject* object : batch) DestroyNow(*object);
    }
    if (!freedObjects_) return;
    freedObjects_ = false;
    auto ended = [](const Component* c) { return c->destroyed_; };
    // The predicates read the components and objects, so objects_, whose purge frees them, must
    // come last.
    std::erase_if(behaviours_, ended);
    std::erase_if(fixedUpdates_.members, ended);
    std::erase_if(updates_.members, ended);
    std::erase_if(lateUpdates_.members, ended);
    std::erase_if(pendingAwake_, ended);
    std::erase_if(pendingStart_, ended);
    std::erase_if(roots_, [](const GameObject* o) { return o->ended_; });
    std::erase_if(activeRoots_, [](const GameObject* o) { return o->ended_; });
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->ended_; });
}

void Scene::DestroyAll(bool keepPersistent) {
    for (GameObject* root : roots_) {
        // Only roots are asked, so a persistent root spares its children here too.
        if (!(keepPersistent && root->IsPersistent())) root->Destroy();
    }
    DestroyPending();
}

}  // namespace engine
