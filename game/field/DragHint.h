#pragma once
// Shows a new player the first drag: until the first merge, a hand glides from
// one hero to an equal one whenever such a pair stands on the field and no hero
// is held. The first merge ends it for good ("DRAG_HINT_DONE" in the store); a
// game that has merged before (a hero above the spawned number was found)
// never shows it.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Unit;

class DragHint : public engine::Component {
public:
    static constexpr const char* DONE_KEY = "DRAG_HINT_DONE";
    static constexpr float GLIDE_SECONDS = 1.1f;
    static constexpr float REST_SECONDS = 0.5f;
    static constexpr int SORTING_ORDER = 4000;

    // Set in the scene.
    engine::SpriteRenderer* hand = nullptr;

    bool IsShowing() const;
    bool IsDone() const { return done; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Finish();
    // The first two unlocked heroes of one number, standing or attacking; false when there is none.
    bool FindPair(const Unit*& from, const Unit*& to) const;

    bool done = false;
    int mergesAtStart = 0;
    float clock = 0;
};

}  // namespace game
