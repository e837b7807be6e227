#pragma once
// Brings heroes onto the field and merges them: a spawn timer adds a hero of
// the run's starting number whenever the field has room, two heroes of one
// number combine into the next number (by chance two higher, a Double Up), and
// the magnet picks a pair by itself. Every combine goes through CombineUnits.
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

struct HeroProfile;
class Unit;

class UnitGenerator : public engine::Component {
public:
    static constexpr const char* PAUSE_SPAWN_KEY = "PAUSE_SPAWN";
    static constexpr float SPAWN_JUMP_HEIGHT = 2.5f;
    static constexpr float SPAWN_JUMP_SECONDS = 0.5f;
    // A merge's stars burst from the new hero's chest.
    static constexpr engine::Vector3 MERGE_EFFECT_RISE{0, 0.5f, 0};
    // After each REBORN (up to three) the spawned hero is this many numbers higher.
    static constexpr int SPAWN_NUMBER_PER_REBORN = 4;

    static inline UnitGenerator* Instance = nullptr;

    // Set in the scene.
    engine::RectTransform* UnitGenerationArea = nullptr;
    engine::Image* ProgressImage = nullptr;
    engine::Prefab positionEffect;  // where a new hero lands, once the player has done a REBORN

    // A hero of this profile on the field (at the origin; the caller places it).
    Unit& CreateUnit(const HeroProfile& hero);
    void GenerateUnit();
    // Merges two heroes of one number into one of the next number at their midpoint.
    void CombineUnits(Unit& unit1, Unit& unit2);
    // Moves the first pickable pair of the lowest number together and combines it (see PairMover).
    void MagneticUnits();

    float RemainGenerateTime() const { return remainGenerateTime; }
    // Merges done since the scene started.
    int MergeCount() const { return mergeCount; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    void ShowPositionEffect(engine::Vector3 position);

    float remainGenerateTime = 0;  // counts up toward the next spawn
    int mergeCount = 0;
    float unitAreaLeft = 0, unitAreaTop = 0, unitAreaRight = 0, unitAreaBottom = 0;
};

}  // namespace game
