#pragma once
// The automatic gems bought in the shop: every interval they pay a few gems, with the coin sound and
// a save. The fill empties toward the next payment.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace game {

class GemGetter : public engine::Component {
public:
    static constexpr int64_t GEM_AMOUNT = 3;

    static inline GemGetter* Instance = nullptr;

    // Set in the scene.
    engine::Image* progressImage = nullptr;

    // Seconds between two payments with the aggregate's offset.
    static float Interval();

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
};

}  // namespace game
