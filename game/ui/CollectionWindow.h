#pragma once
// The collection book: a window with two scrolling lists of cards, one card
// per hero type and one per monster of the catalogs, found or not. The lists
// are built when the scene starts and refilled card by card as heroes are
// found, stages reached, a save applied or a REBORN done. Opening a page
// scrolls to the highest card ever found on it. The monsters' pictures are
// drawn only while the book is open (a few a frame from its opening, the rest
// when their page is shown) and let go of when it closes: the book is seldom
// open, and they are a hundred pictures.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace game {

struct HeroProfile;
struct MonsterProfile;
class EnemyCollectionItem;
class UnitCollectionItem;

class CollectionWindow : public engine::Component {
public:
    static inline CollectionWindow* Instance = nullptr;
    // Monster pictures drawn a frame while the hero page is shown: about 2 ms.
    static constexpr size_t PICTURES_PER_FRAME = 8;

    // Set in the scene.
    engine::ScrollRect* UnitScrollRect = nullptr;
    engine::ScrollRect* EnemyScrollRect = nullptr;
    engine::RectTransform* UnitContentPanel = nullptr;
    engine::RectTransform* EnemyContentPanel = nullptr;
    engine::GameObject* collectionWindow = nullptr;
    engine::GameObject* unitCollectionScrollView = nullptr;
    engine::GameObject* enemyCollectionScrollView = nullptr;
    engine::Transform* unitCollectionContent = nullptr;
    engine::Transform* enemyCollectionContent = nullptr;
    // The card templates, copied once per catalog entry under the contents above.
    engine::Prefab unitCardTemplate;
    engine::Prefab enemyCardTemplate;
    // The tab faces, coloured to show the page shown; optional.
    engine::Image* unitTab = nullptr;
    engine::Image* enemyTab = nullptr;

    void OpenCollectionWindow();
    void CloseCollectionWindow();
    void OpenUnitCollection();
    void OpenEnemyCollection();
    // Refill requests for an index without a card (before the lists exist) are ignored.
    void ApplyUnitStatusByIndex(int32_t index, const HeroProfile& hero);
    void ApplyEnemyStatusByIndex(int32_t index, const MonsterProfile& monster);
    void UpdateLastCollectedHero(int32_t index);
    void UpdateLastCollectedMonster(int32_t index);
    // Scrolls the content so that the target sits in the middle of the view, as far as the ends allow.
    static void SnapTo(engine::ScrollRect& scrollRect, engine::RectTransform& content, const engine::RectTransform* target);

    const std::vector<UnitCollectionItem*>& UnitItems() const { return m_unitItemIndexMapper; }
    const std::vector<EnemyCollectionItem*>& EnemyItems() const { return m_enemyItemIndexMapper; }
    int32_t LastCollectedUnit() const { return lastCollectedUnit; }
    int32_t LastCollectedEnemy() const { return lastCollectedEnemy; }
    bool IsOpen() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Draws the pictures of up to `count` more monster cards, in the cards' order.
    void ShowMonsterPictures(size_t count);
    void HideMonsterPictures();
    void BuildUnitCards();
    void BuildEnemyCards();
    void ShowPage(bool heroes);

    std::vector<UnitCollectionItem*> m_unitItemIndexMapper;
    std::vector<EnemyCollectionItem*> m_enemyItemIndexMapper;
    int32_t lastCollectedUnit = 0;
    int32_t lastCollectedEnemy = 0;
    size_t m_monsterPictures = 0;  // the first cards that show their pictures
};

}  // namespace game
