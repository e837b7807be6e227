#pragma once
// The loading panel, shown exactly while at least one loading operation (a
// cloud save or load) is under way, with a spinner that jumps 45 degrees each
// time the fixed steps since the last jump add up to spinGapTime.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class LoadingManager : public engine::Component {
public:
    static constexpr float SPIN_STEP_DEGREES = 45;

    static inline LoadingManager* Instance = nullptr;

    engine::GameObject* loadingPanel = nullptr;
    engine::Transform* spinner = nullptr;
    float spinGapTime = 0.1f;

    void StartLoading();
    // Never takes the count below 0; hides the panel whenever the count is 0 afterwards.
    void StopLoading();

    int32_t Stack() const { return stack_; }
    // One fixed step of the spinner's clock (FixedUpdate passes the engine's step).
    void AdvanceSpinner(float stepSeconds);

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    int32_t stack_ = 0;
    float timePassed_ = 0;
};

}  // namespace game
