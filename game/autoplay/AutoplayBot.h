#pragma once
// A player played by the machine: it looks at the game as often as its
// profile says and, at each look, does what such a player would, only through
// the pointer (drags to merge, taps on buttons), until nothing is left worth
// doing. Added to the engine as a system, it keeps playing across scene loads
// (it presses Start on the title) and records the run for the pacing report.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Vector2.h"
#include "game/autoplay/AutoplayCursor.h"
#include "game/autoplay/AutoplayHand.h"
#include "game/autoplay/AutoplayProfile.h"
#include "game/autoplay/PacingLog.h"
#include "game/autoplay/PacingRecorder.h"

namespace engine {
class Button;
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class ShopItem;
class Unit;

class AutoplayBot : public engine::EngineSystem {
public:
    // showPointer: draw the finger over the game (a demo in a window).
    AutoplayBot(engine::Engine& engine, AutoplayProfile profile, bool showPointer);

    const AutoplayProfile& profile() const { return profile_; }
    PacingLog Log() const { return recorder_.Log(); }
    engine::Vector2 FingerPosition() const { return hand_.Position(); }

    void OnFrameStart() override;
    void OnObjectDestroyed(engine::GameObject& object) override;
    void OnSceneUnload() override;

private:
    // Starts the next thing worth doing; false when there is none (the look ends).
    bool Act();
    bool ActOnTitle();
    bool ActOnMainScene();
    bool AnswerServiceSheet();
    bool AnswerDialog();
    bool CloseNewHeroPanel();
    bool Reborn();
    bool Merge();
    // Buys what the planner picks: opens its shop, scrolls to its row, presses buy and says yes.
    bool Shop();
    // Whether the row's buy button shows whole in its list; if not, starts a scroll toward it.
    bool ShowRow(const ShopItem& row, engine::GameObject& panel);
    // Taps a button that a player could press now; false when it is hidden or greyed.
    bool Press(engine::Button* button);

    engine::Engine& engine_;
    AutoplayProfile profile_;
    bool showPointer_;
    AutoplayHand hand_;
    AutoplayCursor cursor_;
    PacingRecorder recorder_;
    double nextLook_ = 0;
    // The purchase whose question the bot expects to answer with yes.
    std::optional<PacingPurchase> asked_;
    bool rebornAsked_ = false;
    bool watchingAd_ = false;  // an ad it asked for is on its way or on screen
    double adAskedAt_ = 0;
    // Heroes of a pair that would not merge, and when they may be tried again.
    std::vector<std::pair<const Unit*, double>> failedMerges_;
};

}  // namespace game
