/*
 * Runs the title: loads the local save, restores the sign-in, animates the logo and answers the
 * buttons. Sign-in results and sign-out all end in SignInHandler, which stores the flag and makes
 * the cloud panel match. Callbacks that may arrive after the title has closed go through Instance,
 * which OnDestroy clears. The builders fill in the widget pointers, and this has to happen before
 * Awake.
 */
#include "game/title/TitleSceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/StoreSystem.h"
#include "engine/system/AppInfo.h"
#include "engine/system/UrlOpener.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/locale/LanguageManager.h"
#include "game/save/CloudManager.h"
#include "game/ui/ConfirmationDialog.h"
#include "game/ui/LoadingManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/ToastManager.h"
#include "platform/GameServices.h"

namespace game {

namespace {

void PlayClick() {
    if (SoundManager::Instance) SoundManager::Instance->PlayUIClickSound();
}

}  // namespace

void TitleSceneManager::Awake() {
    Instance = this;
    AddDebugText("Version: " + std::string(engine::AppInfo::Version()));
    CloudManager::LoadFromLocal();
    // Only the key's presence counts, not its value. SignInHandler deletes it after a failure or a
    // sign-out, so the next start does not try to sign in by itself.
    if (engine::StoreSystem::Store().HasKey(CloudManager::CLOUD_SIGN_KEY)) {
        CloudManager::SignIn([](bool result) {
            if (Instance) Instance->SignInHandler(result);
        });
    } else {
        SignInHandler(false);
    }
    SoundManager::Instance->PlayBGM();
    SoundManager::Instance->PlaySpawnSound();
    StartLogo();
}

void TitleSceneManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void TitleSceneManager::StartLogo() {
    if (!Logo) return;
    engine::TweenManager& tweens = engine::TweenManager::Instance();
    // Starts from nothing in x and y so that the bounce grows the logo to full size; z stays 1
    // throughout.
    Logo->SetLocalScale({0, 0, 1});
    engine::Transform& logo = *Logo;
    tweens.Scale(logo, {1, 1, 1}, LOGO_BOUNCE_SECONDS)
        .SetEase(engine::Ease::OutBounce)
        .OnComplete([&logo] {
            engine::TweenManager& loop = engine::TweenManager::Instance();
            // Made only once the bounce is over, so the two never scale the logo at the same time.
            // Each round ends at scale 1, where the next begins, so the loop shows no jump.
            loop.CreateSequence(&logo.gameObject())
                .Append(loop.Scale(logo, {LOGO_BREATH_SCALE, LOGO_BREATH_SCALE, 1}, LOGO_BREATH_SECONDS))
                .Append(loop.Scale(logo, {1, 1, 1}, LOGO_BREATH_SECONDS))
                .SetLoops(-1);
        });
}

void TitleSceneManager::AddDebugText(const std::string& text) {
    // The whole text is gathered here even while no label is set; the next call with a label shows
    // the earlier lines as well.
    m_debugText += text + "\n";
    if (DebugText) DebugText->SetText(m_debugText);
}

void TitleSceneManager::OnStartButtonClick() {
    PlayClick();
    // A player who has not seen the help yet gets the help panel instead of the game; a missing
    // key reads as 0.
    if (engine::StoreSystem::Store().GetInt(FIRST_HELP_KEY, 0) == 1) {
        engine::Engine::Instance().LoadScene(MAIN_SCENE);
    } else {
        ShowHelpPanel();
    }
}

void TitleSceneManager::OpenHelpPanel() {
    PlayClick();
    // Kept apart from ShowHelpPanel because OnStartButtonClick also shows the panel and has
    // already played the click.
    ShowHelpPanel();
}

void TitleSceneManager::ShowHelpPanel() {
    engine::KeyValueStore& store = engine::StoreSystem::Store();
    // Set by either way into the help, so someone who opened it with the Help button goes straight
    // into the game on Start.
    store.SetInt(FIRST_HELP_KEY, 1);
    store.Save();
    HelpPanel->SetActive(true);
}

void TitleSceneManager::CloseHelpPanel() {
    PlayClick();
    HelpPanel->SetActive(false);
}

void TitleSceneManager::OpenCloudPanel() {
    PlayClick();
    CloudPanel->SetActive(true);
}

void TitleSceneManager::CloseCloudPanel() {
    PlayClick();
    CloudPanel->SetActive(false);
}

void TitleSceneManager::OnSignIn() {
    PlayClick();
    CloudManager::SignIn([](bool result) {
        if (Instance) Instance->SignInHandler(result);
    });
}

void TitleSceneManager::OnSignOut() {
    PlayClick();
    CloudManager::SignOut();
    SignInHandler(false);
}

// The one place that applies a sign-in state. With true, the key is stored, sign-out shows and
// loading is allowed; with false, the key is removed, sign-in shows and loading is blocked.
void TitleSceneManager::SignInHandler(bool result) {
    engine::KeyValueStore& store = engine::StoreSystem::Store();
    if (result) {
        store.SetInt(CloudManager::CLOUD_SIGN_KEY, 1);
    } else {
        store.DeleteKey(CloudManager::CLOUD_SIGN_KEY);
    }
    store.Save();
    SignInButton->gameObject().SetActive(!result);
    SignOutButton->gameObject().SetActive(result);
    CloudLoadButton->interactable = result;
    if (CloudStatusText) {
        const platform::GameServices* services = CloudManager::GameServices();
        // Without game services the name is empty; it is used only in the signed-in text.
        const std::string player = services ? services->PlayerName() : std::string();
        CloudStatusText->SetText(
            result ? LanguageManager::Pick("<color=#3CC35F>로그인됨</color>  " + player,
                                           "<color=#3CC35F>Signed in</color>  as " + player)
                   : LanguageManager::Pick("로그인하면 게임을 Cloud에서 불러올 수 있습니다.",
                                           "Sign in to load your game from the cloud."));
    }
}

// Loading replaces the game in progress, so nothing happens until the player confirms. The handler
// captures nothing and finds each object through its Instance.
void TitleSceneManager::OnLoadCloudData() {
    PlayClick();
    ConfirmationDialog::Instance->ShowOkCancel(
        LanguageManager::Pick("Cloud 불러오기", "Cloud Load"),
        LanguageManager::Pick(
            "Cloud에 저장된 게임을 불러오시겠습니까?\n<color=red>현재 진행중인 게임이 지워집니다.</color>",
            "Would you load Game from Cloud?\n<color=red>Current Game will be deleted.</color>"),
        [] {
            PlayClick();
            LoadingManager::Instance->StartLoading();
            // Blocks a second load while this one runs; the callback allows it again.
            if (Instance) Instance->CloudLoadButton->interactable = false;
            CloudManager::LoadFromCloud([](bool loaded) {
                if (ToastManager::Instance && LanguageManager::Instance) {
                    ToastManager::Instance->ShowToast(
                        loaded ? LanguageManager::Pick("Cloud 데이터를 불러왔습니다.",
                                                       "Cloud Game has been loaded.")
                               : LanguageManager::Pick("오류가 발생하였습니다.", "An error has occur."),
                        TOAST_SECONDS);
                }
                // Runs after success and failure alike, so an error leaves neither a blocked
                // button nor the loading display behind.
                if (Instance) Instance->CloudLoadButton->interactable = true;
                if (LoadingManager::Instance) LoadingManager::Instance->StopLoading();
            });
        });
}

// The link is copied into the answer's handler, so the handler does not depend on the manager
// still existing when the player answers.
void TitleSceneManager::OnNeedToUpdate() {
    ConfirmationDialog::Instance->ShowYesNo(
        LanguageManager::Pick("업데이트", "Update"),
        LanguageManager::Pick(
            "새 업데이트가 출시되었습니다. 스토어로 이동해서 업데이트를 받으시겠습니까?",
            "A new update has been released. Would you like to go to the store to get the update?"),
        [link = storeLink] { engine::UrlOpener::Open(link); });
}

}  // namespace game
