#pragma once
// The magnet bought in the shop: every interval it moves one pair of equal heroes together and
// combines them, so the field merges by itself. Its fill empties toward the next pass.
#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace game {

class MagneticCombiner : public engine::Component {
public:
    static inline MagneticCombiner* Instance = nullptr;

    // Set in the scene.
    engine::Image* progressImage = nullptr;

    // Seconds between two passes with the aggregate's offset.
    static float Interval();

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
};

}  // namespace game
