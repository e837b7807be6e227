#pragma once
// The speech balloons of the boost indicators: pressing an indicator pops its balloon open, which
// stays for a moment and closes by itself; a second press starts it over. They only explain.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class BalloonManager : public engine::Component {
public:
    static constexpr float OPEN_SECONDS = 0.25f;
    static constexpr float STAY_SECONDS = 1.75f;

    // Set in the scene. The first three open mirrored (horizontal scale -1), the last two not.
    engine::GameObject* MagBalloon = nullptr;
    engine::GameObject* GemBalloon = nullptr;
    engine::GameObject* UnitGenBalloon = nullptr;
    engine::GameObject* GoldMultipleBalloon = nullptr;
    engine::GameObject* AttackMultipleBalloon = nullptr;

    // Bound to the indicators' controls.
    void MagClick();
    void GemClick();
    void UnitGenClick();
    void GoldMultipleClick();
    void AttackMultipleClick();

protected:
    void Awake() override;

private:
    void DeactiveAll();
    static void Open(engine::GameObject* balloon, float scaleX);
};

}  // namespace game
