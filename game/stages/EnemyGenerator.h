#pragma once
// Creates the monster of each stage and keeps the one on the field. It shows
// the REBORN button on the last stage, introduces each monster on its first
// appearance, and asks once for an in-app review when stage 10 is reached.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "platform/ReviewPrompt.h"

namespace engine {
class GameObject;
}

namespace game {

class Enemy;

class EnemyGenerator : public engine::Component {
public:
    static constexpr const char* REVIEW_KEY = "REVIEW";
    static constexpr int32_t REVIEW_STAGE_INDEX = 9;
    static constexpr float LAST_STAGE_TOAST_SECONDS = 4.0f;

    static inline EnemyGenerator* Instance = nullptr;

    // Set in the scene.
    engine::Prefab EnemyTemplate;
    engine::GameObject* rebornButton = nullptr;
    // The platform's review prompt; none: the review is never asked for.
    platform::ReviewPrompt* reviewManager = nullptr;

    Enemy* CurrentEnemy = nullptr;
    int32_t CurrentEnemyNumber = 0;

    // The monster of stage index `number` (0-based) at the monster's standing point.
    void GenerateEnemy(int32_t number);
    void DestroyCurrentEnemy();
    void SetCurrentEnemyHealth(int64_t health);

    bool IsRequestingReview() const { return reviewRoutine_.IsRunning(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine RequestReview();

    std::optional<platform::ReviewInfo> reviewInfo_;
    engine::RoutineHandle reviewRoutine_;
};

}  // namespace game
