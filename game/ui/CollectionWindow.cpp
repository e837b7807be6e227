/*
 * Runs the collection book: makes one card per catalog entry at the start, switches between the
 * hero and monster pages, and scrolls a page to its highest found card. The card lists follow
 * catalog order, and the refill calls and the scrolling both look cards up by position in them.
 * Monster pictures follow a single counter that Update advances while the book is open, the
 * monster page runs to the end, and closing resets to zero.
 */
#include "game/ui/CollectionWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/art/ArtLibrary.h"
#include "game/core/Game.h"
#include "game/ui/EnemyCollectionItem.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UnitCollectionItem.h"

namespace game {

namespace {

// Measured in canvas space, so rectangles with different parents can be compared.
float MiddleY(const engine::RectTransform& rect) { return rect.CanvasRect().Center().y; }

// The template must carry an Item on its root, because the component found there is dereferenced
// at once.
template <typename Item>
Item& MakeCard(const engine::Prefab& card, engine::Transform& parent) {
    return *card.Instantiate(parent.gameObject().scene(), &parent).template GetComponent<Item>();
}

template <typename Item>
const engine::RectTransform* CardRect(const std::vector<Item*>& items, int32_t index) {
    // Null for an index without a card, which SnapTo takes as nothing to scroll to.
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return nullptr;
    return items[static_cast<size_t>(index)]->gameObject().template GetComponent<engine::RectTransform>();
}

}  // namespace

void CollectionWindow::Awake() { Instance = this; }

void CollectionWindow::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void CollectionWindow::Start() {
    BuildUnitCards();
    BuildEnemyCards();
}

void CollectionWindow::Update() {
    // However the book was closed (its button, the back key, a panel over it).
    if (!IsOpen()) {
        // The counter is zero again after the first closed frame, so the release runs once per
        // closing and not on every frame.
        if (m_monsterPictures > 0) HideMonsterPictures();
        return;
    }
    ShowMonsterPictures(PICTURES_PER_FRAME);
}

void CollectionWindow::ShowMonsterPictures(size_t count) {
    // The counter is also the index of the next card to draw, so each call resumes where the last
    // one stopped and a count past the end is harmless.
    for (; count > 0 && m_monsterPictures < m_enemyItemIndexMapper.size(); --count) {
        m_enemyItemIndexMapper[m_monsterPictures++]->ShowPicture();
    }
}

void CollectionWindow::HideMonsterPictures() {
    for (EnemyCollectionItem* card : m_enemyItemIndexMapper) card->HidePicture();
    m_monsterPictures = 0;
    // Comes after the cards have hidden their pictures, as the library is asked to drop just the
    // unused ones.
    ArtLibrary::ForgetUnusedMonsters();
}

void CollectionWindow::BuildUnitCards() {
    if (!unitCollectionContent || !unitCardTemplate) return;
    const Game& game = *Game::Instance;
    // A card's place in the list is its place in the catalog. The highest found Number is later
    // used as a list index, so Number has to equal that place.
    for (const HeroProfile& hero : game.HeroProfiles) {
        UnitCollectionItem& card = MakeCard<UnitCollectionItem>(unitCardTemplate, *unitCollectionContent);
        m_unitItemIndexMapper.push_back(&card);
        card.ApplyUnitStatus(hero);
        UpdateLastCollectedHero(hero.Number);
    }
}

void CollectionWindow::BuildEnemyCards() {
    if (!enemyCollectionContent || !enemyCardTemplate) return;
    const Game& game = *Game::Instance;
    for (const MonsterProfile& monster : game.MonsterProfiles) {
        EnemyCollectionItem& card = MakeCard<EnemyCollectionItem>(enemyCardTemplate, *enemyCollectionContent);
        m_enemyItemIndexMapper.push_back(&card);
        card.ApplyEnemyStatus(monster);
        UpdateLastCollectedMonster(monster.Number);
    }
}

bool CollectionWindow::IsOpen() const { return collectionWindow && collectionWindow->activeSelf(); }

// Plays no click sound itself, because opening the hero page already does.
void CollectionWindow::OpenCollectionWindow() {
    collectionWindow->SetActive(true);
    OpenUnitCollection();
}

void CollectionWindow::CloseCollectionWindow() {
    SoundManager::Instance->PlayUIClickSound();
    collectionWindow->SetActive(false);
}

void CollectionWindow::OpenUnitCollection() {
    SoundManager::Instance->PlayUIClickSound();
    ShowPage(true);
    SnapTo(*UnitScrollRect, *UnitContentPanel, CardRect(m_unitItemIndexMapper, lastCollectedUnit));
}

void CollectionWindow::OpenEnemyCollection() {
    SoundManager::Instance->PlayUIClickSound();
    ShowPage(false);
    SnapTo(*EnemyScrollRect, *EnemyContentPanel, CardRect(m_enemyItemIndexMapper, lastCollectedEnemy));
}

void CollectionWindow::ShowPage(bool heroes) {
    unitCollectionScrollView->SetActive(heroes);
    enemyCollectionScrollView->SetActive(!heroes);
    // Fills in at once whatever Update has not reached, so the page never appears with gaps: with
    // 24 of 100 pictures drawn, this draws the other 76.
    if (!heroes) ShowMonsterPictures(m_enemyItemIndexMapper.size());
    if (unitTab) unitTab->color = heroes ? engine::Theme::PRIMARY : engine::Theme::NEUTRAL;
    if (enemyTab) enemyTab->color = heroes ? engine::Theme::NEUTRAL : engine::Theme::PRIMARY;
}

// The index picks the card to refill, while hero.Number picks the catalog entry that is checked
// for having been found.
void CollectionWindow::ApplyUnitStatusByIndex(int32_t index, const HeroProfile& hero) {
    if (index < 0 || static_cast<size_t>(index) >= m_unitItemIndexMapper.size()) return;
    m_unitItemIndexMapper[static_cast<size_t>(index)]->ApplyUnitStatus(hero);
    UpdateLastCollectedHero(hero.Number);
}

void CollectionWindow::ApplyEnemyStatusByIndex(int32_t index, const MonsterProfile& monster) {
    if (index < 0 || static_cast<size_t>(index) >= m_enemyItemIndexMapper.size()) return;
    m_enemyItemIndexMapper[static_cast<size_t>(index)]->ApplyEnemyStatus(monster);
    UpdateLastCollectedMonster(monster.Number);
}

void CollectionWindow::UpdateLastCollectedHero(int32_t index) {
    // Reads Found from the catalog, not from a passed profile, and only ever raises the mark, so
    // an entry that stops being found does not lower it. With nothing found it stays 0, the first
    // card. The index must lie within the catalog.
    if (Game::Instance->HeroProfiles[static_cast<size_t>(index)].Found) lastCollectedUnit = std::max(lastCollectedUnit, index);
}

void CollectionWindow::UpdateLastCollectedMonster(int32_t index) {
    if (Game::Instance->MonsterProfiles[static_cast<size_t>(index)].Found) {
        lastCollectedEnemy = std::max(lastCollectedEnemy, index);
    }
}

void CollectionWindow::SnapTo(engine::ScrollRect& scrollRect, engine::RectTransform& content,
                              const engine::RectTransform* target) {
    if (!target) return;
    // Cards find their places in the layout pass before drawing; a page opened this frame needs them now.
    for (engine::LayoutGroup* layout : scrollRect.gameObject().GetComponentsInChildren<engine::LayoutGroup>(true)) {
        layout->Rebuild();
    }
    const engine::RectTransform* view =
        scrollRect.viewport ? scrollRect.viewport : scrollRect.gameObject().GetComponent<engine::RectTransform>();
    if (!view) return;
    // Ends any glide left from a flick, which would otherwise carry the list away from the new
    // position.
    scrollRect.StopMovement();
    // Shifts the content by the distance between the two middles, which centres the target before
    // rows and ends are considered.
    content.anchoredPosition.y += MiddleY(*view) - MiddleY(*target);
    // How far the content's top edge now lies above the view's, which is the distance scrolled.
    // The last statement replaces it with the corrected one by adding the difference.
    const float offset = content.CanvasRect().yMax() - view->CanvasRect().yMax();
    // Whole rows from the top: the card stays in view, and no row is cut at the top edge.
    float wanted = offset;
    if (const auto* grid = content.gameObject().GetComponent<engine::GridLayoutGroup>()) {
        const float pitch = grid->cellSize.y + grid->cellSpacing.y;
        // With a pitch of 274 and an offset of 700, floor(2.55) = 2 rows, so the list rests at
        // 548.
        if (pitch > 0) wanted = std::floor(offset / pitch) * pitch;
    }
    // Within the ends, so the last cards do not spring back from past the bottom.
    content.anchoredPosition.y += std::clamp(wanted, 0.0f, scrollRect.ScrollableHeight()) - offset;
}

}  // namespace game
