/*
 * Checks the collection book in a running main scene: what its hero and monster cards show, where
 * its lists open and how presses travel from the bar to a card and on to the hero panel. Most
 * tests set a profile's flags and have the book apply them to the card with the same index, then
 * open the book and read the cards. Scroll checks compare canvas rectangles rather than fixed
 * positions, so they hold for other card sizes. Derived fixtures run the same scene in Korean or
 * with drawing on, the latter to follow how long monster textures live.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/core/Game.h"
#include "game/locale/LanguageManager.h"
#include "game/stages/Enemy.h"
#include "game/stages/EnemyGenerator.h"
#include "game/support/MainSceneHarness.h"
#include "game/ui/CollectionWindow.h"
#include "game/ui/EnemyCollectionItem.h"
#include "game/ui/NewCollectionPanel.h"
#include "game/ui/NumberFormat.h"
#include "game/ui/UnitCollectionItem.h"

namespace game {
namespace {

// What a card shows in place of a name or number until its hero or monster is found.
constexpr const char* UNKNOWN = "? ? ?";

class CollectionWindowTest : public testing::Test {
protected:
    // The options let derived fixtures choose the locale or turn drawing on before the scene is
    // built.
    explicit CollectionWindowTest(MainSceneHarness::Options options = {}) : field(options) { field.PauseSpawning(); }

    Game& game() { return field.game(); }
    CollectionWindow& book() { return *CollectionWindow::Instance; }
    UnitCollectionItem& HeroCard(int number) { return *book().UnitItems()[size_t(number)]; }
    EnemyCollectionItem& MonsterCard(int number) { return *book().EnemyItems()[size_t(number)]; }
    // Changing the flag alone does not redraw the card, so the profile is applied to it as well.
    // With found set to false the card goes back to unknown.
    void FindHero(int number, bool found = true) {
        HeroProfile& hero = game().HeroProfiles[size_t(number)];
        hero.Found = found;
        book().ApplyUnitStatusByIndex(number, hero);
    }
    void FindMonster(int number) {
        MonsterProfile& monster = game().MonsterProfiles[size_t(number)];
        monster.Found = true;
        book().ApplyEnemyStatusByIndex(number, monster);
    }
    // The card lies whole inside its list's view.
    static bool ShownWhole(const engine::ScrollRect& list, const engine::Component& card) {
        // Both rectangles are in canvas units, so they can be compared directly; half a unit of
        // slack at either edge absorbs rounding.
        const engine::Rect view = list.ViewRect();
        const engine::Rect area = card.gameObject().GetComponent<engine::RectTransform>()->CanvasRect();
        return area.y >= view.y - 0.5f && area.yMax() <= view.yMax() + 0.5f;
    }
    // The list is scrolled by whole rows (or to its end), so no row is cut at the top edge.
    static bool TopRowWhole(const engine::ScrollRect& list) {
        // How far the content's top edge has moved above the view's top edge, which is the
        // distance scrolled.
        const float offset = list.content->CanvasRect().yMax() - list.ViewRect().yMax();
        const auto& grid = *list.content->gameObject().GetComponent<engine::GridLayoutGroup>();
        // One row's height plus the gap below it, the distance from one row's top to the next.
        const float pitch = grid.cellSize.y + grid.cellSpacing.y;
        const float intoRow = std::fmod(offset, pitch);
        // With a pitch of 100, an offset of 200.3 leaves 0.3 and one of 199.8 leaves 99.8, and
        // both count as whole rows. An offset of 150 leaves 50 and passes only if the list is at
        // its end, where the last scroll step may be shorter than a row.
        return intoRow < 0.5f || intoRow > pitch - 0.5f || std::abs(offset - list.ScrollableHeight()) < 0.5f;
    }

    MainSceneHarness field;
};

TEST_F(CollectionWindowTest, OneCardPerCatalogEntryAllUnknownInANewGame) {
    ASSERT_EQ(book().UnitItems().size(), game().HeroProfiles.size());
    ASSERT_EQ(book().EnemyItems().size(), game().MonsterProfiles.size());
    for (const UnitCollectionItem* card : book().UnitItems()) {
        // Adds the card's number to a failure message, since the same checks run for the whole
        // list.
        SCOPED_TRACE(card->UnitNumber());
        EXPECT_EQ(card->nameText->text(), UNKNOWN);
        EXPECT_EQ(card->m_healthText->text(), UNKNOWN);
        EXPECT_EQ(card->m_attackPowerText->text(), UNKNOWN);
        EXPECT_EQ(card->m_unitImage->color, engine::Color::Black());
        EXPECT_TRUE(card->m_backSide->activeSelf());
        EXPECT_FALSE(card->m_button->interactable);
    }
    // The first stage stands, so its monster is known; the next is not.
    EXPECT_EQ(MonsterCard(0).m_healthText->text(), "1 Stage");
    // Cards count from 0 and stages from 1, so card 0 reads "1 Stage" and card 1 belongs to the
    // second stage.
    EXPECT_EQ(MonsterCard(1).nameText->text(), UNKNOWN);

    book().OpenCollectionWindow();
    EXPECT_TRUE(book().IsOpen());
    EXPECT_TRUE(book().unitCollectionScrollView->activeSelf());
    EXPECT_FALSE(book().enemyCollectionScrollView->activeSelf());
    // A normalized position of 1 is the top of the list and 0 its end.
    EXPECT_FLOAT_EQ(book().UnitScrollRect->verticalNormalizedPosition(), 1);
}

TEST_F(CollectionWindowTest, FoundHeroCardShowsItsPictureNameAndNumbers) {
    FindHero(3);
    const HeroProfile& hero = game().HeroProfiles[3];
    UnitCollectionItem& card = HeroCard(3);
    EXPECT_TRUE(card.IsFound());
    EXPECT_EQ(card.nameText->text(), LanguageManager::Instance->Get(hero.Name));
    EXPECT_EQ(card.m_healthText->text(), NumberFormat::N0(hero.Health));
    EXPECT_EQ(card.m_attackPowerText->text(), NumberFormat::N0(hero.AttackPower));
    EXPECT_EQ(card.m_unitImage->color, engine::Color::White());
    EXPECT_FALSE(card.m_backSide->activeSelf());
    EXPECT_TRUE(card.m_button->interactable);
    // Requests for cards that do not exist change nothing.
    book().ApplyUnitStatusByIndex(-1, hero);
    // The size is the first index past the last card, so together with -1 both ends of the range
    // are covered.
    book().ApplyUnitStatusByIndex(static_cast<int32_t>(game().HeroProfiles.size()), hero);
    book().ApplyEnemyStatusByIndex(static_cast<int32_t>(game().MonsterProfiles.size()), game().MonsterProfiles[0]);
}

TEST_F(CollectionWindowTest, OpensAtTheHighestHeroEverFound) {
    // Found with gaps between them: the book must go by the highest number, not by how many are
    // found.
    for (int number : {0, 3, 7}) FindHero(number);
    book().OpenCollectionWindow();
    EXPECT_EQ(book().LastCollectedUnit(), 7);
    EXPECT_TRUE(ShownWhole(*book().UnitScrollRect, HeroCard(7)));
    EXPECT_TRUE(TopRowWhole(*book().UnitScrollRect));

    // A REBORN clears the flag; the book still opens where the player had got to.
    book().CloseCollectionWindow();
    // Back to the top, so that the second opening has to scroll by itself and cannot pass on the
    // position left by the first.
    book().UnitScrollRect->SetVerticalNormalizedPosition(1);
    FindHero(7, false);
    EXPECT_EQ(HeroCard(7).nameText->text(), UNKNOWN);
    book().OpenCollectionWindow();
    // The card is unknown again, yet the highest number reached stays 7, so it cannot be worked
    // out from the Found flags alone.
    EXPECT_EQ(book().LastCollectedUnit(), 7);
    EXPECT_TRUE(ShownWhole(*book().UnitScrollRect, HeroCard(7)));
    EXPECT_TRUE(TopRowWhole(*book().UnitScrollRect));

    // The last card cannot come to the middle: the list stops at its end.
    FindHero(static_cast<int>(game().HeroProfiles.size()) - 1);
    // The book is already open here, so showing the hero page again must also scroll to the newly
    // found card.
    book().OpenUnitCollection();
    EXPECT_FLOAT_EQ(book().UnitScrollRect->verticalNormalizedPosition(), 0);
}

TEST_F(CollectionWindowTest, MonsterTabOpensAtTheFurthestStage) {
    EnemyGenerator::Instance->DestroyCurrentEnemy();
    // Bringing a monster onto the field is enough to make it known; its card is not applied by
    // hand here.
    EnemyGenerator::Instance->GenerateEnemy(20);
    EXPECT_EQ(MonsterCard(20).m_healthText->text(), "21 Stage");
    EXPECT_EQ(MonsterCard(20).nameText->text(), LanguageManager::Instance->Get(game().MonsterProfiles[20].Name));
    // Unlike a hero's card, a monster's card cannot be pressed even once it is found.
    EXPECT_FALSE(MonsterCard(20).m_button->interactable);
    book().OpenCollectionWindow();
    book().OpenEnemyCollection();
    EXPECT_FALSE(book().unitCollectionScrollView->activeSelf());
    EXPECT_TRUE(book().enemyCollectionScrollView->activeSelf());
    EXPECT_EQ(book().LastCollectedEnemy(), 20);
    EXPECT_TRUE(ShownWhole(*book().EnemyScrollRect, MonsterCard(20)));
    EXPECT_TRUE(TopRowWhole(*book().EnemyScrollRect));
}

TEST(EnemyCollectionItemTest, NarrowSpritesAreShownHalfAsLargeAgain) {
    // The width alone decides: below 24 both sides grow by half, so 20 by 16 becomes 30 by 24. At
    // 23.5 a tall sprite still grows, while at exactly 24 a low one keeps its size.
    EXPECT_EQ(EnemyCollectionItem::PictureSize({20, 16}), (engine::Vector2{30, 24}));
    EXPECT_EQ(EnemyCollectionItem::PictureSize({23.5f, 40}), (engine::Vector2{35.25f, 60}));
    EXPECT_EQ(EnemyCollectionItem::PictureSize({24, 10}), (engine::Vector2{24, 10}));
    EXPECT_EQ(EnemyCollectionItem::PictureSize({130, 120}), (engine::Vector2{130, 120}));
}

TEST_F(CollectionWindowTest, PressingACardOpensTheHeroWithoutEffects) {
    NewCollectionPanel& panel = *NewCollectionPanel::Instance;
    book().OpenCollectionWindow();
    // Hero 5 is not found yet, so the card's button is not interactable and the click must do
    // nothing.
    HeroCard(5).m_button->Click();
    EXPECT_FALSE(panel.IsOpen());

    FindHero(5);
    // Counted just before the click, so an effect spawned as a root object of the scene would show
    // up as a difference.
    const size_t objects = field.scene().RootObjects().size();
    HeroCard(5).m_button->Click();
    ASSERT_TRUE(panel.IsOpen());
    EXPECT_EQ(panel.HeroNumber(), 5);
    EXPECT_EQ(panel.m_title->text(), "Hero Collection");
    EXPECT_EQ(field.scene().RootObjects().size(), objects);
}

// Real presses through the pointer: the bar's book button, a found card inside the scrolling list, the panel's button.
TEST_F(CollectionWindowTest, BookAndCardsAnswerPresses) {
    // Presses the middle of a component, running a frame after the pointer goes down and another
    // after it comes up. What one press opened is thus in place before the next press reads its
    // target's rectangle.
    const auto press = [this](const engine::Component& target) {
        const engine::Vector2 at = target.gameObject().GetComponent<engine::RectTransform>()->ScreenRect().Center();
        engine::PointerInput::Instance().PointerDown(at);
        field.RunFrames(1);
        engine::PointerInput::Instance().PointerUp(at);
        field.RunFrames(1);
    };
    FindHero(0);
    engine::GameObject* open = field.scene().Find("Canvas/BottomBar/CollectionButton");
    ASSERT_NE(open, nullptr);
    press(*open->GetComponent<engine::RectTransform>());
    ASSERT_TRUE(book().IsOpen());
    // Hero 0 is the only one found by the test, so the list opens at its top with this card in
    // view, ready to be pressed.
    press(HeroCard(0));
    ASSERT_TRUE(NewCollectionPanel::Instance->IsOpen());
    EXPECT_EQ(NewCollectionPanel::Instance->HeroNumber(), 0);
    engine::GameObject* close = NewCollectionPanel::Instance->m_newCollectionPanel->Find("Window/Close");
    ASSERT_NE(close, nullptr);
    press(*close->GetComponent<engine::RectTransform>());
    EXPECT_FALSE(NewCollectionPanel::Instance->IsOpen());
    // Closing the hero panel must leave the book beneath it open.
    EXPECT_TRUE(book().IsOpen());
}

// The stage line reads the same in Korean.
class KoreanCollectionWindowTest : public CollectionWindowTest {
protected:
    KoreanCollectionWindowTest() : CollectionWindowTest({.locale = "ko"}) {}
};

TEST_F(KoreanCollectionWindowTest, StageLineIsTheSameInKorean) {
    EXPECT_EQ(MonsterCard(0).m_healthText->text(), "1 Stage");
    FindHero(2);
    book().OpenCollectionWindow();
    HeroCard(2).m_button->Click();
    // The title is translated, while the stage line above keeps its English wording.
    EXPECT_EQ(NewCollectionPanel::Instance->m_title->text(), "용사 컬렉션");
}

// Opened with the first few heroes found, the list starts at its top with the first row whole.
TEST_F(CollectionWindowTest, BookOpensWithItsTopRowWhole) {
    // Heroes found in one round stay found in the next, so the highest number rises from 0 to 5
    // within one scene.
    for (const int found : {0, 1, 3, 5}) {
        for (int number = 0; number <= found; ++number) FindHero(number);
        book().OpenCollectionWindow();
        field.RunFrames(1);
        EXPECT_TRUE(ShownWhole(*book().UnitScrollRect, HeroCard(0))) << found << " found";
        // Card 0 and the highest found card must both be whole, so the list may not scroll down to
        // centre the later one.
        EXPECT_TRUE(ShownWhole(*book().UnitScrollRect, HeroCard(found))) << found << " found";
        book().CloseCollectionWindow();
    }
}

// A locked hero's card wears the field's badges, also when the lock is changed from its hero card.
TEST_F(CollectionWindowTest, LockedHeroesCardsShowTheirBadges) {
    FindHero(0);
    FindHero(1);
    game().HeroProfiles[0].CombineLock = true;
    game().HeroProfiles[2].CombineLock = true;  // not found: its card shows nothing of it
    book().OpenCollectionWindow();
    field.RunFrames(1);
    EXPECT_TRUE(HeroCard(0).m_combineLockBadge->activeSelf());
    EXPECT_FALSE(HeroCard(0).m_attackLockBadge->activeSelf());
    EXPECT_FALSE(HeroCard(1).m_combineLockBadge->activeSelf());
    EXPECT_FALSE(HeroCard(2).m_combineLockBadge->activeSelf());

    // Opens the hero panel for hero 1, so the switch pressed next changes that hero's lock while
    // the book is still open.
    HeroCard(1).OnUnitCardClick();
    NewCollectionPanel::Instance->AttackingLockToggle->Press();
    // The badge is read a frame later, so the card does not have to change within the press
    // itself.
    field.RunFrames(1);
    EXPECT_TRUE(HeroCard(1).m_attackLockBadge->activeSelf());
}

// The monsters' pictures: drawn a few a frame once the book opens, all at once when their page is
// shown, and let go of when the book closes, except the one the field shows, which is never drawn
// twice.
class DrawnCollectionWindowTest : public CollectionWindowTest {
protected:
    DrawnCollectionWindowTest() : CollectionWindowTest({.draw = true}) {}
    // Counts the monster cards that hold a texture. On the way it checks that the texture,
    // HasPicture and the image's enabled state agree, so each call also tests that the three stay
    // in step.
    size_t CardsWithPictures() {
        size_t shown = 0;
        for (const EnemyCollectionItem* card : book().EnemyItems()) {
            const bool has = card->m_enemyImage->sprite.texture != nullptr;
            EXPECT_EQ(has, card->HasPicture());
            EXPECT_EQ(has, card->m_enemyImage->enabled());
            shown += has;
        }
        return shown;
    }
};

TEST_F(DrawnCollectionWindowTest, MonsterPicturesLiveWhileTheBookIsOpen) {
    const size_t monsters = book().EnemyItems().size();
    const int fieldMonster = EnemyGenerator::Instance->CurrentEnemyNumber;
    // Looks the current enemy up on each call and returns a copy that goes away with the
    // expression. The test therefore keeps no reference of its own that would hold the texture
    // alive.
    auto fieldTexture = [] { return EnemyGenerator::Instance->CurrentEnemy->m_spriteRenderer->sprite.texture; };
    ASSERT_NE(fieldTexture(), nullptr);
    EXPECT_EQ(CardsWithPictures(), 0u);

    book().OpenCollectionWindow();
    field.RunFrames(2);
    // Exactly two frames' worth: opening the book draws none by itself, and the pictures are
    // prepared although the hero page is showing.
    EXPECT_EQ(CardsWithPictures(), 2 * CollectionWindow::PICTURES_PER_FRAME);
    book().OpenEnemyCollection();
    // No frame has run since the page was shown, so the remaining pictures must be drawn within
    // that call.
    EXPECT_EQ(CardsWithPictures(), monsters);
    // Compares the texture objects themselves: the card shares the field's texture instead of
    // drawing another.
    EXPECT_EQ(MonsterCard(fieldMonster).m_enemyImage->sprite.texture, fieldTexture());
    FindMonster(5);  // found while shown: the card keeps its picture
    EXPECT_TRUE(MonsterCard(5).HasPicture());
    EXPECT_EQ(MonsterCard(5).m_enemyImage->color, engine::Color::White());

    // Weak pointers watch the textures without owning them. This one belongs to a monster that is
    // not on the field, so once the book lets go nothing should hold it.
    const std::weak_ptr<const engine::Texture> other = MonsterCard(fieldMonster + 1).m_enemyImage->sprite.texture;
    const std::weak_ptr<const engine::Texture> shownOnField = fieldTexture();
    book().CloseCollectionWindow();
    field.RunFrames(1);
    EXPECT_EQ(CardsWithPictures(), 0u);
    EXPECT_TRUE(other.expired());
    // The field's enemy still owns its texture, so the book's release must not have destroyed or
    // replaced it.
    EXPECT_EQ(shownOnField.lock(), fieldTexture());

    // Open again: the same picture as the field's, not a second copy.
    book().OpenCollectionWindow();
    book().OpenEnemyCollection();
    EXPECT_EQ(CardsWithPictures(), monsters);
    EXPECT_EQ(MonsterCard(fieldMonster).m_enemyImage->sprite.texture, fieldTexture());
}

// A stage left behind lets go of its monster's picture when the next monster arrives.
TEST_F(DrawnCollectionWindowTest, StagesLeftBehindLetGoOfTheirMonsters) {
    // Held weakly, because a strong reference here would keep the texture alive and the expiry
    // check could not pass.
    const std::weak_ptr<const engine::Texture> first = EnemyGenerator::Instance->CurrentEnemy->m_spriteRenderer->sprite.texture;
    ASSERT_FALSE(first.expired());
    EnemyGenerator::Instance->DestroyCurrentEnemy();
    field.RunFrames(1);
    EnemyGenerator::Instance->GenerateEnemy(3);
    // The old texture has to be gone by this point, one frame after the next monster has arrived.
    field.RunFrames(1);
    EXPECT_TRUE(first.expired());
    EXPECT_NE(EnemyGenerator::Instance->CurrentEnemy->m_spriteRenderer->sprite.texture, nullptr);
}

}  // namespace
}  // namespace game
