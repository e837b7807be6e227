#pragma once
// A boss's fall: the view shakes briefly and coins fly from the monster to the
// HUD's gold counter. The shake is the camera's own offset, taken back exactly
// when it ends; the coins are interface pictures that remove themselves.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

class BossKillEffect : public engine::Component {
public:
    static constexpr float SHAKE_SECONDS = 0.35f;
    static constexpr float SHAKE_WORLD_UNITS = 0.18f;
    static constexpr int COINS = 10;
    static constexpr float COIN_SECONDS = 0.7f;
    static constexpr float COIN_STAGGER_SECONDS = 0.04f;
    static constexpr float COIN_SIZE = 44;

    static inline BossKillEffect* Instance = nullptr;

    void Play(engine::Vector3 monsterPosition);
    bool IsShaking() const { return shakeLeft > 0; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void SendCoins(engine::Vector3 monsterPosition);

    float shakeLeft = 0;
    engine::Vector3 cameraRest{};
};

}  // namespace game
