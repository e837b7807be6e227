#pragma once
// The title scene's manager: reads the saved game from the device, signs in again when the last
// sign-in succeeded, starts the music and the logo's bounce, and carries the title's commands: start
// (the help panel first, the very first time), help, the cloud panel with sign-in, sign-out and
// loading the cloud's saved game, and the update question.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Transform;
}  // namespace engine

namespace game {

class TitleSceneManager : public engine::Component {
public:
    static constexpr const char* FIRST_HELP_KEY = "FIRST_HELP";
    static constexpr const char* MAIN_SCENE = "MainScene";
    static constexpr float LOGO_BOUNCE_SECONDS = 0.5f;
    static constexpr float LOGO_BREATH_SECONDS = 1.5f;
    static constexpr float LOGO_BREATH_SCALE = 0.95f;
    static constexpr float TOAST_SECONDS = 2.0f;

    static inline TitleSceneManager* Instance = nullptr;

    // Set in the scene.
    engine::Button* StartButton = nullptr;
    engine::Label* StartButtonText = nullptr;
    engine::Label* DebugText = nullptr;
    engine::GameObject* HelpPanel = nullptr;
    engine::Transform* Logo = nullptr;
    engine::GameObject* CloudPanel = nullptr;
    engine::Button* SignInButton = nullptr;
    engine::Button* SignOutButton = nullptr;
    engine::Button* CloudLoadButton = nullptr;
    // Says on the cloud panel whether, and as whom, the player is signed in.
    engine::Label* CloudStatusText = nullptr;
    // Where the update question's Yes leads: the store's listing of this app.
    std::string storeLink;

    // Bound to the title's buttons.
    void OnStartButtonClick();
    void OpenHelpPanel();
    void CloseHelpPanel();
    void OpenCloudPanel();
    void CloseCloudPanel();
    void OnSignIn();
    void OnSignOut();
    void OnLoadCloudData();

    void AddDebugText(const std::string& text);
    // Remembers the outcome (CLOUD_SIGN) and shows the panel's buttons for it.
    void SignInHandler(bool result);
    // The store has another version: offer to go there.
    void OnNeedToUpdate();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowHelpPanel();
    void StartLogo();

    std::string m_debugText;
};

}  // namespace game
