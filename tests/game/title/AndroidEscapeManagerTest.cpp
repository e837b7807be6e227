// The back key: a warning, then a quit on a second press within two seconds; in the main scene every
// press saves first; one watch serves every scene.
#include "game/title/AndroidEscapeManager.h"

#include <gtest/gtest.h>

#include "engine/app/BackKey.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "game/core/Game.h"
#include "game/locale/LanguageManager.h"
#include "game/save/CloudManager.h"
#include "game/title/TitleSceneHarness.h"
#include "game/title/TitleSceneManager.h"
#include "game/ui/CollectionWindow.h"
#include "game/ui/ConfirmationDialog.h"
#include "game/ui/ToastManager.h"

namespace game {
namespace {

// The key goes down for one frame, as the window's event pump reports it.
void PressBack(TitleSceneHarness& title) {
    // The flag is set by hand for one frame and lowered again, so the frames a test runs
    // afterwards do not start with the key still reported as pressed.
    engine::BackKey::SetPressedThisFrame(true);
    title.RunFrames(1);
    engine::BackKey::SetPressedThisFrame(false);
}

// Stands for a player who has seen the first help. With 1 stored under this key,
// OnStartButtonClick goes on to MainScene instead of opening the help panel.
void SkipHelp(engine::KeyValueStore& store) { store.SetInt(TitleSceneManager::FIRST_HELP_KEY, 1); }

TEST(AndroidEscapeManagerTest, SecondPressWithinTwoSecondsQuits) {
    TitleSceneHarness title;
    PressBack(title);
    EXPECT_FALSE(title.engine().QuitRequested());
    EXPECT_EQ(ToastManager::Instance->toastText->text(), "One more touch to Quit.");
    // 1.5 seconds stay inside the two-second window, so the next press still counts as the second
    // one.
    title.Step(1.5f);
    PressBack(title);
    EXPECT_TRUE(title.engine().QuitRequested());
}

TEST(AndroidEscapeManagerTest, PressesFurtherApartOnlyWarnAgain) {
    TitleSceneHarness title({.locale = "ko"});
    PressBack(title);
    // 3 seconds are longer than the window, so the count of the first press has lapsed before the
    // next one comes.
    title.Step(3.0f);
    // Emptied so that the Korean text found below must have been written by the second press; the
    // text left by the first would pass the check unnoticed.
    ToastManager::Instance->toastText->SetText("");
    PressBack(title);
    EXPECT_FALSE(title.engine().QuitRequested());
    EXPECT_EQ(ToastManager::Instance->toastText->text(), "한번 더 누르면 종료합니다.");
    // The count is 1 and not 2 because the late press starts anew. After another 2.1 seconds
    // without a press it falls back to 0.
    EXPECT_EQ(AndroidEscapeManager::Instance->confirmCount, 1);
    title.Step(2.1f);
    EXPECT_EQ(AndroidEscapeManager::Instance->confirmCount, 0);
}

TEST(AndroidEscapeManagerTest, EveryPressInTheMainSceneSavesFirst) {
    TitleSceneHarness title({.beforeStart = SkipHelp});
    title.manager().OnStartButtonClick();
    title.RunFrames(2);
    ASSERT_EQ(title.engine().activeSceneName(), "MainScene");
    Game::Instance->SetGold(424242);  // changed without a save of its own
    PressBack(title);
    // The record is parsed from the text in the store, not taken from the memory of Game or
    // CloudManager, so the check sees what was really written.
    PersistentData stored;
    stored.AssignFromJson(title.store().GetString(CloudManager::PERSISTENT_DATA_KEY));
    EXPECT_EQ(stored.Gold, 424242);

    // A second, different amount is needed: with 424242 still in the store from the first press,
    // only a new save before the quit can put 515151 there.
    Game::Instance->SetGold(515151);
    PressBack(title);
    EXPECT_TRUE(title.engine().QuitRequested());
    stored.AssignFromJson(title.store().GetString(CloudManager::PERSISTENT_DATA_KEY));
    EXPECT_EQ(stored.Gold, 515151) << "saved before quitting";
}

TEST(AndroidEscapeManagerTest, QuittingFromTheTitleWritesNoRecord) {
    TitleSceneHarness title;
    // Changed in memory only. The store begins without a record, so finding no key at the end
    // shows that neither press wrote this one.
    CloudManager::PersistentData.Gold = 777;  // as after a cloud load
    PressBack(title);
    PressBack(title);
    EXPECT_TRUE(title.engine().QuitRequested());
    EXPECT_FALSE(title.store().HasKey(CloudManager::PERSISTENT_DATA_KEY));
}

// Two windows open, one over the other: each press closes the topmost, and only then does the quit run.
TEST(AndroidEscapeManagerTest, PressesCloseTheTopmostOpenThingBeforeQuitting) {
    TitleSceneHarness title({.beforeStart = SkipHelp});
    title.manager().OnStartButtonClick();
    title.RunFrames(2);
    ASSERT_EQ(title.engine().activeSceneName(), "MainScene");
    CollectionWindow& book = *CollectionWindow::Instance;
    ConfirmationDialog& dialog = *ConfirmationDialog::Instance;
    book.OpenCollectionWindow();
    bool cancelled = false;
    bool confirmed = false;
    // Opened after the book, so the dialog lies on top and must take the first press. The two
    // flags tell which of its callbacks ran.
    dialog.ShowOkCancel("t", "m", [&] { confirmed = true; }, [&] { cancelled = true; });
    ToastManager::Instance->toastText->SetText("");

    PressBack(title);
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_TRUE(cancelled && !confirmed) << "back answers the dialog as Cancel";
    EXPECT_TRUE(book.collectionWindow->activeSelf());
    PressBack(title);
    EXPECT_FALSE(book.collectionWindow->activeSelf());
    EXPECT_EQ(ToastManager::Instance->toastText->text(), "") << "closing warns of nothing";
    EXPECT_FALSE(title.engine().QuitRequested());

    // Nothing is open any more, so this press is the first to count and only warns; the next one
    // quits. The two closing presses have added nothing to the count.
    PressBack(title);
    EXPECT_EQ(ToastManager::Instance->toastText->text(), "One more touch to Quit.");
    PressBack(title);
    EXPECT_TRUE(title.engine().QuitRequested());
}

TEST(AndroidEscapeManagerTest, BackClosesTheTitlesHelpWithoutCountingTowardQuit) {
    TitleSceneHarness title;
    PressBack(title);  // warned: the next press would quit
    title.manager().OpenHelpPanel();
    // This would have been the second press within the window. It closes the help instead and
    // clears the count, so the press after it is again a first one.
    PressBack(title);
    EXPECT_FALSE(title.manager().HelpPanel->activeSelf());
    EXPECT_FALSE(title.engine().QuitRequested());
    PressBack(title);
    EXPECT_FALSE(title.engine().QuitRequested()) << "the count restarted when the help closed";
}

TEST(AndroidEscapeManagerTest, OneWatchServesEveryScene) {
    TitleSceneHarness title({.beforeStart = SkipHelp});
    // The pointer is taken before the change of language and the move to the main scene. Comparing
    // it afterwards shows that the same object is still in charge.
    AndroidEscapeManager* watch = AndroidEscapeManager::Instance;
    LanguageManager::Instance->SetLocale("ko");
    title.RunFrames(2);
    title.manager().OnStartButtonClick();
    title.RunFrames(2);
    ASSERT_EQ(title.engine().activeSceneName(), "MainScene");
    EXPECT_EQ(AndroidEscapeManager::Instance, watch);
    int watches = 0;
    // Instance can name just one watch, so a duplicate would not show there. Counting the
    // components on the root objects finds it.
    for (engine::GameObject* root : title.engine().scene().RootObjects()) {
        watches += root->GetComponent<AndroidEscapeManager>() ? 1 : 0;
    }
    EXPECT_EQ(watches, 1);
}

}  // namespace
}  // namespace game
