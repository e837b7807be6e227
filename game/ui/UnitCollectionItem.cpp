/*
 * Fills one hero's card and keeps its lock badges current. ApplyUnitStatus has to come first: it
 * stores the hero's number and found state, which LateUpdate and the click handler then use to
 * look the hero up in the game's profiles. The locks are read anew in each LateUpdate, but the
 * found state is not, so a hero found later needs another ApplyUnitStatus.
 */
#include "game/ui/UnitCollectionItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/art/ArtLibrary.h"
#include "game/core/Game.h"
#include "game/locale/LanguageManager.h"
#include "game/ui/CollectionPicture.h"
#include "game/ui/NewCollectionPanel.h"
#include "game/ui/NumberFormat.h"
#include "game/ui/SoundManager.h"

namespace game {

void UnitCollectionItem::ApplyUnitStatus(const HeroProfile& hero) {
    m_unitNumber = hero.Number;
    // Found comes from the game's own profile at index Number, not from the hero passed in, while
    // the name and figures below come from the argument.
    m_found = Game::Instance->HeroProfiles[static_cast<size_t>(hero.Number)].Found;
    const engine::Sprite sprite = ArtLibrary::HeroSprite(hero.Number);
    if (m_unitImage) CollectionPicture::Show(*m_unitImage, sprite, CollectionPicture::PixelSize(sprite));

    if (m_found) {
        // The three labels are required; the picture, back side, button and badges may be null.
        m_healthText->SetText(NumberFormat::N0(hero.Health));
        m_attackPowerText->SetText(NumberFormat::N0(hero.AttackPower));
        nameText->SetText(LanguageManager::Instance->Get(hero.Name));
    } else {
        m_healthText->SetText(UNKNOWN_TEXT);
        m_attackPowerText->SetText(UNKNOWN_TEXT);
        nameText->SetText(UNKNOWN_TEXT);
    }
    if (m_unitImage) m_unitImage->color = m_found ? engine::Color::White() : engine::Color::Black();
    if (m_backSide) m_backSide->SetActive(!m_found);
    if (m_button) m_button->interactable = m_found;
}

void UnitCollectionItem::LateUpdate() {
    const Game* game = Game::Instance;
    // A negative number turns into a huge size_t in the cast, so this one comparison rejects it as
    // well.
    if (!game || static_cast<size_t>(m_unitNumber) >= game->HeroProfiles.size()) return;
    const HeroProfile& hero = game->HeroProfiles[static_cast<size_t>(m_unitNumber)];
    if (m_combineLockBadge) m_combineLockBadge->SetActive(m_found && hero.CombineLock);
    if (m_attackLockBadge) m_attackLockBadge->SetActive(m_found && hero.AttackingLock);
}

void UnitCollectionItem::OnUnitCardClick() {
    // Checked here too, so a call that does not come through the button cannot open an unknown
    // hero.
    if (!m_found) return;
    SoundManager::Instance->PlayUIClickSound();
    NewCollectionPanel::Instance->OpenNewCollectionPanel(
        Game::Instance->HeroProfiles[static_cast<size_t>(m_unitNumber)],
        LanguageManager::Instance->ChoiceKoEn("용사 컬렉션", "Hero Collection"), false);
}

}  // namespace game
