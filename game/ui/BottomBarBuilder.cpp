/*
 * Builds a strip along the canvas's bottom edge and fills its slots with buttons that carry an
 * icon and a two-language caption. Build comes first, and the object it returns is the bar that
 * AddButton and AddFieldActions take. AddFieldActions places its three buttons through AddButton
 * and then attaches what each press does.
 */
#include "game/ui/BottomBarBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/theme/Theme.h"
#include "engine/theme/ThemeArt.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Game.h"
#include "game/locale/LocaleTextManual.h"
#include "game/ui/BottomBarArt.h"
#include "game/ui/CollectionArt.h"
#include "game/ui/CollectionWindow.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {

using engine::Theme;

constexpr float ICON = 64;
constexpr float CAPTION_HEIGHT = 34;

}  // namespace

engine::GameObject& BottomBarBuilder::Build(engine::GameObject& canvas) {
    engine::Scene::ConstructionScope scope(canvas.scene());
    engine::Image& bar = Theme::Panel(canvas, "BottomBar", true);
    engine::RectTransform& rect = Theme::RectOf(bar.gameObject());
    rect.SetAnchors({0, 0}, {1, 0}, {0.5f, 0});
    // The anchors span the canvas's width, so -8 leaves 4 free at each side. The strip is 146 high
    // and raised by 4, which puts its top edge exactly at HEIGHT, 150.
    rect.sizeDelta = {-8, HEIGHT - 4};
    rect.anchoredPosition = {0, 4};
    return bar.gameObject();
}

engine::Button& BottomBarBuilder::AddButton(engine::GameObject& bar, int slot, const std::string& name,
                                            const engine::Sprite& icon, const std::string& ko, const std::string& en) {
    engine::Scene::ConstructionScope scope(bar.scene());
    engine::Button& button = Theme::MakeButton(bar, name, "", Theme::ButtonStyle::Secondary, {BUTTON_WIDTH, BUTTON_HEIGHT});
    const float slotWidth = 1.0f / SLOT_COUNT;
    engine::RectTransform& rect = Theme::RectOf(button.gameObject());
    // The button is centred in its share of the bar: slot 4 of 7 lies at 4.5 / 7, about 0.64 of
    // the width. Slots run from 0 to SLOT_COUNT - 1; a higher one would land beyond the right
    // edge.
    const engine::Vector2 middle{slotWidth * (float(slot) + 0.5f), 0.5f};
    rect.SetAnchors(middle, middle, {0.5f, 0.5f});

    auto& image = Theme::Element(button.gameObject(), "Icon").AddComponent<engine::Image>();
    image.sprite = icon;
    image.preserveAspect = true;
    // The icon covers part of the button and must not take the press from it.
    image.raycastTarget = false;
    Theme::RectOf(image.gameObject()).Place({0.5f, 1}, {ICON, ICON}, {0, -12});

    engine::Label& caption = Theme::CaptionOf(button);
    caption.fontSize = Theme::SMALL_SIZE;
    caption.minFontSize = 16;
    // The button was made with an empty caption; its words in both languages are handed over here.
    caption.gameObject().AddComponent<LocaleTextManual>(ko, en);
    engine::RectTransform& captionRect = Theme::RectOf(caption.gameObject());
    captionRect.SetAnchors({0, 0}, {1, 0}, {0.5f, 0});
    captionRect.sizeDelta = {-6, CAPTION_HEIGHT};
    // The caption stands 8 above the button's lip, so the lip stays clear of text.
    captionRect.anchoredPosition = {0, engine::ThemeArt::BUTTON_LIP + 8};
    return button;
}

void BottomBarBuilder::AddFieldActions(engine::GameObject& bar, Game& game, CollectionWindow& book) {
    engine::Button& open = AddButton(bar, BOOK_SLOT, "CollectionButton", CollectionArt::Book(), "도감", "Book");
    // The listeners hold book and game by reference, so both must outlive these buttons.
    open.onClick.AddListener([&book] { book.OpenCollectionWindow(); });
    engine::Button& reorder = AddButton(bar, REORDER_SLOT, "ReorderButton", BottomBarArt::Grid(), "정렬", "Reorder");
    reorder.onClick.AddListener([&game] {
        // The sound manager is looked up at the press, not while building, so it need not exist
        // before then.
        SoundManager::Instance->PlayUIClickSound();
        game.Reorder();
    });
    engine::Button& batch = AddButton(bar, BATCH_COMBINE_SLOT, "BatchCombineButton", BottomBarArt::Merge(), "일괄 합성", "Merge All");
    batch.onClick.AddListener([&game] {
        SoundManager::Instance->PlayUIClickSound();
        game.BatchCombine();
    });
}

}  // namespace game
