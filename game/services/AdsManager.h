#pragma once
// LOCAL PLACEHOLDER until the ads branch merges.
#include <functional>
#include "engine/core/Component.h"
namespace game {
class AdsManager : public engine::Component {
public:
    static inline AdsManager* Instance = nullptr;
    void ShowAd(std::function<void()> onPaid) { pending = std::move(onPaid); }
    std::function<void()> pending;
};
}  // namespace game
