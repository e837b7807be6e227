/*
 * Sets a sprite on an interface image and sizes the image's rectangle to its parent's.
 */
#include "game/ui/CollectionPicture.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void CollectionPicture::Show(engine::Image& picture, const engine::Sprite& sprite, engine::Vector2 size) {
    picture.sprite = sprite;
    auto* rect = picture.gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    float shrink = 1;  // the factor that makes the picture fill its frame, keeping its shape
    if (const engine::RectTransform* frame = rect->ParentRect(); frame && size.x > 0 && size.y > 0) {
        const engine::Vector2 room = frame->Size();
        // The smaller ratio wins, so neither side overflows: 100×50 in a 150×150 frame gives
        // min(1.5, 3) = 1.5, hence 150×75. Above 1 it enlarges.
        shrink = std::min(room.x / size.x, room.y / size.y);
    }
    rect->sizeDelta = {size.x * shrink, size.y * shrink};
}

}  // namespace game
