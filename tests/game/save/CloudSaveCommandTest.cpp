// The main scene's save-to-cloud button: sign-in, the question, the loading indicator and the button
// while the save runs, and the toast that ends it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/Game.h"
#include "game/save/CloudManager.h"
#include "game/save/GameServicesIds.h"
#include "game/support/MainSceneHarness.h"
#include "game/ui/ConfirmationDialog.h"
#include "game/ui/LoadingManager.h"
#include "game/ui/ToastManager.h"
#include "platform/StandInGameServices.h"

namespace game {
namespace {

class CloudSaveCommandTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart. The folder is emptied first, so no account or
        // slot from an earlier run is found.
        folder_ = std::filesystem::temp_directory_path() / ("herofold-cloud-save-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        field_ = std::make_unique<MainSceneHarness>();
        field_->PauseSpawning();
        services_ = std::make_unique<platform::StandInGameServices>(folder_, field_->engine().mainThread(),
                                                                    GameServicesIds::StandInConfig());
        CloudManager::SetGameServices(services_.get());
    }
    void TearDown() override {
        // CloudManager is given a plain pointer, which must be cleared before the services are
        // destroyed.
        CloudManager::SetGameServices(nullptr);
        field_.reset();
        services_.reset();
        std::filesystem::remove_all(folder_);
    }

    // The button pressed and the sign-in sheet answered.
    void PressAndSignIn() {
        // The frame after the click brings up the sheet, and the one after the answer brings up
        // the question.
        field_->game().CloudSaveButton->Click();
        field_->RunFrames(1);
        ASSERT_TRUE(services_->PendingSignIn());
        services_->CompleteSignIn();
        field_->RunFrames(1);
    }

    std::string Toast() const { return ToastManager::Instance->toastText->text(); }

    std::filesystem::path folder_;
    std::unique_ptr<MainSceneHarness> field_;
    std::unique_ptr<platform::StandInGameServices> services_;
};

TEST_F(CloudSaveCommandTest, ConfirmedSaveStoresTheGameAsItWasWhenAsked) {
    PressAndSignIn();
    ConfirmationDialog& dialog = *ConfirmationDialog::Instance;
    ASSERT_TRUE(dialog.IsShown());
    EXPECT_EQ(dialog.titleText->text(), "Cloud Save");
    EXPECT_EQ(dialog.messageText->text(), "Would you save Current Game to Cloud?");

    Game& game = field_->game();
    // Set after the question has appeared but before it is confirmed: the save takes the gold at
    // the click on OK, so 8080 is stored.
    game.SetGold(8080);
    dialog.okButton->Click();
    EXPECT_FALSE(game.CloudSaveButton->interactable);
    EXPECT_EQ(LoadingManager::Instance->Stack(), 1);
    game.SetGold(1);  // after the request: not in the saved game
    field_->RunFrames(3);
    EXPECT_EQ(Toast(), "Cloud Saved");
    EXPECT_TRUE(game.CloudSaveButton->interactable);
    EXPECT_EQ(LoadingManager::Instance->Stack(), 0);

    // Emptied first, so the 8080 can come only from the slot. The load is given no action, as only
    // the record matters.
    CloudManager::PersistentData = PersistentData{};
    CloudManager::LoadFromCloud({});
    field_->RunFrames(3);
    EXPECT_EQ(CloudManager::PersistentData.Gold, 8080);
}

TEST_F(CloudSaveCommandTest, FailedSaveSaysSo) {
    platform::GameServicesFailures failures;
    // Opening still works and only the last step fails, so the save is well under way when the
    // error arrives. Button and indicator must be put back on this path too.
    failures.commit = platform::RequestStatus::TimeoutError;
    services_->SetFailures(failures);
    PressAndSignIn();
    ConfirmationDialog::Instance->okButton->Click();
    field_->RunFrames(3);
    EXPECT_EQ(Toast(), "Error on Cloud Save");
    EXPECT_TRUE(field_->game().CloudSaveButton->interactable);
    EXPECT_EQ(LoadingManager::Instance->Stack(), 0);
}

TEST_F(CloudSaveCommandTest, CancelledSignInOrQuestionSavesNothing) {
    field_->game().CloudSaveButton->Click();
    field_->RunFrames(1);
    services_->CancelSignIn();
    field_->RunFrames(1);
    EXPECT_FALSE(ConfirmationDialog::Instance->IsShown()) << "no question, no message";

    // The second way out: the sign-in succeeds, and the question is refused.
    PressAndSignIn();
    ConfirmationDialog::Instance->cancelButton->Click();
    field_->RunFrames(3);
    EXPECT_EQ(LoadingManager::Instance->Stack(), 0);
    // A slot without content loads without changing the record, so the 3 stays. Had the refused
    // save been written, loading would replace it with the game's gold.
    CloudManager::PersistentData.Gold = 3;
    CloudManager::LoadFromCloud({});
    field_->RunFrames(3);
    EXPECT_EQ(CloudManager::PersistentData.Gold, 3) << "the slot was never written";
}

}  // namespace
}  // namespace game
