/*
 * Compares heroes by their number, partly through the pixels of the drawn picture and partly
 * through the HeroLook that decides class, tier and gear. The rules cover each hero alone, each
 * hero against the next one up, and the names that choose a class. Nothing here makes an engine or
 * a renderer, as the pictures are plain canvases.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/art/ArtLibrary.h"
#include "game/art/HeroArt.h"
#include "game/art/HeroLook.h"
#include "game/art/ArtFixture.h"

namespace game {
namespace {

// Heroes 0 to 39 are checked; loops over neighbours stop at the pair 38 and 39.
constexpr int HEROES = 40;

TEST(HeroArtTest, EveryHeroIsDrawnTheSameEachTimeAtItsSizeAndStandsOnItsFeet) {
    for (int number = 0; number < HEROES; ++number) {
        SCOPED_TRACE("hero " + std::to_string(number));
        const engine::PixelCanvas picture = ArtLibrary::DrawHero(number);
        ASSERT_EQ(picture.Width(), HeroArt::WIDTH);
        ASSERT_EQ(picture.Height(), HeroArt::HEIGHT);
        EXPECT_TRUE(SamePixels(picture, ArtLibrary::DrawHero(number)));
        EXPECT_GT(VisiblePixels(picture), 600);
        // Boots on the row just above the feet line, under the body's axis.
        EXPECT_EQ(picture.GetPixel(20, HeroArt::FEET - 2).a, 255);
        EXPECT_EQ(picture.GetPixel(27, HeroArt::FEET - 2).a, 255);
    }
}

TEST(HeroArtTest, NeighbouringHeroesLookClearlyDifferent) {
    for (int number = 0; number + 1 < HEROES; ++number) {
        SCOPED_TRACE("heroes " + std::to_string(number) + " and " + std::to_string(number + 1));
        const engine::PixelCanvas lower = ArtLibrary::DrawHero(number), higher = ArtLibrary::DrawHero(number + 1);
        // The limit follows the lower hero's own size: with 800 visible pixels, more than 200 must
        // differ. DifferentPixels ignores small changes of shade, so a slight recolouring is not
        // enough.
        EXPECT_GT(DifferentPixels(lower, higher), VisiblePixels(lower) / 4);
    }
}

// A stronger hero never loses a piece of gear, and stands a little taller.
TEST(HeroArtTest, GearAndSizeOnlyGrowWithTheNumber) {
    // Puts the gear flags in a fixed order so that two heroes can be compared piece by piece. A
    // new kind of gear has to be added here, and to the count of 14 below, to be covered.
    auto gear = [](const HeroLook& look) {
        return std::array<bool, 14>{look.boots,       look.belt,   look.shoulderPlates, look.cape,
                                    look.longCape,    look.emblem, look.breastplate,    look.jewel,
                                    look.smallWings,  look.bigWings, look.aura,         look.rays,
                                    look.sparkles,    look.halo};
    };
    int lastCount = 0;
    for (int number = 0; number + 1 < HEROES; ++number) {
        SCOPED_TRACE("hero " + std::to_string(number));
        const auto lower = gear(HeroLook::Of(number)), higher = gear(HeroLook::Of(number + 1));
        // Fails only when the lower hero has a piece that the higher one lacks; gaining a piece or
        // having neither is fine.
        for (size_t piece = 0; piece < lower.size(); ++piece) EXPECT_TRUE(!lower[piece] || higher[piece]) << "piece " << piece;
        EXPECT_GE(HeroLook::Of(number + 1).tier, HeroLook::Of(number).tier);
        // More pixels per unit make a picture smaller in the world. All heroes share one picture
        // size, so this value has to fall for each hero to stand taller.
        EXPECT_GT(HeroArt::PixelsPerUnit(number), HeroArt::PixelsPerUnit(number + 1));
        // Overwritten on every pass, so after the loop it holds the count for hero 39.
        lastCount = int(std::count(higher.begin(), higher.end(), true));
    }
    EXPECT_EQ(lastCount, 14) << "the strongest hero wears everything";
    EXPECT_EQ(HeroLook::Of(HEROES - 1).tier, HeroLook::TIER_COUNT - 1);
}

TEST(HeroArtTest, SpriteNamesPickTheClassAndUnknownNamesFallBackToTheNumber) {
    struct Case {
        const char* name;
        HeroWeapon weapon;
        HeroHeadgear headgear;
    };
    const Case cases[] = {
        {"heroes/archer", HeroWeapon::Bow, HeroHeadgear::Cap},
        {"heroes/mage", HeroWeapon::Staff, HeroHeadgear::PointyHat},
        {"heroes/dragoon", HeroWeapon::Spear, HeroHeadgear::DragonHelm},
        {"heroes/dragon_knight", HeroWeapon::Greatsword, HeroHeadgear::DragonHelm},
        {"heroes/sword_saint", HeroWeapon::Greatsword, HeroHeadgear::Headband},
        {"heroes/hero_king", HeroWeapon::Sword, HeroHeadgear::Crown},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The number stays 3 for every case, so the differences in weapon and headgear come from
        // the name alone.
        const HeroLook look = HeroLook::Of(3, test.name);
        EXPECT_EQ(look.role.weapon, test.weapon);
        EXPECT_EQ(look.role.headgear, test.headgear);
    }
    EXPECT_TRUE(SamePixels(HeroArt::Draw(5, "heroes/no_such_class"), HeroArt::Draw(5)));
}

}  // namespace
}  // namespace game
