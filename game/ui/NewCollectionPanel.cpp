/*
 * Presents one hero in a panel with its stats and two lock switches, optionally with particle
 * effects. Opening fills the texts from the profile passed in, but the switches read and write the
 * profile stored in Game under the same number. The handlers find that profile through heroNumber,
 * which therefore has to change before the switches do.
 */
#include "game/ui/NewCollectionPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/art/ArtLibrary.h"
#include "game/core/Game.h"
#include "game/locale/LanguageManager.h"
#include "game/ui/CollectionPicture.h"
#include "game/ui/NumberFormat.h"
#include "game/ui/SoundManager.h"

namespace game {

void NewCollectionPanel::Awake() { Instance = this; }

void NewCollectionPanel::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

bool NewCollectionPanel::IsOpen() const { return m_newCollectionPanel && m_newCollectionPanel->activeSelf(); }

// Returns a reference into Game's own list, so a lock set through it is kept there. The number is
// used as an index unchecked and must be within the list.
HeroProfile& NewCollectionPanel::ShownHero() const {
    return Game::Instance->HeroProfiles[static_cast<size_t>(heroNumber)];
}

void NewCollectionPanel::OpenNewCollectionPanel(const HeroProfile& hero, const std::string& title, bool isParticle) {
    const engine::Sprite sprite = ArtLibrary::HeroSprite(hero.Number);
    engine::Vector2 size = CollectionPicture::PixelSize(sprite);
    // Width alone decides, and both sides grow by the same factor, so the proportions hold.
    if (size.x < SMALL_SPRITE_WIDTH) size = size * SMALL_SPRITE_ZOOM;
    if (m_unitImage) CollectionPicture::Show(*m_unitImage, sprite, size);

    m_title->SetText(title);
    m_unitName->SetText(LanguageManager::Instance->Get(hero.Name));
    m_unitDescription->SetText("\"" + LanguageManager::Instance->Get(hero.Description) + "\"");
    m_healthText->SetText(NumberFormat::N0(hero.Health));
    m_attackPowerText->SetText(NumberFormat::N0(hero.AttackPower));

    // The number first: a switch that changes writes back through its handler, to the hero shown.
    heroNumber = hero.Number;
    // Were the old number still in place, a handler run by this change would write the new state
    // to the hero shown before.
    AttackingLockToggle->SetIsOn(ShownHero().AttackingLock);
    CombineLockToggle->SetIsOn(ShownHero().CombineLock);
    m_newCollectionPanel->SetActive(true);
    if (isParticle) PlayParticles();
}

void NewCollectionPanel::CloseNewCollectionPanel() {
    SoundManager::Instance->PlayUIClickSound();
    m_newCollectionPanel->SetActive(false);
}

// The state is read from the switch itself, so the argument is not needed.
void NewCollectionPanel::OnAttackingLockToggle(bool /*value*/) { ShownHero().AttackingLock = AttackingLockToggle->isOn(); }

void NewCollectionPanel::OnCombineLockToggle(bool /*value*/) { ShownHero().CombineLock = CombineLockToggle->isOn(); }

void NewCollectionPanel::PlayParticles() {
    engine::Scene& scene = gameObject().scene();
    for (const engine::Prefab& effect : particles) {
        // The copies get no parent, so closing the panel does not switch them off; DestroyLater is
        // what removes them.
        engine::GameObject& copy = effect.Instantiate(scene, engine::Vector3::Zero(), nullptr);
        copy.transform().SetLocalScale({PARTICLE_SCALE, PARTICLE_SCALE, PARTICLE_SCALE});
        for (auto* system : copy.GetComponentsInChildren<engine::ParticleSystem>(true)) {
            // Set on each system found in the copy, because an effect may consist of several and
            // all need the same drawing order.
            system->sortingOrder = PARTICLE_SORTING_ORDER;
        }
        StartRoutine(DestroyLater(copy));
    }
}

// Waits without blocking the game, then destroys the copy. The routine keeps a reference across
// the wait, so nothing else should destroy the copy earlier.
engine::Routine NewCollectionPanel::DestroyLater(engine::GameObject& copy) {
    co_await engine::WaitForSeconds{PARTICLE_SECONDS};
    copy.Destroy();
}

}  // namespace game
