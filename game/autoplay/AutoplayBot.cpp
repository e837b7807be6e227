#include "game/autoplay/AutoplayBot.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/autoplay/FieldPairs.h"
#include "game/autoplay/PurchasePlanner.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/core/Game.h"
#include "game/field/Unit.h"
#include "game/field/UnitPrefab.h"
#include "game/scenes/MainScene.h"
#include "game/services/StandInSheetHost.h"
#include "game/services/StandInSheetView.h"
#include "game/stages/EnemyGenerator.h"
#include "game/title/TitleScene.h"
#include "game/title/TitleSceneManager.h"
#include "game/ui/ConfirmationDialog.h"
#include "game/ui/NewCollectionPanel.h"

namespace game {
namespace {

// Where a player presses a hero: the middle of its hit area, half a unit above its feet.
constexpr float GRIP_HEIGHT = 0.5f;
// A dragged hero drops onto the one its body lands on: the finger on the middle of the target's hit
// area puts the dragged hero's body there.
constexpr float DROP_AIM_HEIGHT = UnitPrefab::HIT_HEIGHT * 0.5f;

engine::Vector2 ScreenOf(const Unit& unit, float height) {
    return engine::Camera::MainView().WorldToScreen(unit.transform().position() + engine::Vector3{0, height, 0});
}

engine::Button* ButtonNamed(engine::GameObject* root, const std::string& name) {
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
        if (button->gameObject().name() == name) return button;
    }
    return nullptr;
}

bool StillThere(const Unit& unit, int32_t number) {
    return Game::Instance && Game::Instance->IsOnField(unit) && unit.Number == number;
}

// An ad asked for shows within this long, or not at all.
constexpr double AD_SHEET_WAIT_SECONDS = 5;
// A pair whose merge failed is tried again after this long.
constexpr double FAILED_MERGE_PAUSE_SECONDS = 10;
// Frames the finger rests at the end of a scroll before letting go, so that the list does not fling on.
constexpr int SCROLL_SETTLE_FRAMES = 20;

}  // namespace

AutoplayBot::AutoplayBot(engine::Engine& engine, AutoplayProfile profile, bool showPointer)
    : engine_(engine), profile_(std::move(profile)), showPointer_(showPointer) {}

void AutoplayBot::OnFrameStart() {
    const double now = engine::Time::TimeSinceStart();
    if (engine_.activeSceneName() == MainScene::NAME && Game::Instance && ShopManager::Instance) {
        recorder_.Observe(*Game::Instance, now, PurchasePlanner::Next(*Game::Instance, *ShopManager::Instance));
    }
    if (hand_.Busy()) {
        hand_.Advance();
    } else if (now >= nextLook_ && !Act()) {
        nextLook_ = now + profile_.lookSeconds;
    }
    if (showPointer_) cursor_.Show(engine_.scene(), hand_.Position(), hand_.Pressed());
}

void AutoplayBot::OnObjectDestroyed(engine::GameObject& object) { cursor_.Forget(&object); }

void AutoplayBot::OnSceneUnload() { cursor_.Forget(nullptr); }

bool AutoplayBot::Act() {
    if (AnswerServiceSheet()) return true;
    const std::string& scene = engine_.activeSceneName();
    if (scene == TitleScene::NAME) return ActOnTitle();
    if (scene == MainScene::NAME && Game::Instance) return ActOnMainScene();
    return false;
}

bool AutoplayBot::Press(engine::Button* button) {
    if (!button || !button->interactable || !button->isActiveAndEnabled()) return false;
    const auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return false;
    hand_.Tap(rect->ScreenRect().Center());
    return true;
}

bool AutoplayBot::ActOnTitle() {
    TitleSceneManager* title = TitleSceneManager::Instance;
    if (!title) return false;
    // The first start shows the help first; it is read and closed like any panel.
    if (title->HelpPanel && title->HelpPanel->activeInHierarchy()) return Press(ButtonNamed(title->HelpPanel, "Close"));
    return AnswerDialog() || Press(title->StartButton);
}

bool AutoplayBot::ActOnMainScene() {
    if (AnswerDialog() || CloseNewHeroPanel()) return true;
    return Reborn() || Merge() || Shop();
}

