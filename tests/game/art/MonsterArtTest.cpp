/*
 * Draws the monster of each of the first hundred stages and compares the pictures with one
 * another: their size, whether a second drawing gives the same pixels, and how far neighbours
 * differ. Boss stages must use the bigger canvas and also show more visible pixels than the stages
 * beside them. The last test leaves pictures aside and checks how a sprite name decides the
 * family.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/art/ArtFixture.h"
#include "game/art/ArtLibrary.h"
#include "game/art/MonsterArt.h"
#include "game/art/MonsterLook.h"

namespace game {
namespace {

constexpr int STAGES = 100;

TEST(MonsterArtTest, EveryStageHasItsOwnPictureDrawnTheSameEachTime) {
    for (int stage = 0; stage < STAGES; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const engine::PixelCanvas picture = ArtLibrary::DrawMonster(stage);
        const int size = MonsterLook::IsBossStage(stage) ? MonsterArt::BOSS_SIZE : MonsterArt::SIZE;
        ASSERT_EQ(picture.Width(), size);
        ASSERT_EQ(picture.Height(), size);
        EXPECT_TRUE(SamePixels(picture, ArtLibrary::DrawMonster(stage)));
        // More than an eighth of the canvas must be visible. A blank picture would pass the
        // sameness check above, but fails here.
        EXPECT_GT(VisiblePixels(picture), size * size / 8);
        // Stage 0 has no stage before it. A pair with a boss on either side is skipped too, so
        // both 9 and 10 go without this comparison.
        if (stage > 0 && !MonsterLook::IsBossStage(stage) && !MonsterLook::IsBossStage(stage - 1)) {
            EXPECT_GT(DifferentPixels(picture, ArtLibrary::DrawMonster(stage - 1)), VisiblePixels(picture) / 4);
        }
    }
}

TEST(MonsterArtTest, EveryTenthStageIsABossBiggerThanItsNeighbours) {
    // Stages count from 0, so the tenth one is stage 9.
    for (int stage = 9; stage < STAGES; stage += MonsterLook::STAGES_PER_BOSS) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        EXPECT_TRUE(MonsterLook::Of(stage).boss);
        const int boss = VisiblePixels(ArtLibrary::DrawMonster(stage));
        EXPECT_GT(boss, VisiblePixels(ArtLibrary::DrawMonster(stage - 1)));
        if (stage + 1 < STAGES) {
            EXPECT_GT(boss, VisiblePixels(ArtLibrary::DrawMonster(stage + 1)));
        }
    }
    // A rule that took the multiples of ten as bosses, counting from 0, would fail on these two.
    EXPECT_FALSE(MonsterLook::Of(0).boss);
    EXPECT_FALSE(MonsterLook::Of(10).boss);
}

TEST(MonsterArtTest, SpriteNamesPickTheFamily) {
    struct Case {
        const char* name;
        MonsterFamily family;
    };
    // One word does not settle the family: "giant_spider" is a spider but "frost_giant" a golem,
    // and the two kings differ as well.
    const Case cases[] = {
        {"monsters/slime", MonsterFamily::Slime},         {"monsters/cave_bat", MonsterFamily::Bat},
        {"monsters/giant_spider", MonsterFamily::Spider}, {"monsters/frost_giant", MonsterFamily::Golem},
        {"monsters/lich_king", MonsterFamily::Skeleton},  {"monsters/ancient_dragon", MonsterFamily::Dragon},
        {"monsters/void_serpent", MonsterFamily::Serpent}, {"monsters/demon_king", MonsterFamily::Demon},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The stage stays at 20 in every case, so only the name can make the family change.
        EXPECT_EQ(MonsterLook::Of(20, test.name).family, test.family);
    }
}

}  // namespace
}  // namespace game
