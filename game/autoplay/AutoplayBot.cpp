#include "game/autoplay/AutoplayBot.h"

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/FieldPairs.h"
#include "game/core/Game.h"
#include "game/field/Unit.h"
#include "game/scenes/MainScene.h"
#include "game/title/TitleScene.h"
#include "game/title/TitleSceneManager.h"
#include "game/ui/ConfirmationDialog.h"
#include "game/ui/NewCollectionPanel.h"

namespace game {
namespace {

// Where a player presses a hero: the middle of its hit area, half a unit above its feet.
constexpr float GRIP_HEIGHT = 0.5f;
// A dragged hero drops onto the one whose hit area its drop probe meets: aiming the finger this far
// above the target's feet puts the probe in the middle of that area.
constexpr float DROP_AIM_HEIGHT = Unit::DROP_PROBE_HEIGHT - GRIP_HEIGHT;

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

}  // namespace

AutoplayBot::AutoplayBot(engine::Engine& engine, AutoplayProfile profile, bool showPointer)
    : engine_(engine), profile_(std::move(profile)), showPointer_(showPointer) {}

void AutoplayBot::OnFrameStart() {
    const double now = engine::Time::TimeSinceStart();
    if (engine_.activeSceneName() == MainScene::NAME && Game::Instance) recorder_.Observe(*Game::Instance, now, false);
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

bool AutoplayBot::ActOnMainScene() { return AnswerDialog() || CloseNewHeroPanel() || Merge(); }

bool AutoplayBot::AnswerDialog() {
    ConfirmationDialog* dialog = ConfirmationDialog::Instance;
    if (!dialog || !dialog->IsShown()) return false;
    // Nothing the bot asked for: it declines what it did not start, as a careful player does.
    return Press(dialog->noButton) || Press(dialog->cancelButton) || Press(dialog->okButton);
}

bool AutoplayBot::CloseNewHeroPanel() {
    NewCollectionPanel* panel = NewCollectionPanel::Instance;
    if (!panel || !panel->IsOpen() || !panel->m_newCollectionPanel) return false;
    return Press(ButtonNamed(panel->m_newCollectionPanel, "Close"));
}

bool AutoplayBot::Merge() {
    const auto pair = FieldPairs::IdlePair(*Game::Instance);
    if (!pair) return false;
    Unit* dragged = pair->first;
    Unit* target = pair->second;
    const int32_t number = dragged->Number;
    // Either hero may walk off to strike while the finger travels: the finger follows and presses or
    // lets go once the hero stands still again.
    hand_.Drag({.grip = [dragged, number]() -> std::optional<engine::Vector2> {
                    if (!StillThere(*dragged, number)) return std::nullopt;
                    return ScreenOf(*dragged, GRIP_HEIGHT);
                },
                .canPress = [dragged] { return dragged->State == UnitState::Idle; },
                .drop = [target, number]() -> std::optional<engine::Vector2> {
                    if (!StillThere(*target, number)) return std::nullopt;
                    return ScreenOf(*target, DROP_AIM_HEIGHT);
                },
                .canRelease =
                    [dragged, target, number] {
                        return StillThere(*dragged, number) && dragged->State == UnitState::Dragging &&
                               target->State == UnitState::Idle;
                    }});
    return true;
}

}  // namespace game