bool AutoplayBot::Reborn() {
    Game& game = *Game::Instance;
    // The last monster never dies: a player who stands before it takes the REBORN.
    if (game.rebornUI && game.rebornUI->activeInHierarchy()) {
        if (!Press(ButtonNamed(game.rebornUI, "Reborn"))) return false;
        rebornAsked_ = true;
        return true;
    }
    EnemyGenerator* enemies = EnemyGenerator::Instance;
    if (!enemies || !enemies->rebornButton || !enemies->rebornButton->activeInHierarchy()) return false;
    return Press(enemies->rebornButton->GetComponent<engine::Button>());
}

bool AutoplayBot::AnswerServiceSheet() {
    StandInSheetHost* sheets = StandInSheetHost::Instance;
    if (!sheets || !sheets->IsShowing() || sheets->Buttons().empty() || !sheets->Shown()) {
        // No ad was ready (the game said so in a toast): the next sheet is not that ad.
        if (watchingAd_ && engine::Time::TimeSinceStart() - adAskedAt_ > AD_SHEET_WAIT_SECONDS) watchingAd_ = false;
        return false;
    }
    const std::vector<StandInSheetButton>& answers = sheets->Shown()->buttons;
    // An ad the bot asked for is watched to its end: it waits while the sheet offers only to skip,
    // and closes it once the reward is earned (the sheet's one main button).
    if (watchingAd_) {
        for (std::size_t i = 0; i < answers.size() && i < sheets->Buttons().size(); ++i) {
            if (answers[i].style != engine::Theme::ButtonStyle::Primary) continue;
            watchingAd_ = false;
            return Press(sheets->Buttons()[i]);
        }
        return true;
    }
    // The first answer is the one that asks nothing more of the player ("Not now", "Cancel", "Skip").
    return Press(sheets->Buttons().front());
}

bool AutoplayBot::AnswerDialog() {
    ConfirmationDialog* dialog = ConfirmationDialog::Instance;
    if (!dialog || !dialog->IsShown()) return false;
    if (rebornAsked_ && Press(dialog->okButton)) {
        rebornAsked_ = false;
        return true;
    }
    if (asked_ && Press(dialog->yesButton)) {
        watchingAd_ = asked_->currency == "ad";
        adAskedAt_ = engine::Time::TimeSinceStart();
        recorder_.RecordPurchase(engine::Time::TimeSinceStart(), *asked_);
        asked_.reset();
        return true;
    }
    // Nothing the bot asked for: it declines what it did not start, as a careful player does.
    return Press(dialog->noButton) || Press(dialog->cancelButton) || Press(dialog->okButton);
}

bool AutoplayBot::CloseNewHeroPanel() {
    NewCollectionPanel* panel = NewCollectionPanel::Instance;
    if (!panel || !panel->IsOpen() || !panel->m_newCollectionPanel) return false;
    return Press(ButtonNamed(panel->m_newCollectionPanel, "Close"));
}

bool AutoplayBot::Merge() {
    const double now = engine::Time::TimeSinceStart();
    std::erase_if(failedMerges_, [now](const auto& failed) { return failed.second <= now; });
    std::vector<const Unit*> skipped;
    for (const auto& failed : failedMerges_) skipped.push_back(failed.first);
    const auto pair = FieldPairs::FreePair(*Game::Instance, skipped);
    if (!pair) return false;
    // An open shop covers the field; merging comes first, so it is closed.
    if (engine::GameObject* shop = ShopManager::Instance ? ShopManager::Instance->CurrentShopPanel() : nullptr) {
        return Press(ButtonNamed(shop, "Close"));
    }
    Unit* dragged = pair->first;
    Unit* target = pair->second;
    const int32_t number = dragged->Number;
    // Either hero may walk off to strike while the finger travels: the finger follows and presses or
    // lets go once the hero stands still again.
    hand_.Drag({.grip = [dragged, number]() -> std::optional<engine::Vector2> {
                    if (!StillThere(*dragged, number)) return std::nullopt;
                    return ScreenOf(*dragged, GRIP_HEIGHT);
                },
                .canPress = [dragged] { return dragged->State() == UnitState::Idle; },
                .drop = [target, number]() -> std::optional<engine::Vector2> {
                    if (!StillThere(*target, number)) return std::nullopt;
                    return ScreenOf(*target, DROP_AIM_HEIGHT);
                },
                .canRelease =
                    [dragged, target, number] {
                        return StillThere(*dragged, number) && dragged->State() == UnitState::Dragging &&
                               target->State() == UnitState::Idle;
                    },
                .onEnd =
                    [this, dragged, target, number] {
                        // A pair that did not merge (a hero stuck mid-move, a drop that missed) is left alone
                        // for a while, so that one stubborn pair cannot hold up everything else.
                        if (StillThere(*dragged, number) && StillThere(*target, number)) {
                            const double until = engine::Time::TimeSinceStart() + FAILED_MERGE_PAUSE_SECONDS;
                            failedMerges_.emplace_back(dragged, until);
                            failedMerges_.emplace_back(target, until);
                        }
                    }});
    return true;
}

