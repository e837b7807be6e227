/*
 * Checks the life of the current monster in the real main scene, from its introduction and the
 * hits it takes to its fall, along with the health bar and the backdrops that follow it. Monster
 * tests work through EnemyGenerator::Instance: they either kill with ReduceHealth, which moves the
 * game on by itself, or jump to a stage with DestroyCurrentEnemy followed by GenerateEnemy.
 * Backdrop tests only set CurrentEnemyNumber and run frames, since the backdrops react to that
 * number. Stages are 0-based indexes in the code but count from 1 in the toasts, so index 5 is
 * announced as "Stage 6".
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/render/PixelCanvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/Game.h"
#include "game/locale/LanguageManager.h"
#include "game/stages/BossKillEffect.h"
#include "game/stages/Enemy.h"
#include "game/stages/EnemyGenerator.h"
#include "game/stages/EnemyHP.h"
#include "game/stages/MapActivator.h"
#include "game/stages/StageBackgrounds.h"
#include "game/field/SpriteFactory.h"
#include "game/support/MainSceneHarness.h"
#include "game/ui/GUIController.h"
#include "game/ui/ToastManager.h"

namespace game {
namespace {

// Shows only the latest toast, so a test must read it before anything else raises another.
const std::string& ToastText() { return ToastManager::Instance->toastText->text(); }

// Index of the final catalogue entry: with 100 profiles it is 99.
int32_t LastStage(Game& game) { return static_cast<int32_t>(game.MonsterProfiles.size()) - 1; }

TEST(EnemyTest, KilledMonsterGivesWayToTheNextStageWithItsIntroduction) {
    MainSceneHarness field;
    Game& game = field.game();
    EnemyGenerator& enemies = *EnemyGenerator::Instance;
    // After the kill this pointer serves only for comparing addresses; the monster behind it must
    // not be read again.
    Enemy* first = enemies.CurrentEnemy;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(enemies.CurrentEnemyNumber, 0);
    EXPECT_NE(ToastText().find("Stage 1"), std::string::npos);

    // A hit of exactly the remaining health kills.
    first->ReduceHealth(first->Health());
    // The next monster is in place as soon as ReduceHealth returns, with no frame in between.
    EXPECT_EQ(enemies.CurrentEnemyNumber, 1);
    ASSERT_NE(enemies.CurrentEnemy, nullptr);
    EXPECT_NE(enemies.CurrentEnemy, first);
    EXPECT_EQ(enemies.CurrentEnemy->Health(), game.MonsterProfiles[1].Health);
    EXPECT_EQ(ToastText(), "<color=#ff0000>Stage 2</color>\n<i><size=16>" +
                               LanguageManager::Instance->Get(game.MonsterProfiles[1].Name) + "</size></i> Coming!!");
    EXPECT_TRUE(game.MonsterProfiles[1].Found);
    // A frame runs before the count so that the killed monster's object has left the scene's root
    // list.
    field.RunFrames(1);
    int monsters = 0;
    for (engine::GameObject* root : field.scene().RootObjects()) monsters += root->GetComponent<Enemy>() != nullptr;
    EXPECT_EQ(monsters, 1);
}

// Only a boss's fall shakes the view (and the view comes back to rest exactly) and sends coins to the gold.
TEST(EnemyTest, ABossKillShakesTheViewAndSendsCoinsToTheGold) {
    // Index 8 is an ordinary monster and index 9, the tenth stage, is a boss.
    for (const int stage : {8, 9}) {
        MainSceneHarness field;
        EnemyGenerator& enemies = *EnemyGenerator::Instance;
        // The opening monster is removed first; GenerateEnemy is used throughout on an empty
        // field.
        enemies.DestroyCurrentEnemy();
        enemies.GenerateEnemy(stage);
        engine::Transform& camera = engine::Camera::Main()->transform();
        const engine::Vector3 rest = camera.position();
        // Killing index 8 brings on the boss of index 9, so the quiet case also shows that a
        // boss's arrival alone causes no shake.
        enemies.CurrentEnemy->ReduceHealth(enemies.CurrentEnemy->Health());
        const bool boss = stage == 9;
        EXPECT_EQ(BossKillEffect::Instance->IsShaking(), boss) << stage;
        // Destroyed coins are skipped because an object can stay in its parent's list for a while
        // after being marked destroyed.
        const auto coins = [] {
            int count = 0;
            for (engine::Transform* child : GUIController::Instance->m_damageNumberBase->children()) {
                count += child->gameObject().name() == "FlyingCoin" && !child->gameObject().IsDestroyed();
            }
            return count;
        };
        EXPECT_EQ(coins(), boss ? BossKillEffect::COINS : 0) << stage;
        field.Step(0.1f);
        if (boss) {
            EXPECT_NE(camera.position(), rest) << "shaking";
        }
        // By now 1.6 s have passed since the kill. The comparison is exact, so a shake that left
        // even a tiny offset behind would fail.
        field.Step(1.5f);
        EXPECT_EQ(camera.position(), rest) << stage;
        EXPECT_EQ(coins(), 0) << "every coin reached the counter and went";
    }
}

TEST(EnemyTest, IntroductionIsShownOnTheFirstAppearanceOnly) {
    MainSceneHarness field;
    EnemyGenerator& enemies = *EnemyGenerator::Instance;
    // A marker text: if a monster already found introduced itself again, it would overwrite
    // "before".
    ToastManager::Instance->ShowToast("before", 2);
    enemies.DestroyCurrentEnemy();
    enemies.GenerateEnemy(0);  // found already
    EXPECT_EQ(ToastText(), "before");
    enemies.DestroyCurrentEnemy();
    enemies.GenerateEnemy(5);
    EXPECT_NE(ToastText().find("Stage 6"), std::string::npos);
    // Indexes 1 to 4 were never generated here, yet reaching index 5 marks them found too, while
    // index 6 stays unknown.
    for (int i = 0; i <= 5; ++i) EXPECT_TRUE(field.game().MonsterProfiles[size_t(i)].Found) << i;
    EXPECT_FALSE(field.game().MonsterProfiles[6].Found);
}

TEST(EnemyTest, MonsterHealthGrowsFromTheFourthReborn) {
    MainSceneHarness field;
    Game& game = field.game();
    EnemyGenerator& enemies = *EnemyGenerator::Instance;
    const int64_t catalog = game.MonsterProfiles[2].Health;
    // The four points fit a factor of reborns minus 2, never below 1: 3 gives 1, 4 gives 2 and 10
    // gives 8.
    for (const auto& [reborns, factor] : {std::pair{0, 1}, {3, 1}, {4, 2}, {10, 8}}) {
        // Set before generating, because the monster's health is checked as it stands right after
        // GenerateEnemy.
        game.rebornCount = reborns;
        enemies.DestroyCurrentEnemy();
        enemies.GenerateEnemy(2);
        EXPECT_EQ(enemies.CurrentEnemy->Health(), catalog * factor) << reborns;
        EXPECT_EQ(enemies.CurrentEnemy->MaxHealth, catalog * factor) << reborns;
    }
}

TEST(EnemyTest, LastMonsterIsRefilledAndShowsTheRebornButton) {
    MainSceneHarness field;
    Game& game = field.game();
    EnemyGenerator& enemies = *EnemyGenerator::Instance;
    const int32_t last = LastStage(game);
    EXPECT_FALSE(enemies.rebornButton->activeSelf());
    // A nonzero reborn count shows that the refill below ignores it: the figure expected is the
    // plain catalogue health times 100.
    game.rebornCount = 5;
    enemies.DestroyCurrentEnemy();
    enemies.GenerateEnemy(last);
    EXPECT_TRUE(enemies.rebornButton->activeSelf());
    EXPECT_EQ(ToastText(), "Congratulations!! You defeated All Monsters!! Please wait for next update!");

    Enemy* enemy = enemies.CurrentEnemy;
    const int64_t maxHealth = enemy->MaxHealth;
    // Overshoots on purpose: the surplus 12,345 must not be taken off the refilled health.
    enemy->ReduceHealth(enemy->Health() + 12345);
    // The very same object stays on the field, so pointers to the last monster remain valid
    // through its refill.
    EXPECT_EQ(enemies.CurrentEnemy, enemy);
    EXPECT_EQ(enemies.CurrentEnemyNumber, last);
    EXPECT_EQ(enemy->Health(), game.MonsterProfiles.back().Health * 100);
    // The refill touches Health alone and leaves MaxHealth as it was.
    EXPECT_EQ(enemy->MaxHealth, maxHealth);

    enemies.DestroyCurrentEnemy();
    // Stepping back one stage hides the button again, so it follows the current monster and does
    // not stay on once shown.
    enemies.GenerateEnemy(last - 1);
    EXPECT_FALSE(enemies.rebornButton->activeSelf());
}

TEST(EnemyTest, HitsJitterTheMonsterAroundItsStandingPoint) {
    MainSceneHarness field;
    Enemy& enemy = *EnemyGenerator::Instance->CurrentEnemy;
    const engine::Vector3 standing = field.game().EnemyLocation->position();
    // Large enough to survive the loop: twenty hits of 1 leave 999,980.
    enemy.SetHealth(1'000'000);
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        enemy.ReduceHealth(1);
        const engine::Vector3 at = enemy.transform().position();
        // Measured from the standing point and not from the previous position, so offsets that
        // added up from hit to hit would break the bound.
        EXPECT_LE(std::abs(at.x - standing.x), Enemy::HIT_NOISE);
        EXPECT_LE(std::abs(at.y - standing.y), Enemy::HIT_NOISE);
        // One hit may happen to land on the standing point, so a single displaced hit out of
        // twenty is enough.
        moved = moved || !(at == standing);
    }
    EXPECT_TRUE(moved);
}

TEST(EnemyTest, GeneratingBeyondTheCatalogCreatesNoMonster) {
    MainSceneHarness field;
    EnemyGenerator& enemies = *EnemyGenerator::Instance;
    enemies.DestroyCurrentEnemy();
    // One past the last valid index, which is the size of the catalogue.
    enemies.GenerateEnemy(LastStage(field.game()) + 1);
    EXPECT_EQ(enemies.CurrentEnemy, nullptr);
    EXPECT_FALSE(enemies.rebornButton->activeSelf());
}

TEST(EnemyHPTest, YellowShowsTheHealthAtOnceAndRedFollows) {
    MainSceneHarness field;
    EnemyHP& bar = *field.scene().FindObjectOfType<EnemyHP>();
    Enemy& enemy = *EnemyGenerator::Instance->CurrentEnemy;
    enemy.MaxHealth = 1000;
    enemy.SetHealth(1000);
    // Half a second of frames lets the red bar settle at full before the drop is measured.
    field.RunFrames(30);
    EXPECT_FLOAT_EQ(bar.RedSlider->value(), 1);

    // 250 of 1000 puts the yellow bar at 0.25, while the red one must be caught strictly between
    // that and 1.
    enemy.SetHealth(250);
    field.RunFrames(1);
    EXPECT_FLOAT_EQ(bar.YellowSlider->value(), 0.25f);
    const float afterOne = bar.RedSlider->value();
    EXPECT_LT(afterOne, 1);
    EXPECT_GT(afterOne, 0.25f);
    field.RunFrames(1);
    EXPECT_LT(bar.RedSlider->value(), afterOne);

    enemy.SetHealth(100);
    // Calls Frame directly because RunFrames advances by the usual short frame; the target is 100
    // / 1000 = 0.1.
    field.engine().Frame(0.2f);  // a frame this long closes the gap at once
    EXPECT_FLOAT_EQ(bar.RedSlider->value(), 0.1f);

    // 5000 / 1000 would be 5, which the slider must hold at 1.
    enemy.SetHealth(5000);  // more than full shows a full bar
    field.RunFrames(1);
    EXPECT_FLOAT_EQ(bar.YellowSlider->value(), 1);
}

// Its picture is drawn when shown, not while the stage is elsewhere, and let go of when hidden.
TEST(MapActivatorTest, BackgroundShowsOnlyWithinItsStagesAndIsDrawnWhenShown) {
    MainSceneHarness field({.draw = true});
    engine::GameObject& object = field.scene().CreateObject("Background");
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    auto& map = object.AddComponent<MapActivator>();
    // These bounds count stages from 1, so 11 to 20 covers indexes 10 to 19.
    map.MinStage = 11;
    map.MaxStage = 20;
    int drawn = 0, forgotten = 0;
    map.drawPicture = [&drawn] {
        ++drawn;
        return SpriteFactory::Get("test/background", [] { return engine::PixelCanvas(4, 4, {9, 9, 9, 255}); }, {0.5f, 0.5f}, 1);
    };
    map.forgetPicture = [&forgotten] { ++forgotten; };
    EnemyGenerator& enemies = *EnemyGenerator::Instance;
    // The order matters, as the counts add up. Moving from 10 to 19 stays in range and draws
    // nothing new, 20 lets go once, 21 does not let go again, and the return to 13 draws a second
    // time.
    for (const auto& [index, shown, drawings, forgettings] :
         {std::tuple{0, false, 0, 0}, {10, true, 1, 0}, {19, true, 1, 0}, {20, false, 1, 1}, {21, false, 1, 1}, {13, true, 2, 1}}) {
        enemies.CurrentEnemyNumber = index;
        field.RunFrames(2);
        // A hidden background is moved to outSide, far from the view, and returns to the origin
        // when shown.
        EXPECT_EQ(object.transform().position(), shown ? engine::Vector3::Zero() : map.outSide) << index;
        EXPECT_EQ(drawn, drawings) << index;
        EXPECT_EQ(forgotten, forgettings) << index;
        EXPECT_EQ(sprite.sprite.texture != nullptr, shown) << index;
    }
    EXPECT_EQ(map.outSide, engine::Vector3(-1000, -1000, -1000));
}

// A long game goes through every theme: only the one shown keeps its full-screen texture, and a theme
// shown again (after a reborn) draws the same picture anew.
TEST(StageBackgroundsTest, LeftThemesLetGoOfTheirPictures) {
    MainSceneHarness field({.draw = true});
    field.PauseSpawning();
    EnemyGenerator& enemies = *EnemyGenerator::Instance;
    // Looks through every theme's background, reports a failure if two hold a texture at once, and
    // returns the one found, or null.
    auto shownTexture = [&field] {
        std::shared_ptr<const engine::Texture> shown;
        for (int theme = 0; theme < StageBackgrounds::THEME_COUNT; ++theme) {
            engine::GameObject* background = field.scene().Find("Background" + std::to_string(theme + 1));
            if (!background) ADD_FAILURE() << "no background " << theme + 1;
            if (!background) continue;
            const auto& texture = background->GetComponent<engine::SpriteRenderer>()->sprite.texture;
            EXPECT_FALSE(shown && texture) << "one picture at a time";
            if (texture) shown = texture;
        }
        return shown;
    };
    enemies.CurrentEnemyNumber = 0;
    field.RunFrames(2);
    // Held weakly so the test itself does not keep the texture alive; the shared pointer returned
    // here is gone by the end of the statement, and expired() then tells whether anything else
    // still owns it.
    const std::weak_ptr<const engine::Texture> first = shownTexture();
    ASSERT_FALSE(first.expired());
    // The first index of the second theme.
    enemies.CurrentEnemyNumber = StageBackgrounds::STAGES_PER_THEME;
    field.RunFrames(2);
    EXPECT_TRUE(first.expired()) << "the first theme's texture is still held";
    EXPECT_NE(shownTexture(), nullptr);
    enemies.CurrentEnemyNumber = 0;
    field.RunFrames(2);
    const auto again = shownTexture();
    ASSERT_NE(again, nullptr);
    // Full width shows that the picture was really drawn again and is no placeholder.
    EXPECT_EQ(again->Width(), StageBackgrounds::WIDTH);
}

TEST(StageBackgroundsTest, EachStageShowsTheThemeOfItsTenAndTheLastThemeStays) {
    // Index 95 falls in theme 95 / 10 = 9. Index 250 would give 25 and is held at the last theme,
    // 9.
    for (const auto& [stage, theme] : {std::pair{0, 0}, {9, 0}, {10, 1}, {95, 9}, {250, 9}}) {
        EXPECT_EQ(StageBackgrounds::ThemeOfStage(stage), theme) << stage;
    }
}

}  // namespace
}  // namespace game
