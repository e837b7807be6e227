#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Color32.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Game.h"
#include "game/field/UnitGenerator.h"
#include "game/stages/EnemyGenerator.h"
#include "game/support/MainSceneHarness.h"
#include "game/ui/CollectionWindow.h"
#include "game/ui/NewCollectionPanel.h"
#include "game/ui/UnitCollectionItem.h"

namespace game {
namespace {

std::string Keep(const std::string& name) { return (std::filesystem::path(HEROFOLD_TEST_BINARY_DIR) / name).string(); }

int Brightness(engine::Color32 colour) { return colour.r + colour.g + colour.b; }

// The reference-screen point in the middle of an interface element, as drawn.
engine::Vector2 MiddleOf(const engine::Component& element) {
    return element.gameObject().GetComponent<engine::RectTransform>()->ScreenRect().Center();
}

// The book and the hero card drawn; each frame is kept in the build folder for a person to look at.
class CollectionLookTest : public testing::TestWithParam<const char*> {
protected:
    CollectionLookTest() : field({.draw = true, .locale = GetParam()}) { field.PauseSpawning(); }

    Game& game() { return field.game(); }
    void FindHero(int number) {
        game().HeroProfiles[size_t(number)].Found = true;
        CollectionWindow::Instance->ApplyUnitStatusByIndex(number, game().HeroProfiles[size_t(number)]);
    }
    std::string Name(const char* what) { return std::string("collection-") + what + "-" + GetParam() + ".png"; }

    MainSceneHarness field;
};

TEST_P(CollectionLookTest, BookShowsFoundHeroesAndSilhouettes) {
    for (int number : {0, 1, 2, 4}) FindHero(number);
    CollectionWindow& book = *CollectionWindow::Instance;
    book.OpenCollectionWindow();
    field.RunFrames(2);
    ASSERT_TRUE(field.SavePng(Keep(Name("heroes"))));
    const UnitCollectionItem& found = *book.UnitItems()[1];
    const UnitCollectionItem& unknown = *book.UnitItems()[3];
    // A found hero in its own colours; an unknown one a dark shape on the card's back side (greyed, as
    // the card cannot be pressed).
    EXPECT_GT(Brightness(field.ReadPixel(MiddleOf(*found.m_unitImage))), 150);
    EXPECT_LT(Brightness(field.ReadPixel(MiddleOf(*unknown.m_unitImage))), 100);

    EnemyGenerator::Instance->DestroyCurrentEnemy();
    EnemyGenerator::Instance->GenerateEnemy(7);
    book.OpenEnemyCollection();
    field.RunFrames(2);
    ASSERT_TRUE(field.SavePng(Keep(Name("monsters"))));
}

TEST_P(CollectionLookTest, NewHeroPanelCelebrates) {
    UnitGenerator::Instance->CreateUnit(game().HeroProfiles[3]);
    ASSERT_TRUE(NewCollectionPanel::Instance->IsOpen());
    field.Step(0.4f);
    ASSERT_TRUE(field.SavePng(Keep(Name("new-hero"))));
    const engine::Vector2 picture = MiddleOf(*NewCollectionPanel::Instance->m_unitImage);
    EXPECT_GT(Brightness(field.ReadPixel(picture)), 150);
}

INSTANTIATE_TEST_SUITE_P(Locales, CollectionLookTest, testing::Values("en", "ko"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace game
