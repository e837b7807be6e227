#pragma once
// The options panel's switches: power-save mode (draws every 4th frame; the
// logic keeps 60 frames per second), music, sound effects and whether a
// purchase asks first. Each is stored ("POWER_SAVE", the sound manager's mute
// keys, the shop manager's "ASK_BEFORE_BUYING") and applied at once;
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
    engine::Toggle* AskBeforeBuyingToggle = nullptr;  // on: every purchase asks first

    void OpenOptionPanel();
    void CloseOptionPanel();
    // Bound to the toggles; they read the toggles' state.
    void OnPowerModeChanged(bool value);
    void OnBGMToggleChanged(bool value);
    void OnFXToggleChanged(bool value);
    void OnAskBeforeBuyingChanged(bool value);

protected:
    void Awake() override;

private:
    void PowerSaveMode();
    void PowerNormalMode();
};

}  // namespace game
