/*
 * Describes the collection's two card prefabs as functions that build a card on an empty root.
 * Both share the same parts: a rounded face, a framed picture with its back side, and a name line.
 * The unit card adds two stat lines, two lock badges and a button on the card itself; the enemy
 * card adds a stage line and a button that stays disabled. While building, each function stores
 * pointers to the parts in the card's item component, which works with them afterwards.
 */
#include "game/ui/CollectionCardPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/theme/Theme.h"
#include "engine/theme/ThemeArt.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/art/UnitMarkArt.h"
#include "game/field/SpriteFactory.h"
#include "game/ui/CollectionArt.h"
#include "game/ui/EnemyCollectionItem.h"
#include "game/ui/UnitCollectionItem.h"

namespace game {

namespace {

using engine::Theme;

constexpr engine::Vector2 FRAME{168, 140};
// The tops are measured downwards from the card's upper edge and depend on one another: the frame
// ends at -150, the name runs from -156 to -190, and the lines start at -192 and -224. Changing
// one height means moving everything below it.
constexpr float FRAME_TOP = -10;
constexpr float NAME_TOP = -156;
constexpr float FIRST_LINE_TOP = -192;
constexpr float LINE_HEIGHT = 32;
constexpr float ICON = 28;
constexpr engine::Color FRAME_COLOUR = engine::Color::Hex(0xE4ECFF);
constexpr engine::Color BACK_COLOUR = engine::Color::Hex(0x7C86B2);
constexpr engine::Color QUESTION_COLOUR = engine::Color::Hex(0x97A1CB);
constexpr engine::Color STAGE_COLOUR = engine::Color::Hex(0xC07A1E);

// A child hung from the card's top edge, centred across, `top` below the edge.
engine::RectTransform& HangFromTop(engine::GameObject& object, engine::Vector2 size, float top, float x = 0) {
    engine::RectTransform& rect = Theme::RectOf(object);
    rect.SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    rect.sizeDelta = size;
    rect.anchoredPosition = {x, top};
    return rect;
}

// The card's background. The sprite is sliced, so its rounded corners keep their shape at any card
// size; the image is returned for a button that needs it as its target graphic.
engine::Image& Face(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto& face = root.AddComponent<engine::Image>();
    face.sprite = engine::ThemeArt::Rounded();
    face.type = engine::Image::Type::Sliced;
    face.sliceBorder = engine::ThemeArt::ROUNDED_BORDER;
    face.color = Theme::ROW;
    return face;
}

// The parts of a picture frame that the card builders need. It only refers to objects owned by the
// card, so the pointers taken from it stay good after the struct itself is gone.
struct Frame {
    engine::Image& picture;
    engine::GameObject& backSide;
    engine::GameObject& box;
};

// A lock badge in a top corner of the picture's frame, as the field shows it over the hero.
engine::GameObject& Badge(engine::GameObject& frame, const char* name, const char* key,
                          engine::PixelCanvas (*draw)(), engine::Vector2 corner) {
    auto& badge = Theme::Element(frame, name).AddComponent<engine::Image>();
    badge.sprite = SpriteFactory::Get(key, draw, {0.5f, 0.5f}, engine::Sprite::DEFAULT_PIXELS_PER_UNIT);
    badge.raycastTarget = false;
    constexpr float SIZE = UnitMarkArt::BADGE_SIZE;
    // Moves the badge from the corner towards the middle by half its size plus a margin of 4: to
    // the right and down for the corner {0, 1}, to the left and down for {1, 1}.
    const engine::Vector2 inward{corner.x < 0.5f ? SIZE / 2 + 4 : -SIZE / 2 - 4, corner.y > 0.5f ? -SIZE / 2 - 4 : SIZE / 2 + 4};
    Theme::RectOf(badge.gameObject()).Place(corner, {SIZE, SIZE}, inward);
    // Badges start hidden; the card's item gets a pointer to each to switch it on.
    badge.gameObject().SetActive(false);
    return badge.gameObject();
}

// The picture's frame with the back side behind the picture: a silhouette stands out against it.
Frame PictureFrame(engine::GameObject& card) {
    engine::Image& frame = Theme::Box(card, "Frame", FRAME_COLOUR);
    // None of the pictures in the frame take presses, so a press on them reaches the button of the
    // card.
    frame.raycastTarget = false;
    HangFromTop(frame.gameObject(), FRAME, FRAME_TOP);

    // Created before the picture, because later siblings are drawn over earlier ones.
    engine::Image& back = Theme::Box(frame.gameObject(), "BackSide", BACK_COLOUR);
    back.raycastTarget = false;
    Theme::RectOf(back.gameObject()).Stretch();
    auto& question = Theme::Element(back.gameObject(), "Question").AddComponent<engine::Image>();
    question.sprite = CollectionArt::Question();
    question.color = QUESTION_COLOUR;
    question.raycastTarget = false;
    question.preserveAspect = true;
    Theme::RectOf(question.gameObject()).Place({0.9f, 0.88f}, {22, 33});

    // CollectionPicture scales the picture to fill this frame.
    auto& picture = Theme::Element(frame.gameObject(), "Picture").AddComponent<engine::Image>();
    picture.raycastTarget = false;
    Theme::RectOf(picture.gameObject()).Place({0.5f, 0.5f}, {0, 0});
    return {picture, back.gameObject(), frame.gameObject()};
}

engine::Label& NameLine(engine::GameObject& card) {
    // The card shows the unknown text until its item is filled in.
    engine::Label& name = Theme::Text(card, "Name", UnitCollectionItem::UNKNOWN_TEXT, Theme::TextRole::Body);
    name.fontSize = 26;
    name.bold = true;
    name.wrap = false;
    // A long name stays on one line and shrinks from 26 to no less than 16, so it cannot run into
    // the lines below.
    name.bestFit = true;
    name.minFontSize = 16;
    HangFromTop(name.gameObject(), {FRAME.x, 34}, NAME_TOP);
    return name;
}

// An icon and a number, one line of the card.
engine::Label& StatLine(engine::GameObject& card, const char* name, const engine::Sprite& icon, int line) {
    const float top = FIRST_LINE_TOP - LINE_HEIGHT * float(line);
    auto& image = Theme::Element(card, std::string(name) + "Icon").AddComponent<engine::Image>();
    image.sprite = icon;
    image.raycastTarget = false;
    image.preserveAspect = true;
    // The offset is that of the icon's centre: -84 + 14 + 6 = -64, so the icon spans -78 to -50
    // and starts 6 inside the frame's left edge.
    HangFromTop(image.gameObject(), {ICON, ICON}, top - 2, -FRAME.x / 2 + ICON / 2 + 6);

    engine::Label& value = Theme::Text(card, name, UnitCollectionItem::UNKNOWN_TEXT, Theme::TextRole::Body);
    value.fontSize = 24;
    value.wrap = false;
    value.bestFit = true;
    value.minFontSize = 14;
    value.alignment = engine::TextAnchor::MiddleLeft;
    const float left = ICON + 16;
    // The icon's room is 44, so the text is 124 wide and shifted by 22. It spans -40 to 84: 10 to
    // the right of the icon, and flush with the frame's right edge.
    HangFromTop(value.gameObject(), {FRAME.x - left, LINE_HEIGHT}, top, left / 2);
    return value;
}

}  // namespace

// The whole card is one button whose press goes to the item's OnUnitCardClick.
engine::Prefab CollectionCardPrefabs::UnitCard() {
    return engine::Prefab("UnitCollectionItem", [](engine::GameObject& root) {
        engine::Image& face = Face(root);
        auto& button = root.AddComponent<engine::Button>();
        // The button's states show on the card's face, which lies on the same object.
        button.targetGraphic = &face;
        auto& item = root.AddComponent<UnitCollectionItem>();
        const Frame frame = PictureFrame(root);
        item.m_unitImage = &frame.picture;
        item.m_backSide = &frame.backSide;
        item.nameText = &NameLine(root);
        item.m_healthText = &StatLine(root, "Health", CollectionArt::Heart(), 0);
        item.m_attackPowerText = &StatLine(root, "AttackPower", CollectionArt::Sword(), 1);
        item.m_button = &button;
        // The two badges take opposite top corners, so both can show at once without overlapping.
        item.m_combineLockBadge =
            &Badge(frame.box, "CombineLock", "unit-combine-lock", &UnitMarkArt::CombineLockBadge, {0, 1});
        item.m_attackLockBadge =
            &Badge(frame.box, "AttackLock", "unit-attack-lock", &UnitMarkArt::AttackLockBadge, {1, 1});
        // The listener refers to the item by reference, which holds because button and item sit on
        // the same root.
        button.onClick.AddListener([&item] { item.OnUnitCardClick(); });
    });
}

engine::Prefab CollectionCardPrefabs::EnemyCard() {
    return engine::Prefab("EnemyCollectionItem", [](engine::GameObject& root) {
        // The face is not kept here, since this card's button does not use it as a target graphic.
        Face(root);
        auto& item = root.AddComponent<EnemyCollectionItem>();
        const Frame frame = PictureFrame(root);
        item.m_enemyImage = &frame.picture;
        item.m_backSide = &frame.backSide;
        item.nameText = &NameLine(root);
        engine::Label& stage = Theme::Text(root, "Stage", UnitCollectionItem::UNKNOWN_TEXT, Theme::TextRole::Body);
        stage.fontSize = 24;
        stage.bold = true;
        stage.color = STAGE_COLOUR;
        stage.wrap = false;
        HangFromTop(stage.gameObject(), {FRAME.x, LINE_HEIGHT}, FIRST_LINE_TOP);
        // On this card the health field holds the stage label: there is a single line under the
        // name and no icon.
        item.m_healthText = &stage;
        // Monster cards open nothing: the button never takes a press. It sits on a clear layer
        // over the card, so its greyed look does not grey the card.
        engine::GameObject& cover = Theme::Element(root, "Button");
        Theme::RectOf(cover).Stretch();
        cover.AddComponent<engine::Image>().color = engine::Color::Clear();
        auto& button = cover.AddComponent<engine::Button>();
        button.interactable = false;
        // The item is given the disabled button too, so the field is set on both kinds of card.
        item.m_button = &button;
    });
}

}  // namespace game
