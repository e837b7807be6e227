/*
 * Writes the status counters and launches floating texts from the pools. Damage numbers and
 * messages share one parent layer, but only numbers are moved apart, by FreeSpotFor, before they
 * rise. Both need the pool manager and are dropped when there is none. Floating labels find the
 * canvas through Instance, which is set in Awake.
 */
#include "game/ui/GUIController.h"

#include <algorithm>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Game.h"
#include "game/economy/Improvement.h"
#include "game/field/ComponentPoolManager.h"
#include "game/field/Utility.h"
#include "game/ui/NumberFormat.h"
#include "game/ui/OutlineNumber.h"
#include "game/ui/OutlineText.h"

namespace game {

void GUIController::Awake() { Instance = this; }

void GUIController::OnDestroy() {
    // A newer controller may already have taken over Instance, and destroying the older one must
    // not clear it.
    if (Instance == this) Instance = nullptr;
}

void GUIController::UpdateGameStatusText() {
    const Game* game = Game::Instance;
    if (!game) return;
    ShowStatus(game->Gold(), game->Gem(), game->CurrentUnitCount(), game->TotalImprovement->maxUnitCount);
}

void GUIController::ShowStatus(int64_t gold, int64_t gems, int unitCount, int maxUnitCount) {
    if (goldText) goldText->SetText(NumberFormat::N0(gold));
    if (gemText) gemText->SetText(NumberFormat::N0(gems));
    if (supplyText) {
        supplyText->SetText(std::to_string(unitCount) + "/" + std::to_string(maxUnitCount));
        // A count above the maximum is coloured as full too, not just an exact match.
        supplyText->color = unitCount >= maxUnitCount ? FULL_FIELD_COLOUR : SUPPLY_COLOUR;
    }
}

void GUIController::AddDamageText(int64_t damage, engine::Vector3 position, const std::string& color) {
    if (!ComponentPoolManager::Instance) return;
    OutlineNumber& number = ComponentPoolManager::Instance->OutlineNumberPool.Get(engine::Vector3::Zero(),
                                                                                  m_damageNumberBase);
    // The text comes before the placing, since FreeSpotFor measures the number by its length.
    number.SetText(NumberFormat::N0(damage), color);
    // With no canvas or rectangle there is nothing to place against; StartFadeFrom makes the same
    // checks and returns the number to its pool.
    if (!CanvasRect || !number.rectTransform) {
        number.StartFadeFrom(position, DAMAGE_RISE, DAMAGE_RISE_SECONDS);
        return;
    }
    const engine::Vector2 wanted = Utility::WorldToCanvasPosition(engine::Camera::Main(), position, *CanvasRect);
    number.StartRiseAt(FreeSpotFor(number, wanted), DAMAGE_RISE, DAMAGE_RISE_SECONDS);
}

// Numbers dealt in quick succession rise from one place; each new one takes the first spot above it,
// row after row, where it touches none still in flight, so two never merge into one misread number.
// A number placed higher than an older one moves away from it: the rise eases out, so the newer one
// climbs faster.
engine::Vector2 GUIController::FreeSpotFor(const OutlineNumber& number, engine::Vector2 wanted) const {
    std::vector<engine::Rect> taken;
    for (engine::Transform* child : m_damageNumberBase->children()) {
        const auto* other = child->gameObject().GetComponent<OutlineNumber>();
        // The new number is left out, or its own box could block the spot it wants. Inactive
        // children are not on screen and take no room.
        if (other && other != &number && child->gameObject().activeSelf()) taken.push_back(other->CanvasBox());
    }
    // CanvasBox reads the anchored position, so the number has to be moved before it is measured.
    number.rectTransform->anchoredPosition = wanted;
    const engine::Rect box = number.CanvasBox();
    const auto overlaps = [&taken](const engine::Rect& a) {
        return std::any_of(taken.begin(), taken.end(), [&a](const engine::Rect& b) {
            // The comparisons are strict: boxes that merely share an edge do not overlap.
            return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
        });
    };
    engine::Vector2 spot = wanted;
    for (int slot = 0; slot < DAMAGE_FAN_SLOTS; ++slot) {
        // Slot 0 is the wanted point itself. At font size 34 the box is 37.4 high, so with the gap
        // of 6 slot 1 lies 43.4 higher and slot 11, the last, 477.4 higher.
        spot = wanted + engine::Vector2{0, static_cast<float>(slot) * (box.height + DAMAGE_FAN_GAP)};
        engine::Rect moved = box;
        moved.y += spot.y - wanted.y;
        // If every slot is taken the loop runs out and the last spot is used, overlap or not.
        if (!overlaps(moved)) break;
    }
    return spot;
}

// Messages start exactly at their world position's canvas point, with no search for a free spot.
void GUIController::AddMovingUpText(const std::string& text, engine::Vector3 position, const std::string& color) {
    if (!ComponentPoolManager::Instance) return;
    OutlineText& message = ComponentPoolManager::Instance->OutlineTextPool.Get(engine::Vector3::Zero(),
                                                                               m_damageNumberBase);
    message.SetText(text, color);
    message.StartFadeFrom(position, MESSAGE_RISE, MESSAGE_RISE_SECONDS);
}

}  // namespace game
