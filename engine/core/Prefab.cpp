/*
 * Makes a named root under the given parent and lets the builder fill it, all inside one
 * construction scope.
 */
#include "engine/core/Prefab.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject& Prefab::Instantiate(Scene& scene, Transform* parent) const {
    Scene::ConstructionScope scope(scene);
    GameObject& root = scene.CreateObject(name_, parent);
    if (builder_) builder_(root);
    return root;
}

GameObject& Prefab::Instantiate(Scene& scene, Vector3 worldPosition, Transform* parent) const {
    Scene::ConstructionScope scope(scene);
    GameObject& root = scene.CreateObject(name_, parent);
    // Set before the builder runs, which can then read the root's world position.
    root.transform().SetPosition(worldPosition);
    if (builder_) builder_(root);
    return root;
}

}  // namespace engine
