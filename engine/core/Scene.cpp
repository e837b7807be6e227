#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Scene::~Scene() { DestroyAll(false); }

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& created = *objects_.back();
    if (parent) {
        created.transform().SetParent(parent, false);
    }
    return created;
}

GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& object : objects_) {
        if (object->transform().parent() || object->name() != head || object->destroyRequested_) continue;
        if (slash == std::string_view::npos) return object.get();
        if (auto* found = object->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (!object->transform().parent() && !object->ended_) roots.push_back(object.get());
    }
    return roots;
}

void Scene::AddDestroyListener(std::function<void(GameObject&)> listener) {
    destroyListeners_.push_back(std::move(listener));
}

void Scene::Register(Component& component) {
    behaviours_.push_back(&component);
    fixedUpdates_.push_back(&component);
    updates_.push_back(&component);
    lateUpdates_.push_back(&component);
    if (InConstruction()) {
        pendingAwake_.push_back(&component);
    } else if (component.gameObject().activeInHierarchy()) {
        Activate(component);
    }
}

void Scene::Activate(Component& component) {
    if (component.destroyed_) return;
    if (!component.awakened_) {
        component.awakened_ = true;
        component.Awake();
    }
    if (component.enabled_ && !component.enableNotified_ && !component.destroyed_ &&
        component.gameObject().activeInHierarchy()) {
        component.enableNotified_ = true;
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
            if (component->started_ || !component->isActiveAndEnabled()) continue;
            component->started_ = true;
            component->Start();
        }
    }
}

template <void (Component::*callback)(), uint8_t lacks>
void Scene::RunPass(std::vector<Component*>& pass) {
    // Components added by a callback are appended and visited in this same loop (they
    // have not started, so they wait); those found lacking the callback are dropped.
    size_t kept = 0;
    for (size_t i = 0; i < pass.size(); ++i) {
        Component* component = pass[i];
        if (component->started_ && component->enabled_ && !component->destroyed_ &&
            component->owner_->activeInHierarchy_) {
            (component->*callback)();
        }
        if (!(component->lacks_ & lacks)) pass[kept++] = component;
    }
    pass.resize(kept);
}

void Scene::RunFixedUpdate() { RunPass<&Component::FixedUpdate, Component::LACKS_FIXED_UPDATE>(fixedUpdates_); }

void Scene::RunUpdate() { RunPass<&Component::Update, Component::LACKS_UPDATE>(updates_); }

void Scene::RunLateUpdate() { RunPass<&Component::LateUpdate, Component::LACKS_LATE_UPDATE>(lateUpdates_); }

void Scene::SendApplicationPause(bool paused) {
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Component* component = behaviours_[i];
        if (component->awakened_ && component->isActiveAndEnabled()) component->OnApplicationPause(paused);
    }
}

void Scene::RequestDestroy(GameObject& object) { destroyQueue_.push_back(&object); }

void Scene::DestroyNow(GameObject& object) {
    if (object.ended_) return;
    std::vector<GameObject*> subtree{&object};
    for (size_t i = 0; i < subtree.size(); ++i) {
        for (Transform* child : subtree[i]->transform().children()) subtree.push_back(&child->gameObject());
    }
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
    std::erase_if(behaviours_, ended);
    std::erase_if(fixedUpdates_, ended);
    std::erase_if(updates_, ended);
    std::erase_if(lateUpdates_, ended);
    std::erase_if(pendingAwake_, ended);
    std::erase_if(pendingStart_, ended);
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->ended_; });
}

void Scene::DestroyAll(bool keepPersistent) {
    for (GameObject* root : RootObjects()) {
        if (!(keepPersistent && root->IsPersistent())) root->Destroy();
    }
    DestroyPending();
}

}  // namespace engine
