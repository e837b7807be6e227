/*
 * Fills a monster card from a profile and puts the monster's sprite on or takes it off.
 * ApplyEnemyStatus has to come first, because it stores the number ShowPicture uses to fetch the
 * sprite. Texts and tint follow the found flag read from Game, while the picture follows a
 * separate shown flag.
 */
#include "game/ui/EnemyCollectionItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/art/ArtLibrary.h"
#include "game/core/Game.h"
#include "game/locale/LanguageManager.h"
#include "game/ui/CollectionPicture.h"
#include "game/ui/UnitCollectionItem.h"

namespace game {

// A 16 by 20 sprite is narrower than 24 and becomes 24 by 30; one exactly 24 wide keeps its size.
engine::Vector2 EnemyCollectionItem::PictureSize(engine::Vector2 spritePixels) {
    // The width alone decides: narrow sprites are small ones.
    const float zoom = spritePixels.x < SMALL_SPRITE_WIDTH ? SMALL_SPRITE_ZOOM : 1.0f;
    return spritePixels * zoom;
}

std::string EnemyCollectionItem::StageLine(int32_t number) { return std::to_string(number + 1) + " Stage"; }

void EnemyCollectionItem::ApplyEnemyStatus(const MonsterProfile& monster) {
    m_enemyNumber = monster.Number;
    m_found = Game::Instance->MonsterProfiles[static_cast<size_t>(monster.Number)].Found;
    // Refilling a card must not reveal an image that ShowPicture has not filled, so the shown flag
    // decides here.
    if (m_enemyImage) m_enemyImage->SetEnabled(m_pictureShown);
    if (m_found) {
        m_healthText->SetText(StageLine(monster.Number));
        nameText->SetText(LanguageManager::Instance->Get(monster.Name));
    } else {
        m_healthText->SetText(UnitCollectionItem::UNKNOWN_TEXT);
        nameText->SetText(UnitCollectionItem::UNKNOWN_TEXT);
    }
    if (m_enemyImage) m_enemyImage->color = m_found ? engine::Color::White() : engine::Color::Black();
    if (m_backSide) m_backSide->SetActive(!m_found);
    if (m_button) m_button->interactable = false;
}

void EnemyCollectionItem::ShowPicture() {
    if (m_pictureShown || !m_enemyImage) return;
    m_pictureShown = true;
    const engine::Sprite sprite = ArtLibrary::MonsterSprite(m_enemyNumber);
    CollectionPicture::Show(*m_enemyImage, sprite, PictureSize(CollectionPicture::PixelSize(sprite)));
    m_enemyImage->SetEnabled(true);
}

void EnemyCollectionItem::HidePicture() {
    // ShowPicture sets the flag only when there is an image, so the lines below use the pointer
    // without testing it.
    if (!m_pictureShown) return;
    m_pictureShown = false;
    m_enemyImage->sprite = {};
    m_enemyImage->SetEnabled(false);
}

}  // namespace game
