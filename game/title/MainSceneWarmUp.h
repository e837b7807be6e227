#pragma once
// Draws the main scene's pictures while the title is shown, a few a frame, so that pressing
// Start builds the field from pictures already made instead of stalling on them: the
// background of the saved stage, then every hero and every monster (the shops and the book
// show them all). Pictures live in the scene renderer for the whole run, so nothing is drawn
// twice; the title's first frame is shown before any of this starts.
#include "engine/core/Component.h"

namespace game {

class MainSceneWarmUp : public engine::Component {
public:
    // About 2 ms of drawing a frame; a background counts as a frame of its own.
    static constexpr int PICTURES_PER_FRAME = 16;

    bool Done() const { return done_; }

protected:
    void Update() override;

private:
    int frames_ = 0;
    int next_ = 0;  // heroes first, then monsters
    bool backgroundDrawn_ = false;
    bool done_ = false;
};

}  // namespace game
