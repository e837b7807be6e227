// The title scene's commands as the player uses them: the first start's help, the remembered sign-in,
// signing in and out, loading from the cloud, the update question and a change of language.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/graphics/SceneRenderer.h"
#include "engine/net/LoopbackHttpServer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/Game.h"
#include "game/locale/LanguageManager.h"
#include "game/save/CloudManager.h"
#include "game/save/LocalRecordKeeper.h"
#include "game/title/MainSceneWarmUp.h"
#include "game/title/TitleSceneHarness.h"
#include "game/title/TitleSceneManager.h"
#include "game/ui/ConfirmationDialog.h"
#include "game/ui/LoadingManager.h"
#include "game/ui/ToastManager.h"
#include "platform/StandInGameServices.h"

namespace game {
namespace {

// Gives the text of a record that differs from a new one only in these two fields. It both fills
// the store and serves for exact comparison, which works because the same record gives the same
// text again.
std::string StoredRecord(int64_t gold) {
    PersistentData record;
    record.Gold = gold;
    record.EnemyNumber = 4;
    return record.ToJson();
}

// Reads the label's current text, which may stem from an earlier message; it does not tell whether
// the toast is still visible.
std::string Toast() { return ToastManager::Instance->toastText->text(); }

// As the player does: the cloud panel's sign-in, then the sheet's answer.
void SignInThroughTheCloudPanel(TitleSceneHarness& title) {
    // Needs a harness that is signed out, since the sheet appears only when the services have to
    // ask. The two frames bring the sheet up before its button is pressed, and the last one lets
    // the answer reach the title.
    title.manager().OpenCloudPanel();
    title.manager().OnSignIn();
    title.RunFrames(2);
    title.PressSheetButton("Sign in");
    title.RunFrames(1);
}

TEST(TitleSceneTest, FirstStartOpensTheHelpThenStartLoadsTheGameFromTheSavedRecord) {
    // A saved record is put in the store but no help key, so this is a player with progress whose
    // first Start is still diverted to the help.
    TitleSceneHarness title({.beforeStart = [](engine::KeyValueStore& store) {
        store.SetString(CloudManager::PERSISTENT_DATA_KEY, StoredRecord(12345));
    }});
    EXPECT_EQ(CloudManager::PersistentData.Gold, 12345) << "read when the title scene is created";

    title.manager().OnStartButtonClick();
    title.RunFrames(1);
    EXPECT_TRUE(title.manager().HelpPanel->activeSelf());
    // The key is written when the help opens, not when it closes. The second Start finds it and
    // loads MainScene.
    EXPECT_EQ(title.store().GetInt(TitleSceneManager::FIRST_HELP_KEY), 1);
    EXPECT_EQ(title.engine().activeSceneName(), "TitleScene");

    title.manager().CloseHelpPanel();
    title.manager().OnStartButtonClick();
    title.RunFrames(2);
    ASSERT_EQ(title.engine().activeSceneName(), "MainScene");
    // The amount has gone from the store into CloudManager's record and from there into the game.
    EXPECT_EQ(Game::Instance->Gold(), 12345);
}

// While the title is shown, the field's pictures are drawn ahead (after the title's first frame),
// so Start finds them made: the saved stage's background, and only that one.
TEST(TitleSceneTest, TheFieldsPicturesAreDrawnAheadWhileTheTitleIsShown) {
    TitleSceneHarness title({.draw = true});
    // Asks for a picture by its key and hands over a maker that notes being called. If the picture
    // exists already, the maker is not run and the answer is true. A miss may leave the 1 by 1
    // canvas under the key, so ask for each key only once.
    const auto drawnAhead = [](const std::string& key) {
        bool drawnNow = false;
        engine::SceneRenderer::Current()->Art(key, [&drawnNow] {
            drawnNow = true;
            return engine::PixelCanvas(1, 1);
        });
        return !drawnNow;
    };
    const MainSceneWarmUp& warmUp = *title.engine().scene().FindObjectOfType<MainSceneWarmUp>();
    // The harness has run a single frame so far, which is too early for the warm-up to have
    // finished. One more second is enough for it.
    EXPECT_FALSE(warmUp.Done());
    title.Step(1);
    EXPECT_TRUE(warmUp.Done());
    // No record was stored, so the new record's stage decides which background is drawn: number 0.
    EXPECT_TRUE(drawnAhead("background/0"));
    EXPECT_FALSE(drawnAhead("background/1")) << "a stage not reached is drawn when first shown";

}

// The help that the first Start opens has its own Start beside Close, which enters the game.
TEST(TitleSceneTest, TheFirstHelpsStartButtonEntersTheGame) {
    TitleSceneHarness title;
    title.manager().OnStartButtonClick();
    title.RunFrames(1);
    ASSERT_TRUE(title.manager().HelpPanel->activeSelf());
    engine::Button& start = title.ButtonAt("OverlayCanvas/HelpPanel/Window/Start");
    EXPECT_EQ(engine::Theme::CaptionOf(start).text(), "Start");
    // The queue runs the click during the next RunFrames. The button is captured by reference,
    // which holds because the title scene is still there at that moment.
    title.engine().mainThread().Post([&start] { start.Click(); });  // a tap, inside a frame
    title.RunFrames(2);
    EXPECT_EQ(title.engine().activeSceneName(), "MainScene");
}

TEST(TitleSceneTest, WithoutARememberedSignInTheTitleStaysSignedOut) {
    // The store has no CLOUD_SIGN_KEY, and without that key the title does not try to sign in at
    // its start.
    TitleSceneHarness title;
    title.RunFrames(2);
    EXPECT_FALSE(title.services().PendingSignIn()) << "no sign-in is tried";
    EXPECT_TRUE(title.manager().SignInButton->gameObject().activeSelf());
    EXPECT_FALSE(title.manager().SignOutButton->gameObject().activeSelf());
    EXPECT_FALSE(title.manager().CloudLoadButton->interactable);
}

TEST(TitleSceneTest, SignInAndOutSwitchThePanelAndTheRememberedKey) {
    TitleSceneHarness title;
    SignInThroughTheCloudPanel(title);
    EXPECT_TRUE(CloudManager::IsSignedIn());
    // A successful sign-in stores 1, which makes the next launch try again by itself. Signing out
    // removes the key altogether instead of storing 0.
    EXPECT_EQ(title.store().GetInt(CloudManager::CLOUD_SIGN_KEY), 1);
    EXPECT_FALSE(title.manager().SignInButton->gameObject().activeSelf());
    EXPECT_TRUE(title.manager().SignOutButton->gameObject().activeSelf());
    EXPECT_TRUE(title.manager().CloudLoadButton->interactable);

    // No frame is run after this call: the state, the key and the buttons have to change at once.
    title.manager().OnSignOut();
    EXPECT_FALSE(CloudManager::IsSignedIn());
    EXPECT_FALSE(title.store().HasKey(CloudManager::CLOUD_SIGN_KEY));
    EXPECT_TRUE(title.manager().SignInButton->gameObject().activeSelf());
    EXPECT_FALSE(title.manager().CloudLoadButton->interactable);
}

// The game's half of the memory: the key a successful sign-in leaves in the store. The account's
// half is Options::rememberedSignIn, and the tests below combine the two differently.
void RememberCloudSign(engine::KeyValueStore& store) { store.SetInt(CloudManager::CLOUD_SIGN_KEY, 1); }

TEST(TitleSceneTest, RememberedSignInIsRestoredWithoutAsking) {
    // Both halves are present: the key makes the title try, and the account answers without a
    // sheet, so nothing is pending after two frames.
    TitleSceneHarness title({.beforeStart = RememberCloudSign, .rememberedSignIn = true});
    title.RunFrames(2);
    EXPECT_FALSE(title.services().PendingSignIn());
    EXPECT_TRUE(CloudManager::IsSignedIn());
    EXPECT_TRUE(title.manager().SignOutButton->gameObject().activeSelf());
    EXPECT_TRUE(title.manager().CloudLoadButton->interactable);
}

TEST(TitleSceneTest, FailedRememberedSignInIsForgotten) {
    // Both halves are present again, but the sign-in itself answers with an error. The title must
    // then drop the key and offer the sign-in button.
    TitleSceneHarness failing(
        {.beforeStart = RememberCloudSign, .rememberedSignIn = true, .signIn = platform::SignInStatus::NetworkError});
    failing.RunFrames(2);
    EXPECT_FALSE(CloudManager::IsSignedIn());
    EXPECT_FALSE(failing.store().HasKey(CloudManager::CLOUD_SIGN_KEY)) << "the next launch does not try again";
    EXPECT_TRUE(failing.manager().SignInButton->gameObject().activeSelf());
}

TEST(TitleSceneTest, RememberedSignInWithoutAnAccountAsksAndACancelIsForgotten) {
    // Only the key is present. The title tries to sign in, the services know no account and have
    // to ask, and a cancelled sheet removes the key just as an error does.
    TitleSceneHarness asked({.beforeStart = RememberCloudSign});
    asked.RunFrames(2);
    ASSERT_TRUE(asked.services().PendingSignIn());
    asked.PressSheetButton("Cancel");
    asked.RunFrames(1);
    EXPECT_FALSE(asked.store().HasKey(CloudManager::CLOUD_SIGN_KEY));
    EXPECT_FALSE(asked.manager().CloudLoadButton->interactable);
}

TEST(TitleSceneTest, CloudLoadReplacesTheRecordInMemoryOnly) {
    TitleSceneHarness title({.beforeStart = [](engine::KeyValueStore& store) {
        store.SetString(CloudManager::PERSISTENT_DATA_KEY, StoredRecord(100));
    }});
    SignInThroughTheCloudPanel(title);
    // This amount goes to the cloud only; the store keeps the record with 100.
    CloudManager::PersistentData.Gold = 999999;
    CloudManager::SaveToCloud({});  // a record saved from another device
    title.RunFrames(2);
    // Memory is set back once the save has had its frames, so 999999 can later come from nowhere
    // but the cloud.
    CloudManager::PersistentData.Gold = 100;

    title.manager().OnLoadCloudData();
    ASSERT_TRUE(ConfirmationDialog::Instance->IsShown());
    EXPECT_EQ(ConfirmationDialog::Instance->titleText->text(), "Cloud Load");
    ConfirmationDialog::Instance->okButton->Click();
    // Checked before a frame has run: the loading display is up and the button disabled as soon as
    // OK is clicked, so a second load cannot be started from it. Both must be undone once the
    // answer arrives.
    EXPECT_EQ(LoadingManager::Instance->Stack(), 1);
    EXPECT_FALSE(title.manager().CloudLoadButton->interactable);
    title.RunFrames(3);
    EXPECT_EQ(Toast(), "Cloud Game has been loaded.");
    EXPECT_EQ(LoadingManager::Instance->Stack(), 0);
    EXPECT_TRUE(title.manager().CloudLoadButton->interactable);
    EXPECT_EQ(CloudManager::PersistentData.Gold, 999999);
    // Compared as text with what was stored at the start, so a load that also wrote to the store
    // would be noticed.
    EXPECT_EQ(title.store().GetString(CloudManager::PERSISTENT_DATA_KEY), StoredRecord(100))
        << "the device keeps its record until the game starts from the loaded one";
}

TEST(TitleSceneTest, FailedCloudLoadSaysSoAndKeepsTheRecord) {
    TitleSceneHarness title;
    SignInThroughTheCloudPanel(title);
    platform::GameServicesFailures failures;
    // Set only after the sign-in has succeeded, and only reading fails, so the error belongs to
    // the load alone.
    failures.read = platform::RequestStatus::NetworkError;
    title.services().SetFailures(failures);
    CloudManager::PersistentData.Gold = 55;
    title.manager().OnLoadCloudData();
    ConfirmationDialog::Instance->okButton->Click();
    title.RunFrames(3);
    // The failure has to release what the load took, just as success does: the button can be used
    // again and the loading count is back at 0, while the gold stays at 55.
    EXPECT_EQ(Toast(), "An error has occur.");
    EXPECT_EQ(CloudManager::PersistentData.Gold, 55);
    EXPECT_TRUE(title.manager().CloudLoadButton->interactable);
    EXPECT_EQ(LoadingManager::Instance->Stack(), 0);
}

TEST(TitleSceneTest, NewerStoreVersionAsksToUpdate) {
    test::LoopbackHttpServer server;
    ASSERT_NE(server.Port(), 0);
    // The route is the page address with the app's identifier appended, which is what the version
    // check requests.
    server.Route("/store?id=com.herofold.game",
                 test::LoopbackHttpServer::Reply::Page(200, "<span class=\"htlgb\">1.2.4</span>"));
    TitleSceneHarness title({.storePageAddress = server.Url("/store?id="), .appVersion = "1.2.3"});
    // The answer comes over a real socket in real time, so running frames alone could be over too
    // soon. Each round waits 2 ms, which gives the check at least 4 seconds over 2000 rounds
    // before the test fails.
    for (int frame = 0; frame < 2000 && !ConfirmationDialog::Instance->IsShown(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        title.RunFrames(1);
    }
    ASSERT_TRUE(ConfirmationDialog::Instance->IsShown());
    EXPECT_EQ(ConfirmationDialog::Instance->titleText->text(), "Update");
    ConfirmationDialog::Instance->noButton->Click();
    EXPECT_FALSE(ConfirmationDialog::Instance->IsShown());
}

TEST(TitleSceneTest, LanguageSwitchOfTheOptionsRebuildsTheTitleInIt) {
    TitleSceneHarness title;
    EXPECT_EQ(title.manager().StartButtonText->text(), "Start");
    title.ButtonAt("Canvas/OptionsButton").Click();
    title.ButtonAt("OverlayCanvas/OptionManager/OptionPanel/Window/Language/Korean").Click();
    // The scene is built anew here. Calling manager() again gets the new scene's manager; a
    // reference kept from before the switch would belong to the old one.
    title.RunFrames(2);
    EXPECT_EQ(title.engine().activeSceneName(), "TitleScene");
    EXPECT_EQ(title.manager().StartButtonText->text(), "게임 시작");
    EXPECT_EQ(title.store().GetString(LanguageManager::LOCALE_KEY), "ko");
}

TEST(TitleSceneTest, UnreadableRecordSurvivesTheNewGamesSaves) {
    // The text breaks off inside the first unit, so it cannot be parsed as a whole although the
    // gold at its beginning is legible.
    const std::string broken = R"({"Gold":31337,"UnitData":[{"Number":)";
    TitleSceneHarness title({.beforeStart = [&broken](engine::KeyValueStore& store) {
        store.SetString(CloudManager::PERSISTENT_DATA_KEY, broken);
        store.SetInt(TitleSceneManager::FIRST_HELP_KEY, 1);
    }});
    title.manager().OnStartButtonClick();
    title.RunFrames(2);
    ASSERT_EQ(title.engine().activeSceneName(), "MainScene");
    // 2000 and not 31337: nothing is taken over from the legible part of the broken record.
    EXPECT_EQ(Game::Instance->Gold(), 2000) << "a new game";
    title.Step(20);  // heroes spawn and strike: every one of them saves
    ASSERT_TRUE(title.store().HasKey(CloudManager::PERSISTENT_DATA_KEY));

    // The unreadable text is still whole under the key the log names.
    std::smatch match;
    // The key's ending is made at run time, so the test learns it from the log. The match points
    // into this string, which therefore needs a name and must live as long as the match is used.
    const std::string log = title.LogText();
    ASSERT_TRUE(std::regex_search(log, match, std::regex("kept under (PERSISTENT_DATA_UNREADABLE_[0-9TZ_]+)"))) << log;
    EXPECT_EQ(title.store().GetString(match[1].str()), broken);
    // The new game has saved over the usual key, so the copy checked above is the only place where
    // the old text is left.
    EXPECT_NE(title.store().GetString(CloudManager::PERSISTENT_DATA_KEY), broken);
}

}  // namespace
}  // namespace game