bool AutoplayBot::ShowRow(const ShopItem& row, engine::GameObject& panel) {
    const std::vector<engine::ScrollRect*> lists = panel.GetComponentsInChildren<engine::ScrollRect>();
    const auto* button = row.itemPurchaseButton->gameObject().GetComponent<engine::RectTransform>();
    if (lists.empty() || !button) return true;
    const engine::Rect view = lists.front()->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Rect shown = button->ScreenRect();
    if (shown.y >= view.y && shown.yMax() <= view.yMax()) return true;
    // The list follows the finger: pushing it up brings lower rows into view. The finger presses on a
    // row's left side, away from the buy buttons. A row far away is flicked toward (the list glides
    // on); a near one is dragged into view with the finger held still before letting go, so the list
    // stops where it is.
    const float away = shown.Center().y - view.Center().y;
    const bool far = std::fabs(away) > view.height * 1.5f;
    const float stroke = std::clamp(away, -view.height * 0.45f, view.height * 0.45f);
    const engine::Vector2 from{view.x + view.width * 0.2f, view.Center().y + stroke};
    const engine::Vector2 to{from.x, view.Center().y - stroke};
    hand_.Drag({.grip = [from]() -> std::optional<engine::Vector2> { return from; },
                .canPress = [] { return true; },
                .drop = [to]() -> std::optional<engine::Vector2> { return to; },
                .canRelease = [far, still = 0]() mutable { return far || ++still > SCROLL_SETTLE_FRAMES; }});
    return false;
}

bool AutoplayBot::Shop() {
    ShopManager& shops = *ShopManager::Instance;
    engine::GameObject* open = shops.CurrentShopPanel();
    ShopItem* row = PurchasePlanner::Next(*Game::Instance, shops, profile_.watchesAds);
    if (!row) return open && Press(ButtonNamed(open, "Close"));

    engine::GameObject* panel = nullptr;
    for (engine::Transform* at = &row->transform(); at && !panel; at = at->parent()) {
        for (engine::GameObject* shop : shops.shopPanels) {
            if (&shop->transform() == at) panel = shop;
        }
    }
    if (!panel) return false;
    if (open != panel) {
        engine::Transform* canvas = panel->transform().parent();
        return canvas && Press(ButtonNamed(&canvas->gameObject(), panel->name() + "Button"));
    }
    if (!ShowRow(*row, *panel)) return true;

    const std::string currency = row->PriceType() == ImprovementItemPriceType::GoldPrice ? "gold"
                                 : row->PriceType() == ImprovementItemPriceType::AdPrice ? "ad"
                                                                                         : "gem";
    const PacingPurchase purchase{0, row->itemName ? row->itemName->text() : "", currency, row->Price()};
    if (!Press(row->itemPurchaseButton)) return false;
    if (ShopManager::AskBeforeBuying()) {
        asked_ = purchase;
    } else {
        watchingAd_ = purchase.currency == "ad";
        adAskedAt_ = engine::Time::TimeSinceStart();
        recorder_.RecordPurchase(engine::Time::TimeSinceStart(), purchase);
    }
    return true;
}

}  // namespace game
