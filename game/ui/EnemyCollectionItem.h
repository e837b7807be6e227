#pragma once
// A monster card of the collection book: the monster's picture, name and
// stage once its stage has been reached; a black silhouette with "? ? ?" on
// its back side before. Monster cards open nothing. The picture is there only
// while the book asks for it (ShowPicture), so a closed book holds none.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace game {

struct MonsterProfile;

class EnemyCollectionItem : public engine::Component {
public:
    // Sprites narrower than this are shown half as large again.
    static constexpr float SMALL_SPRITE_WIDTH = 24;
    static constexpr float SMALL_SPRITE_ZOOM = 1.5f;

    // Set in the card template.
    engine::Image* m_enemyImage = nullptr;
    engine::Label* m_healthText = nullptr;  // the stage line
    engine::Label* nameText = nullptr;
    engine::Button* m_button = nullptr;
    engine::GameObject* m_backSide = nullptr;

    void ApplyEnemyStatus(const MonsterProfile& monster);
    // Draws the monster's picture on the card (once: it stays until HidePicture).
    void ShowPicture();
    // Takes the picture off the card, which then draws none.
    void HidePicture();
    bool HasPicture() const { return m_pictureShown; }

    // The picture's size for a sprite of this many pixels.
    static engine::Vector2 PictureSize(engine::Vector2 spritePixels);
    // "1 Stage" for stage index 0, in either language.
    static std::string StageLine(int32_t number);

    int32_t EnemyNumber() const { return m_enemyNumber; }
    bool IsFound() const { return m_found; }

private:
    int32_t m_enemyNumber = 0;
    bool m_found = false;
    bool m_pictureShown = false;
};

}  // namespace game
