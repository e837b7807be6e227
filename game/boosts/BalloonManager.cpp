/*
 * Opens a balloon with a chain of two tweens, one that widens it and one that waits, and then
 * hides it. The click methods differ only in the balloon and the sign of its width, which must
 * agree with the scale its content was built for. Balloons run independently, so several can be
 * open at once.
 */
#include "game/boosts/BalloonManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace game {

void BalloonManager::Awake() { DeactiveAll(); }

void BalloonManager::DeactiveAll() {
    for (engine::GameObject* balloon :
         {MagBalloon, GemBalloon, UnitGenBalloon, GoldMultipleBalloon, AttackMultipleBalloon}) {
        if (balloon) balloon->SetActive(false);
    }
}

void BalloonManager::MagClick() { Open(MagBalloon, -1); }
void BalloonManager::GemClick() { Open(GemBalloon, -1); }
void BalloonManager::UnitGenClick() { Open(UnitGenBalloon, -1); }
void BalloonManager::GoldMultipleClick() { Open(GoldMultipleBalloon, 1); }
void BalloonManager::AttackMultipleClick() { Open(AttackMultipleBalloon, 1); }

void BalloonManager::Open(engine::GameObject* balloon, float scaleX) {
    if (!balloon) return;
    balloon->SetActive(true);
    engine::TweenManager& tweens = engine::TweenManager::Instance();
    // A press while it is open starts it over: the earlier closing must not happen.
    tweens.KillAll(*balloon);
    engine::Transform& transform = balloon->transform();
    // Each press starts from no width, even if the balloon was half open.
    transform.SetLocalScale({0, 1, 1});
    // The second tween goes from scaleX to the same scaleX, so nothing moves and it acts as a
    // timer: 0.25 + 1.75 seconds after the press the balloon closes.
    tweens.ScaleAxis(transform, engine::TweenManager::Axis::X, scaleX, OPEN_SECONDS)
        .SetEase(engine::Ease::OutBounce)
        .OnComplete([&transform, balloon, scaleX] {
            // Holds the open width; its end closes the balloon.
            engine::TweenManager::Instance().ScaleAxis(transform, engine::TweenManager::Axis::X, scaleX, STAY_SECONDS)
                .OnComplete([balloon] { balloon->SetActive(false); });
        });
}

}  // namespace game
