// What the web page's browser test needs to play like a person: where the title's buttons and
// the field's heroes are on screen (720×1280 reference coordinates), read from the page with
// Module.ccall('herofold_probe', 'string'), and how long each standing hero has before it sets off
// to strike (as a player sees who is about to go). It only looks; the test taps and drags for real.
#include <emscripten.h>

#include <cstdint>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonWriter.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Game.h"
#include "game/field/Unit.h"
#include "game/field/UnitPrefab.h"
#include "game/title/TitleSceneManager.h"
#include "game/ui/NewCollectionPanel.h"

namespace {

void WritePoint(engine::JsonWriter& out, const char* name, engine::Vector2 point) {
    out.Key(name);
    out.BeginArray();
    out.Float(point.x);
    out.Float(point.y);
    out.EndArray();
}

void WriteButton(engine::JsonWriter& out, const char* name, const engine::Button* button) {
    if (!button || !button->isActiveAndEnabled() || !button->interactable) return;
    const auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
    if (rect) WritePoint(out, name, rect->ScreenRect().Center());
}

const engine::Button* CloseButtonOf(engine::GameObject* panel) {
    if (!panel || !panel->activeInHierarchy()) return nullptr;
    for (engine::Button* button : panel->GetComponentsInChildren<engine::Button>()) {
        if (button->gameObject().name() == "Close") return button;
    }
    return nullptr;
}

engine::Vector2 ScreenOf(const game::Unit& unit, float height) {
    return engine::Camera::MainView().WorldToScreen(unit.transform().position() + engine::Vector3{0, height, 0});
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* herofold_probe() {
    static std::string text;
    engine::JsonWriter out(text);
    out.BeginObject();
    out.Key("scene");
    out.String(engine::Engine::Instance().activeSceneName());
    if (const game::TitleSceneManager* title = game::TitleSceneManager::Instance) {
        WriteButton(out, "start", title->StartButton);
        WriteButton(out, "helpClose", CloseButtonOf(title->HelpPanel));
    }
    if (const game::NewCollectionPanel* found = game::NewCollectionPanel::Instance; found && found->IsOpen()) {
        WriteButton(out, "newHeroClose", CloseButtonOf(found->m_newCollectionPanel));
    }
    out.Key("heroes");
    out.BeginArray();
    if (const game::Game* game = game::Game::Instance) {
        for (const game::Unit* unit : game->UnitList) {
            out.BeginObject();
            out.Key("id");  // the same hero from one look to the next, while it lives
            out.Int(static_cast<int64_t>(reinterpret_cast<uintptr_t>(unit)));
            out.Key("number");
            out.Int(unit->Number);
            // Idle where it stands: not striking, nor still jumping in or walking to a new place.
            out.Key("standing");
            out.Bool(unit->State() == game::UnitState::Idle &&
                     engine::Vector3::Distance(unit->transform().position(), unit->StandingPosition) < 0.01f);
            out.Key("held");
            out.Bool(unit->State() == game::UnitState::Dragging);
            // A standing hero sets off to strike when its timer runs out, and cannot be picked up then.
            const game::HeroProfile& hero = game->HeroProfiles[static_cast<size_t>(unit->Number)];
            out.Key("strikeIn");
            out.Float(game::Game::AttackTimeWithUnitLevel(hero.Level, unit->AttackTime) - unit->RemainAttackTime);
            // Held by the middle, dropped on the middle of the other hero's hit area.
            WritePoint(out, "grip", ScreenOf(*unit, 0.5f));
            WritePoint(out, "drop", ScreenOf(*unit, game::UnitPrefab::HIT_HEIGHT * 0.5f));
            out.EndObject();
        }
    }
    out.EndArray();
    out.EndObject();
    return text.c_str();
}
