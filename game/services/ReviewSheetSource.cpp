#include "game/services/ReviewSheetSource.h"

#include <string>
#include <string_view>

#include "engine/theme/ThemeArt.h"
#include "game/locale/LanguageManager.h"
#include "platform/StandInReviewPrompt.h"

namespace game {

namespace {

using engine::Theme;

}  // namespace

std::optional<StandInSheetView> ReviewSheetSource::Pending() {
    if (!prompt_.IsShowing()) return std::nullopt;
    StandInSheetView view;
    view.icon = engine::ThemeArt::Star();
    view.title = LanguageManager::Pick("게임 평가", "Rate the Game");
    view.message = LanguageManager::Pick("게임이 마음에 드셨나요? 스토어에 별점과 리뷰를 남겨 주세요.",
                                         "Enjoying the game? Leave a rating and a review in the store.");
    // The flow never tells whether the player rated, so both answers only close the sheet.
    platform::StandInReviewPrompt& prompt = prompt_;
    // Both answers hold a reference to the prompt, which must therefore outlive any sheet built
    // from this view.
    view.buttons.push_back({LanguageManager::Pick("나중에", "Not now"), Theme::ButtonStyle::Neutral,
                            [&prompt] { prompt.CloseReview(); }});
    view.buttons.push_back({LanguageManager::Pick("평가하기", "Rate"), Theme::ButtonStyle::Primary,
                            [&prompt] { prompt.CloseReview(); }});
    return view;
}

}  // namespace game
