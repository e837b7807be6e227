#pragma once
// Templates of the floating damage number and floating message that the pools
// copy: a centre-anchored rectangle with an outlined rich-text label.
#include "engine/core/Prefab.h"

namespace game {

class FloatingTextPrefabs {
public:
    static engine::Prefab OutlineNumberPrefab();
    static engine::Prefab OutlineTextPrefab();
};

}  // namespace game
