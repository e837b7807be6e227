#pragma once
// Draws the main scene's pictures while the title is shown, a few a frame, so that pressing
// Start builds the field from pictures already made instead of stalling on them: the
// background of the saved stage, then every hero, item and icon (the shops and the book show
// them all) and the saved stage's monster (the book draws the others when it opens). Pictures
// live in the scene renderer for the whole run, so nothing is drawn twice. It starts once the
// title's sounds are made (SoundPreparation), so a frame does one or the other.
#include "engine/core/Component.h"

namespace game {

class MainSceneWarmUp : public engine::Component {
public:
    // About 2 ms of drawing a frame; a background counts as a frame of its own.
    static constexpr int PICTURES_PER_FRAME = 8;

    bool Done() const { return done_; }

protected:
    void Update() override;

private:
    bool started_ = false;
    int next_ = 0;  // heroes first, then the saved stage's monster, items and icons
    bool backgroundDrawn_ = false;
    bool done_ = false;
};

}  // namespace game
