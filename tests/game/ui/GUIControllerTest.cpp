/*
 * Checks the HUD's status labels and floating texts against a real engine whose time moves by
 * explicit steps. The fixture builds the canvas, the sound objects and the text pools; the tests
 * then call the HUD with world positions and look under its number layer for the texts in flight.
 * A text leaves its pool when it is added and goes back once its rise ends, so the engine has to
 * be stepped between the call and the later checks.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/StoreSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Game.h"
#include "game/field/ComponentPoolManager.h"
#include "game/field/Unit.h"
#include "game/ui/FloatingTextPrefabs.h"
#include "game/ui/GUIController.h"
#include "game/ui/HudBuilder.h"
#include "game/ui/OutlineNumber.h"
#include "game/ui/SoundBuilder.h"

using game::ComponentPoolManager;
using game::GUIController;

namespace {

// The HUD on a reference-size canvas, the pools of floating texts, and a Game to read.
class GUIControllerTest : public testing::Test {
protected:
    // The scope lasts until the constructor returns, so the objects awake together, with the pool
    // templates already assigned and Game already switched off.
    GUIControllerTest() {
        engine.AddSystem<engine::StoreSystem>("");
        engine.AddSystem<engine::TweenManager>();
        engine::Scene& scene = engine.scene();
        engine::Scene::ConstructionScope scope(scene);
        game::SoundBuilder::Build(scene);
        engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::RectTransform>().Stretch();
        hud = &game::HudBuilder::Build(canvas);
        pools = &scene.CreateObject("ComponentPoolManager").AddComponent<ComponentPoolManager>();
        pools->UnitTemplate = engine::Prefab("Unit", [](engine::GameObject& root) { root.AddComponent<game::Unit>(); });
        pools->OutlineNumberTemplate = game::FloatingTextPrefabs::OutlineNumberPrefab();
        pools->OutlineTextTemplate = game::FloatingTextPrefabs::OutlineTextPrefab();
        game = &scene.CreateObject("Game").AddComponent<game::Game>();
        // Its start applies a whole saved game to a whole scene; these tests read only money and population.
        game->SetEnabled(false);
    }

    // The world position that the default view shows at a canvas point (relative to the centre).
    static engine::Vector3 WorldAt(engine::Vector2 canvas) {
        // The canvas is 720 by 1280 with its origin at the centre, while the viewport runs from 0
        // to 1, hence the shift by half a side. The point (100, 200) becomes (460 / 720, 840 /
        // 1280), about (0.64, 0.66), and (-360, -640) becomes (0, 0).
        return engine::Camera::MainView().ViewportToWorld({(canvas.x + 360) / 720, (canvas.y + 640) / 1280});
    }

    // Declared first and so destroyed last: the pointers below are borrowed from objects in its
    // scene.
    engine::Engine engine;
    GUIController* hud = nullptr;
    ComponentPoolManager* pools = nullptr;
    game::Game* game = nullptr;
};

TEST_F(GUIControllerTest, StatusLabelsShowGroupedMoneyAndThePopulation) {
    const struct {
        int64_t gold, gems;
        int maxUnits;
        const char *goldText, *gemText, *supplyText;
    } cases[] = {
        {0, 0, 30, "0", "0", "0/30"},
        {1234567, 1000, 40, "1,234,567", "1,000", "0/40"},
        {-5000, -12, 30, "-5,000", "-12", "0/30"},
    };
    for (const auto& c : cases) {
        // The limit is written before the setters, because it is their refresh that carries it
        // into the supply label.
        game->TotalImprovement->maxUnitCount = c.maxUnits;
        game->SetGem(c.gems);
        game->SetGold(c.gold);  // each setter refreshes the HUD
        EXPECT_EQ(hud->goldText->text(), c.goldText);
        EXPECT_EQ(hud->gemText->text(), c.gemText);
        EXPECT_EQ(hud->supplyText->text(), c.supplyText);
    }
    // Called directly because the scene holds no units: the last two arguments are the population
    // and its limit, here 12 of 30.
    hud->ShowStatus(0, 0, 12, 30);
    EXPECT_EQ(hud->supplyText->text(), "12/30");
    EXPECT_EQ(hud->supplyText->color, GUIController::SUPPLY_COLOUR);
    // A full field tells the player why no hero arrives; one leaving turns it back.
    hud->ShowStatus(0, 0, 30, 30);
    EXPECT_EQ(hud->supplyText->color, GUIController::FULL_FIELD_COLOUR);
    hud->ShowStatus(0, 0, 29, 30);
    EXPECT_EQ(hud->supplyText->color, GUIController::SUPPLY_COLOUR);
}

TEST_F(GUIControllerTest, DamageNumberRisesFortyUnitsAndReturnsToItsPool) {
    // Later counts are compared with this one, so the test does not depend on how many instances
    // the pool prepared.
    const int idle = pools->OutlineNumberPool.IdleCount();
    hud->AddDamageText(1235, WorldAt({100, 200}), "#ff0000");
    EXPECT_EQ(pools->OutlineNumberPool.IdleCount(), idle - 1);

    // The pool hands out the instance idle longest: find the one in flight under the number layer.
    game::OutlineNumber* number = nullptr;
    for (engine::Transform* child : hud->m_damageNumberBase->children()) {
        if (auto* candidate = child->gameObject().GetComponent<game::OutlineNumber>();
            candidate && child->gameObject().activeSelf()) {
            number = candidate;
        }
    }
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->centerText->text(), "<color=#ff0000>1,235</color>");
    EXPECT_NEAR(number->rectTransform->anchoredPosition.x, 100, 1e-3);
    EXPECT_NEAR(number->rectTransform->anchoredPosition.y, 200, 1e-3);

    // Spread evenly over the 0.25 s of the two steps, a rise of 40 would stand at 220 here;
    // passing 230 takes an easing that covers most of the way early.
    engine.Step(0.125f);
    EXPECT_GT(number->rectTransform->anchoredPosition.y, 230) << "quadratic ease-out: most of the rise comes first";
    // The extra sixtieth of a second carries the clock past the end of the rise. The position can
    // still be read because the finished number is deactivated and kept by the pool, not
    // destroyed.
    engine.Step(0.125f + 1.0f / 60);
    EXPECT_NEAR(number->rectTransform->anchoredPosition.x, 100, 1e-3);
    EXPECT_NEAR(number->rectTransform->anchoredPosition.y, 240, 1e-3);
    EXPECT_FALSE(number->gameObject().activeSelf());
    EXPECT_TRUE(pools->OutlineNumberPool.Holds(*number));
    EXPECT_EQ(pools->OutlineNumberPool.IdleCount(), idle);
}

TEST_F(GUIControllerTest, MovingUpTextRisesTwentyUnitsInOneSecond) {
    hud->AddMovingUpText("Double Up!!", WorldAt({-50, 0}), "#ffff00");
    game::OutlineText* text = nullptr;
    for (engine::Transform* child : hud->m_damageNumberBase->children()) {
        if (auto* candidate = child->gameObject().GetComponent<game::OutlineText>();
            candidate && child->gameObject().activeSelf()) {
            text = candidate;
        }
    }
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->centerText->text(), "<color=#ffff00>Double Up!!</color>");
    // Half a second in, the text must still be in flight; a rise as short as the damage number's
    // would already be over.
    engine.Step(0.5f);
    EXPECT_TRUE(text->gameObject().activeSelf());
    engine.Step(0.5f + 1.0f / 60);
    EXPECT_NEAR(text->rectTransform->anchoredPosition.y, 20, 1e-3);
    EXPECT_NEAR(text->rectTransform->anchoredPosition.x, -50, 1e-3);
    EXPECT_TRUE(pools->OutlineTextPool.Holds(*text));
}

// Hits landing together at one place: their numbers fan out and no two boxes touch, short or long.
TEST_F(GUIControllerTest, DamageNumbersDealtTogetherNeverOverlap) {
    const int64_t damages[] = {7, 1'234, 88, 4'720'000'000'000, 56'000, 3, 999'999'999};
    for (const int64_t damage : damages) hud->AddDamageText(damage, WorldAt({0, 150}), "#ffffff");
    engine.Step(0.05f);
    hud->AddDamageText(42, WorldAt({0, 150}), "#ff0000");  // one more while the first ones rise
    std::vector<engine::Rect> boxes;
    for (engine::Transform* child : hud->m_damageNumberBase->children()) {
        const auto* number = child->gameObject().GetComponent<game::OutlineNumber>();
        if (number && child->gameObject().activeSelf()) boxes.push_back(number->CanvasBox());
    }
    // Seven hits and the late one make eight boxes. Without this count, a missing number would let
    // the overlap check pass on fewer pairs.
    ASSERT_EQ(boxes.size(), std::size(damages) + 1);
    for (size_t a = 0; a < boxes.size(); ++a) {
        // Starting at a + 1 tests each pair once, 28 for eight boxes, and skips comparing a box
        // with itself. The comparisons are strict, so boxes that share just an edge count as
        // apart.
        for (size_t b = a + 1; b < boxes.size(); ++b) {
            const bool overlap = boxes[a].x < boxes[b].xMax() && boxes[b].x < boxes[a].xMax() &&
                                 boxes[a].y < boxes[b].yMax() && boxes[b].y < boxes[a].yMax();
            EXPECT_FALSE(overlap) << a << " and " << b;
        }
    }
}

}  // namespace
