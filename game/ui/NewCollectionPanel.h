#pragma once
// The hero card panel: a hero's picture, name, description, health and
// attack power, with the two switches that hold for every hero of its number
// (do not attack, never combine). It announces a newly found hero with
// celebration effects, and the collection book opens it for a found hero.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
class Image;
class Label;
class Toggle;
}  // namespace engine

namespace game {

struct HeroProfile;

class NewCollectionPanel : public engine::Component {
public:
    static constexpr float SMALL_SPRITE_WIDTH = 32;
    static constexpr float SMALL_SPRITE_ZOOM = 2;
    static constexpr float PARTICLE_SCALE = 4;
    static constexpr int PARTICLE_SORTING_ORDER = 10;
    static constexpr float PARTICLE_SECONDS = 5;

    static inline NewCollectionPanel* Instance = nullptr;

    // Set in the scene.
    engine::GameObject* m_newCollectionPanel = nullptr;
    engine::Image* m_unitImage = nullptr;
    engine::Label* m_title = nullptr;
    engine::Label* m_unitName = nullptr;
    engine::Label* m_unitDescription = nullptr;
    engine::Label* m_healthText = nullptr;
    engine::Label* m_attackPowerText = nullptr;
    engine::Toggle* AttackingLockToggle = nullptr;
    engine::Toggle* CombineLockToggle = nullptr;
    // Copied for an announcement and removed five seconds later: the effects must not remove themselves.
    std::vector<engine::Prefab> particles;

    // isParticle: the celebration effects play in front of the panel.
    void OpenNewCollectionPanel(const HeroProfile& hero, const std::string& title, bool isParticle);
    void CloseNewCollectionPanel();
    void OnAttackingLockToggle(bool value);
    void OnCombineLockToggle(bool value);

    int32_t HeroNumber() const { return heroNumber; }
    bool IsOpen() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayParticles();
    engine::Routine DestroyLater(engine::GameObject& copy);
    HeroProfile& ShownHero() const;

    int32_t heroNumber = 0;
};

}  // namespace game
