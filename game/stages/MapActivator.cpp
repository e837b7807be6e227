/*
 * Compares the current stage with its own range on every fixed step, moves the background in or
 * out, and creates or releases its picture when that changes.
 */
#include "game/stages/MapActivator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/SceneRenderer.h"
#include "engine/render/Renderer.h"
#include "game/stages/EnemyGenerator.h"

namespace game {

void MapActivator::FixedUpdate() {
    const int32_t stage = EnemyGenerator::Instance->CurrentEnemyNumber + 1;
    const bool shown = stage >= MinStage && stage <= MaxStage;
    transform().SetPosition(shown ? engine::Vector3::Zero() : outSide);
    // The renderer's sprite is emptied before forgetPicture runs, so it no longer holds the
    // picture being forgotten. The flag limits this to the first hidden step after a showing.
    if (!shown && pictureDrawn_) {
        pictureDrawn_ = false;
        if (auto* picture = gameObject().GetComponent<engine::SpriteRenderer>()) picture->sprite = {};
        if (forgetPicture) forgetPicture();
    }
    if (shown) {
        if (!pictureDrawn_ && drawPicture) {
            pictureDrawn_ = true;
            if (auto* picture = gameObject().GetComponent<engine::SpriteRenderer>()) picture->sprite = drawPicture();
        }
        // Repeated on every step while shown, as all the backgrounds set the same pair of colours.
        if (engine::SceneRenderer* drawing = engine::SceneRenderer::Current()) {
            drawing->renderer().SetLetterboxColours(barTop, barBottom);
        }
    }
}

}  // namespace game
