/*
 * Makes the template of a shop row: a function that fills an object with the row's widgets and
 * stores pointers to the changing ones in its ShopItem. Fixed measures split the row into picture,
 * text column and purchase button. The item's picture and texts start empty, and the lock and the
 * currency pictures start hidden, so a row shows nothing useful until those are filled in through
 * its ShopItem.
 */
#include "game/ui/ShopItemPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/theme/Theme.h"
#include "engine/theme/ThemeArt.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RepeatButton.h"
#include "game/art/ArtLibrary.h"
#include "game/economy/ShopItem.h"

namespace game {

namespace {

using engine::Theme;

constexpr float PADDING = 14;
constexpr float FRAME = 128;
// The text column begins at 14 + 128 + 16 = 158 and, by TEXT_RIGHT, stays 14 + 172 + 14 = 200
// clear of the right edge, which is the button with a gap on both sides.
constexpr float TEXT_LEFT = PADDING + FRAME + 16;
constexpr float TEXT_RIGHT = PADDING + ShopItemPrefab::BUTTON.x + 14;
constexpr float TITLE_HEIGHT = 40;
constexpr float LEVEL_WIDTH = 84;
constexpr float CURRENCY = 38;
// A dark row, so the yellow and red words of the descriptions read well.
constexpr engine::Color ROW_COLOUR = engine::Color::Hex(0x2E3566);
constexpr engine::Color FRAME_COLOUR = engine::Color::Hex(0x4A5390);
constexpr engine::Color LEVEL_COLOUR = engine::Color::Hex(0xFFC83D);
constexpr engine::Color DESCRIPTION_COLOUR = engine::Color::Hex(0xE4E8FF);
constexpr engine::Color PRICE_OUTLINE = engine::Color::Hex(0x1F4A2A);
// At 0.55 opacity the picture still shows darkly through the shade.
constexpr engine::Color LOCK_SHADE = engine::Color(0.12f, 0.1f, 0.2f, 0.55f);

engine::Image& Picture(engine::GameObject& parent, const char* name, const engine::Sprite& sprite) {
    auto& image = Theme::Element(parent, name).AddComponent<engine::Image>();
    image.sprite = sprite;
    image.preserveAspect = true;
    // Touches go through to whatever lies behind the picture, such as the purchase button.
    image.raycastTarget = false;
    return image;
}

// The row's text column, hung from the top edge between the picture and the button.
engine::Label& Column(engine::GameObject& row, const char* name, float top, float height, float rightInset) {
    engine::Label& label = Theme::Text(row, name, "", Theme::TextRole::Body);
    engine::RectTransform& rect = Theme::RectOf(label.gameObject());
    rect.SetAnchors({0, 1}, {1, 1}, {0, 1});
    // The label spans the row less both insets: with 158 and 200 it is 358 narrower than the row
    // and, starting at 158, ends 200 before the right edge.
    rect.sizeDelta = {-(TEXT_LEFT + rightInset), height};
    rect.anchoredPosition = {TEXT_LEFT, -top};
    label.alignment = engine::TextAnchor::MiddleLeft;
    return label;
}

void BuildPriceButton(engine::GameObject& row, ShopItem& item) {
    engine::RepeatButton& button =
        Theme::MakeRepeatButton(row, "PurchaseButton", "", Theme::ButtonStyle::Primary, ShopItemPrefab::BUTTON);
    Theme::RectOf(button.gameObject()).Place({1, 0.5f}, ShopItemPrefab::BUTTON, {-PADDING, 0});
    item.itemPurchaseButton = &button;

    engine::Label& price = Theme::CaptionOf(button);
    price.alignment = engine::TextAnchor::MiddleLeft;
    price.richText = true;
    price.minFontSize = 16;
    // The outline keeps the price readable on the green face in either colour.
    price.outlineWidth = 2;
    price.outlineColor = PRICE_OUTLINE;
    // The bottom inset clears the button's lip, so the price is centred on the raised face.
    Theme::RectOf(price.gameObject()).Stretch(10, engine::ThemeArt::BUTTON_LIP + 4, 8, 4);
    item.itemPrice = &price;

    // The currency's picture sits in the room the price text leaves before its first digit.
    const engine::Vector2 iconPosition{12, engine::ThemeArt::BUTTON_LIP / 2};
    // Half the lip upwards is the middle of the face. The three pictures share this one place and
    // start hidden, so no more than one should be switched on at a time.
    auto currency = [&](const char* name, Icon icon) {
        engine::Image& image = Picture(button.gameObject(), name, ArtLibrary::IconSprite(icon));
        Theme::RectOf(image.gameObject()).Place({0, 0.5f}, {CURRENCY, CURRENCY}, iconPosition);
        image.gameObject().SetActive(false);
        return &image.gameObject();
    };
    item.goldPriceImage = currency("GoldPrice", Icon::Coin);
    item.gemPriceImage = currency("GemPrice", Icon::Gem);
    item.adPriceImage = currency("AdPrice", Icon::Ad);
}

}  // namespace

engine::Prefab ShopItemPrefab::Make() {
    // The function captures nothing, so the template can be kept and used after Make returns. The
    // pointers it stores lead to children of the very root it was given.
    return engine::Prefab("ShopItem", [](engine::GameObject& root) {
        auto& rect = root.AddComponent<engine::RectTransform>();
        // Only the height is fixed; the width has to come from the list that holds the row.
        rect.sizeDelta = {0, HEIGHT};
        auto& face = root.AddComponent<engine::Image>();
        face.sprite = engine::ThemeArt::Rounded();
        face.type = engine::Image::Type::Sliced;
        face.sliceBorder = engine::ThemeArt::ROUNDED_BORDER;
        face.color = ROW_COLOUR;
        face.raycastTarget = false;
        auto& item = root.AddComponent<ShopItem>();

        engine::Image& frame = Theme::Box(root, "Frame", FRAME_COLOUR);
        frame.raycastTarget = false;
        Theme::RectOf(frame.gameObject()).Place({0, 0.5f}, {FRAME, FRAME}, {PADDING, 0});
        item.itemImage = &Picture(frame.gameObject(), "Picture", {});
        Theme::RectOf(item.itemImage->gameObject()).Stretch(8, 8, 8, 8);

        // Added after the picture and under the same frame, so it is drawn over the picture alone.
        // The lock is its child and comes and goes with it.
        engine::Image& shade = Theme::Box(frame.gameObject(), "Locked", LOCK_SHADE);
        shade.raycastTarget = false;
        Theme::RectOf(shade.gameObject()).Stretch();
        engine::Image& lock = Picture(shade.gameObject(), "Lock", ArtLibrary::IconSprite(Icon::Lock));
        Theme::RectOf(lock.gameObject()).Place({0.5f, 0.5f}, {64, 64});
        item.locked = &shade.gameObject();
        item.locked->SetActive(false);

        // Ends 200 + 84 = 284 before the right edge, so a level up to 84 wide fits on the same
        // line without touching the name.
        engine::Label& name = Column(root, "Name", PADDING, TITLE_HEIGHT, TEXT_RIGHT + LEVEL_WIDTH);
        name.bold = true;
        name.fontSize = 28;
        name.wrap = false;
        name.bestFit = true;
        name.minFontSize = 18;
        name.color = Theme::TEXT_LIGHT;
        item.itemName = &name;

        engine::Label& level = Column(root, "Level", PADDING, TITLE_HEIGHT, TEXT_RIGHT);
        level.alignment = engine::TextAnchor::MiddleRight;
        level.fontSize = 24;
        level.bold = true;
        level.wrap = false;
        level.color = LEVEL_COLOUR;
        item.itemLevel = &level;

        // 14 + 40 + 2 = 56, which leaves 176 - 56 - 14 = 106 for the description.
        const float descriptionTop = PADDING + TITLE_HEIGHT + 2;
        engine::Label& description =
            Column(root, "Description", descriptionTop, HEIGHT - descriptionTop - PADDING, TEXT_RIGHT);
        description.fontSize = 21;
        description.bestFit = true;
        description.minFontSize = 14;
        description.alignment = engine::TextAnchor::UpperLeft;
        description.color = DESCRIPTION_COLOUR;
        item.itemDescription = &description;

        BuildPriceButton(root, item);
    });
}

}  // namespace game
