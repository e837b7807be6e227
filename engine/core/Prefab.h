#pragma once
// A template of an object tree: a name and a builder that adds the children
// and components of a fresh root. Pools, shop rows and cards instantiate it;
// Awake of the whole tree runs once the builder has finished.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace engine {

class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab() = default;
    Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    GameObject& Instantiate(Scene& scene, Transform* parent = nullptr) const;
    GameObject& Instantiate(Scene& scene, Vector3 worldPosition, Transform* parent) const;
    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(builder_); }

private:
    std::string name_;
    Builder builder_;
};

}  // namespace engine
