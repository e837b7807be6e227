#pragma once
// The main scene's heads-up display: gold, gems and the field's population,
// and the damage numbers and messages that float up from world positions.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Label;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class OutlineNumber;

class GUIController : public engine::Component {
public:
    static constexpr float DAMAGE_RISE = 40;
    static constexpr float DAMAGE_RISE_SECONDS = 0.25f;
    // Spots tried for a damage number before it takes the last one, and the gap kept between numbers.
    static constexpr int DAMAGE_FAN_SLOTS = 12;
    static constexpr float DAMAGE_FAN_GAP = 6;
    static constexpr float MESSAGE_RISE = 20;
    static constexpr float MESSAGE_RISE_SECONDS = 1;
    // The population while the field is full (no hero spawns until one leaves), and otherwise.
    static constexpr engine::Color FULL_FIELD_COLOUR = engine::Color::Hex(0xFFB347);
    static constexpr engine::Color SUPPLY_COLOUR = engine::Color::Hex(0xFFFFFF);

    static inline GUIController* Instance = nullptr;

    engine::Label* goldText = nullptr;
    engine::Label* gemText = nullptr;
    engine::Label* supplyText = nullptr;
    // The layer that floating numbers and texts are placed under.
    engine::Transform* m_damageNumberBase = nullptr;
    // The interface canvas; its size turns viewport positions into canvas positions.
    engine::RectTransform* CanvasRect = nullptr;

    // Reads Game::Instance.
    void UpdateGameStatusText();
    // The three labels from the given values (what UpdateGameStatusText shows); the population turns
    // orange while the field is full.
    void ShowStatus(int64_t gold, int64_t gems, int unitCount, int maxUnitCount);

    void AddDamageText(int64_t damage, engine::Vector3 position, const std::string& color);
    void AddMovingUpText(const std::string& text, engine::Vector3 position, const std::string& color);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Vector2 FreeSpotFor(const OutlineNumber& number, engine::Vector2 wanted) const;
};

}  // namespace game
