/*
 * Runs two independent effects from one Play call. The shake is a countdown that LateUpdate works
 * off, moving the main camera around a remembered rest position. The coins are handed to the tween
 * manager, which moves each one and ends it without further help from this component.
 */
#include "game/stages/BossKillEffect.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/field/Utility.h"
#include "game/ui/CurrencyLook.h"
#include "game/ui/GUIController.h"
#include "game/ui/SoundManager.h"

namespace game {

void BossKillEffect::Awake() { Instance = this; }

void BossKillEffect::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void BossKillEffect::Play(engine::Vector3 monsterPosition) {
    engine::Camera* camera = engine::Camera::Main();
    // The rest position is taken only when no shake is running. A second kill in mid-shake would
    // otherwise store a displaced position, and the camera would stay there afterwards.
    if (camera && shakeLeft <= 0) cameraRest = camera->transform().position();
    shakeLeft = SHAKE_SECONDS;
    SendCoins(monsterPosition);
}

void BossKillEffect::LateUpdate() {
    if (shakeLeft <= 0) return;
    engine::Camera* camera = engine::Camera::Main();
    shakeLeft -= engine::Time::DeltaTime();
    // The countdown has already advanced, so a shake also runs out while there is no main camera.
    if (!camera) return;
    if (shakeLeft <= 0) {
        camera->transform().SetPosition(cameraRest);
        return;
    }
    // The reach shrinks evenly to zero: with half of the 0.35 seconds left it is 0.18 * 0.5 = 0.09
    // world units. Each offset is added to the rest position, not to the last one, so the offsets
    // never add up.
    const float reach = SHAKE_WORLD_UNITS * shakeLeft / SHAKE_SECONDS;
    camera->transform().SetPosition(
        cameraRest + engine::Vector3{engine::Random::Range(-reach, reach), engine::Random::Range(-reach, reach), 0});
}

// Under the floating numbers' layer, from the monster's place on the canvas to the gold counter's.
void BossKillEffect::SendCoins(engine::Vector3 monsterPosition) {
    GUIController* hud = GUIController::Instance;
    // Without these parts of the HUD the coins and their sound are left out; the shake still runs.
    if (!hud || !hud->m_damageNumberBase || !hud->CanvasRect || !hud->goldText) return;
    const auto* counter = hud->goldText->gameObject().GetComponent<engine::RectTransform>();
    if (!counter) return;
    const engine::Rect canvas = hud->CanvasRect->CanvasRect();
    // Measured from the canvas centre, because the coins are anchored there.
    const engine::Vector2 target = counter->CanvasRect().Center() - canvas.Center();
    const engine::Vector2 start = Utility::WorldToCanvasPosition(engine::Camera::Main(), monsterPosition, *hud->CanvasRect);
    engine::TweenManager& tweens = engine::TweenManager::Instance();
    for (int i = 0; i < COINS; ++i) {
        engine::GameObject& coin = gameObject().scene().CreateObject("FlyingCoin", hud->m_damageNumberBase);
        auto& rect = coin.AddComponent<engine::RectTransform>();
        rect.Place({0.5f, 0.5f}, {COIN_SIZE, COIN_SIZE});
        rect.anchoredPosition = start + engine::Vector2{engine::Random::Range(-60.0f, 60.0f), engine::Random::Range(-30.0f, 50.0f)};
        auto& image = coin.AddComponent<engine::Image>();
        image.sprite = CurrencyLook::Coin();
        image.raycastTarget = false;
        engine::RectTransform* moving = &rect;
        tweens
            .To<engine::Vector2>(&coin, moving, [moving] { return moving->anchoredPosition; },
                                 [moving](engine::Vector2 at) { moving->anchoredPosition = at; }, target, COIN_SECONDS)
            .SetEase(engine::Ease::InQuad)
            .SetDelay(COIN_STAGGER_SECONDS * static_cast<float>(i))
            .OnComplete([&coin, last = i == COINS - 1] {
                // Coins start 0.04 seconds apart, so the last lands after 9 * 0.04 + 0.7 = 1.06
                // seconds, and only that one plays the sound.
                if (last && SoundManager::Instance) SoundManager::Instance->PlayCoinSound();
                coin.Destroy();
            });
    }
}

}  // namespace game
