// Choosing the other language: on the title it applies at once; during play it first asks, because the
// change takes the player back to the title.
#include "game/ui/LanguageChoice.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/locale/LanguageManager.h"
#include "game/title/TitleSceneHarness.h"
#include "game/title/TitleSceneManager.h"
#include "game/ui/ConfirmationDialog.h"
#include "game/ui/OptionManager.h"

namespace game {
namespace {

constexpr const char* KOREAN = "OverlayCanvas/OptionManager/OptionPanel/Window/Language/Korean";
constexpr const char* ENGLISH = "OverlayCanvas/OptionManager/OptionPanel/Window/Language/English";

void SkipHelp(engine::KeyValueStore& store) { store.SetInt(TitleSceneManager::FIRST_HELP_KEY, 1); }

// The language button of the scene's options, with the options open.
engine::Button& Language(TitleSceneHarness& harness, const char* path) {
    harness.engine().scene().FindObjectOfType<OptionManager>()->OpenOptionPanel();
    return harness.ButtonAt(path);
}

TEST(LanguageChoiceTest, TitleChangesAtOncePlayAsksBeforeLeavingTheGame) {
    TitleSceneHarness title({.beforeStart = SkipHelp});
    Language(title, KOREAN).Click();
    title.RunFrames(2);
    EXPECT_EQ(title.store().GetString(LanguageManager::LOCALE_KEY), "ko");
    EXPECT_EQ(LanguageManager::Instance->GetLocale(), "ko");

    title.manager().OnStartButtonClick();
    title.RunFrames(2);
    ASSERT_EQ(title.engine().activeSceneName(), "MainScene");
    ConfirmationDialog& dialog = *ConfirmationDialog::Instance;
    Language(title, ENGLISH).Click();
    title.RunFrames(2);
    EXPECT_EQ(title.engine().activeSceneName(), "MainScene") << "one tap must not leave the game";
    ASSERT_TRUE(dialog.IsShown());
    EXPECT_EQ(dialog.messageText->text(), "타이틀 화면으로 돌아갑니다.\n언어를 변경하시겠습니까?");
    dialog.noButton->Click();
    title.RunFrames(2);
    EXPECT_EQ(title.engine().activeSceneName(), "MainScene");
    EXPECT_EQ(LanguageManager::Instance->GetLocale(), "ko");

    Language(title, ENGLISH).Click();
    // Pressed inside a frame, as a player's tap is: the scene load then waits for the frame's end.
    title.engine().mainThread().Post([] { ConfirmationDialog::Instance->yesButton->Click(); });
    title.RunFrames(2);
    EXPECT_EQ(title.engine().activeSceneName(), "TitleScene");
    EXPECT_EQ(title.store().GetString(LanguageManager::LOCALE_KEY), "en");
}

}  // namespace
}  // namespace game
