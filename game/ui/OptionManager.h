#pragma once
// The options panel's three switches: power-save mode (draws every 4th frame;
// the logic keeps 60 frames per second), music and sound effects. Each is
// stored ("POWER_SAVE", and the sound manager's mute keys) and applied at once;
// the stored values are applied when the manager awakes, after the scene's
// sound manager.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace game {

class OptionManager : public engine::Component {
public:
    static constexpr const char* POWER_SAVE_KEY = "POWER_SAVE";
    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr int POWER_SAVE_RENDER_INTERVAL = 4;

    engine::GameObject* OptionPanel = nullptr;
    engine::Toggle* PowerSaveToggle = nullptr;
    engine::Toggle* BGMToggle = nullptr;  // on: music plays
    engine::Toggle* FXToggle = nullptr;   // on: effects play

    void OpenOptionPanel();
    void CloseOptionPanel();
    // Bound to the toggles; they read the toggles' state.
    void OnPowerModeChanged(bool value);
    void OnBGMToggleChanged(bool value);
    void OnFXToggleChanged(bool value);

protected:
    void Awake() override;

private:
    void PowerSaveMode();
    void PowerNormalMode();
};

}  // namespace game
