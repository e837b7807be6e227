#pragma once
// A hero card of the collection book: the hero's picture, name, health and
// attack power once found; a black silhouette with "? ? ?" on its back side
// before. Pressing a found card opens the hero card panel. A locked hero's
// card wears the field's lock badges.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace game {

struct HeroProfile;

class UnitCollectionItem : public engine::Component {
public:
    static constexpr const char* UNKNOWN_TEXT = "? ? ?";

    // Set in the card template.
    engine::Image* m_unitImage = nullptr;
    engine::Label* m_healthText = nullptr;
    engine::Label* nameText = nullptr;
    engine::Label* m_attackPowerText = nullptr;
    engine::Button* m_button = nullptr;
    engine::GameObject* m_backSide = nullptr;
    // Shown while the hero's merges or attacks are locked, as on the field.
    engine::GameObject* m_combineLockBadge = nullptr;
    engine::GameObject* m_attackLockBadge = nullptr;

    void ApplyUnitStatus(const HeroProfile& hero);
    void OnUnitCardClick();

    int32_t UnitNumber() const { return m_unitNumber; }
    bool IsFound() const { return m_found; }

protected:
    // The locks change from the hero card while the book is open.
    void LateUpdate() override;

private:
    int32_t m_unitNumber = 0;
    bool m_found = false;
};

}  // namespace game
