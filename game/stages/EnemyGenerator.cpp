/*
 * Puts the monster of a stage on the field and records what that stage changes: the REBORN button,
 * the Found flags and the collection window. The number and monster kept here are what the health
 * bar, the stage caption and the backgrounds read on their own updates. The review request runs
 * beside this as a routine, so a stage never waits for the prompt's answer. GenerateEnemy does not
 * remove the monster before it; DestroyCurrentEnemy does that.
 */
#include "game/stages/EnemyGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/store/StoreSystem.h"
#include "game/core/Game.h"
#include "game/locale/LanguageManager.h"
#include "game/stages/Enemy.h"
#include "game/stages/ReviewAwaitable.h"
#include "game/ui/CollectionWindow.h"
#include "game/ui/ToastManager.h"

namespace game {

void EnemyGenerator::Awake() { Instance = this; }

void EnemyGenerator::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void EnemyGenerator::GenerateEnemy(int32_t number) {
    Game& game = *Game::Instance;
    const int32_t count = static_cast<int32_t>(game.MonsterProfiles.size());
    const int32_t last = count - 1;
    if (rebornButton) rebornButton->SetActive(number == last);
    // Recorded even for a number outside the catalog, for which the method returns below without
    // creating a monster.
    CurrentEnemyNumber = number;

    // Without a store the review counts as not yet made.
    const bool reviewed = engine::StoreSystem::HasStore() && engine::StoreSystem::Store().GetInt(REVIEW_KEY, 0) != 0;
    // One request at a time: the prompt can show one review sheet only.
    if (number == REVIEW_STAGE_INDEX && !reviewed && !reviewRoutine_.IsRunning()) {
        reviewRoutine_ = StartRoutine(RequestReview());
    }
    if (number >= count || number < 0) return;

    if (number == last) {
        ToastManager::Instance->ShowToast(
            LanguageManager::Instance->ChoiceKoEn(
                "축하합니다!! 모든 적을 물리쳤습니다. 제작자를 공격하면서 다음 패치를 기다려주세요!",
                "Congratulations!! You defeated All Monsters!! Please wait for next update!"),
            LAST_STAGE_TOAST_SECONDS);
    }
    MonsterProfile& monster = game.MonsterProfiles[static_cast<size_t>(number)];
    // Read before the flag is set below: each monster is introduced on its first appearance only.
    if (!monster.Found && number < last) game.ShowEnemyIntroduce(number + 1, LanguageManager::Instance->Get(monster.Name));

    engine::GameObject& copy = EnemyTemplate.Instantiate(gameObject().scene(), game.EnemyLocation->position(), nullptr);
    CurrentEnemy = copy.GetComponent<Enemy>();
    CurrentEnemy->AssignMonsterProfile(monster);

    // Earlier stages are marked as well, so starting further on leaves no gaps: number 5 marks 0
    // to 4 here and 5 itself just after.
    for (int32_t i = 0; i < number; ++i) game.MonsterProfiles[static_cast<size_t>(i)].Found = true;
    monster.Found = true;
    // Comes after the flag is set, so the window is handed a monster already marked as found.
    if (CollectionWindow::Instance) CollectionWindow::Instance->ApplyEnemyStatusByIndex(number, monster);
    CurrentEnemyNumber = number;
}

void EnemyGenerator::DestroyCurrentEnemy() {
    if (!CurrentEnemy) return;
    CurrentEnemy->DestroyEnemy();
    // EnemyHP and StageCaption read this pointer each frame; null tells them that no monster
    // stands on the field.
    CurrentEnemy = nullptr;
}

void EnemyGenerator::SetCurrentEnemyHealth(int64_t health) {
    if (CurrentEnemy) CurrentEnemy->SetHealth(health);
}

// Asks for the review information, launches the sheet with it, then stores that the review was
// made. Each failure ends the routine before the key is written, so the next arrival at the review
// stage asks again.
engine::Routine EnemyGenerator::RequestReview() {
    if (!reviewManager) co_return;
    const ReviewAwaitable::RequestResult request = co_await ReviewAwaitable::Request(*reviewManager);
    if (request.code != platform::ReviewErrorCode::NoError) {
        engine::Log::Info("Review request failed: " + std::string(platform::ToString(request.code)));
        co_return;
    }
    reviewInfo_ = request.info;
    // The information stays in the member while the launch is awaited, since Launch takes it by
    // reference. It is dropped once the answer is in, whether that is success or failure.
    const platform::ReviewErrorCode launched = co_await ReviewAwaitable::Launch(*reviewManager, *reviewInfo_);
    reviewInfo_.reset();
    if (launched != platform::ReviewErrorCode::NoError) {
        engine::Log::Info("Review launch failed: " + std::string(platform::ToString(launched)));
        co_return;
    }
    // Looked up afresh, because time has passed in the two waits since GenerateEnemy checked.
    if (!engine::StoreSystem::HasStore()) co_return;
    engine::KeyValueStore& store = engine::StoreSystem::Store();
    store.SetInt(REVIEW_KEY, 1);
    store.Save();
}

}  // namespace game
