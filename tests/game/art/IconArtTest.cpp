/*
 * Checks the pictures that need no engine: icons, backgrounds, the logo and particles. Drawing
 * twice and comparing shows that a picture does not change between calls, while counts of visible
 * and differing pixels show that it is neither empty nor too close to another. The item test
 * covers the step before drawing, where the fields of an ItemProfile choose an icon and a badge.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/art/ArtFixture.h"
#include "game/art/BackgroundArt.h"
#include "game/art/IconArt.h"
#include "game/art/LogoArt.h"
#include "game/art/ParticleArt.h"
#include "game/economy/ItemProfile.h"

namespace game {
namespace {

TEST(IconArtTest, EveryIconIsItsOwnPictureAndFoundByItsName) {
    for (int first = 0; first < IconArt::COUNT; ++first) {
        const Icon icon = Icon(first);
        SCOPED_TRACE(std::string(IconArt::Name(icon)));
        const engine::PixelCanvas picture = IconArt::Draw(icon);
        EXPECT_TRUE(SamePixels(picture, IconArt::Draw(icon)));
        EXPECT_GT(VisiblePixels(picture), 150);
        // Name and FromName must undo each other, so two icons sharing a name would fail here for
        // at least one of them.
        EXPECT_EQ(IconArt::FromName(IconArt::Name(icon)), icon);
        // Starting after the first icon compares each pair once and never an icon with itself.
        for (int second = first + 1; second < IconArt::COUNT; ++second) {
            EXPECT_GT(DifferentPixels(picture, IconArt::Draw(Icon(second))), 100) << IconArt::Name(Icon(second));
        }
    }
    EXPECT_FALSE(IconArt::FromName("no_such_icon"));
    // The badge has to leave a visible mark on the icon, though a far smaller one than the 100
    // pixels that set two icons apart.
    EXPECT_GT(DifferentPixels(IconArt::Draw(Icon::Attack), IconArt::Draw(Icon::Attack, IconBadge::Gem)), 20);
}

TEST(IconArtTest, AnItemsEffectPicksItsIconAndItsPriceItsBadge) {
    struct Case {
        const char* what;
        ItemProfile item;
        Icon icon;
    };
    // Each case starts from a default profile and sets only the fields it names, so the icon
    // follows from those fields.
    auto item = [](auto change) {
        ItemProfile profile;
        change(profile);
        return profile;
    };
    // Some cases fix which field wins. With both CriticalRate and CriticalDamage set, the icon is
    // Critical; CriticalDamage alone gives its own icon. Negative values count as effects too,
    // such as a SpawnTime of -0.1 or a GemTime of -1.
    const Case cases[] = {
        {"attack", item([](ItemProfile& p) { p.AttackPower = 5; }), Icon::Attack},
        {"critical chance", item([](ItemProfile& p) { p.CriticalRate = 1, p.CriticalDamage = 10; }), Icon::Critical},
        {"critical damage", item([](ItemProfile& p) { p.CriticalDamage = 10; }), Icon::CriticalDamage},
        {"gold rate", item([](ItemProfile& p) { p.MoreGoldRate = 5; }), Icon::GoldRate},
        {"population", item([](ItemProfile& p) { p.MaxUnitCount = 1; }), Icon::Population},
        {"spawn speed", item([](ItemProfile& p) { p.SpawnTime = -0.1f; }), Icon::SpawnSpeed},
        {"magnet", item([](ItemProfile& p) { p.MagneticTimeEnabled = true, p.MagneticTime = -1; }), Icon::Magnet},
        {"automatic gems", item([](ItemProfile& p) { p.GemTime = -1; }), Icon::GemTime},
        {"double up", item([](ItemProfile& p) { p.FastImprovementRate = 1; }), Icon::DoubleUp},
        {"attack multiple", item([](ItemProfile& p) { p.AttackPowerMultipleEnabled = true; }), Icon::AttackBoost},
        {"gold multiple", item([](ItemProfile& p) { p.GoldMultipleEnabled = true; }), Icon::GoldBoost},
        {"gold grant", item([](ItemProfile& p) { p.Gold = 1000; }), Icon::GoldGrant},
        {"gem grant", item([](ItemProfile& p) { p.Gem = 10; }), Icon::GemGrant},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(IconArt::ForItem(test.item), test.icon);
    }
    ItemProfile priced;
    // Only the price type changes between the three checks, so the badge cannot come from anything
    // else in the profile.
    priced.PriceType = ImprovementItemPriceType::AdPrice;
    EXPECT_EQ(IconArt::BadgeForItem(priced), IconBadge::Ad);
    priced.PriceType = ImprovementItemPriceType::FixedPrice;
    EXPECT_EQ(IconArt::BadgeForItem(priced), IconBadge::Gem);
    priced.PriceType = ImprovementItemPriceType::GoldPrice;
    EXPECT_EQ(IconArt::BadgeForItem(priced), IconBadge::None);
}

TEST(IconArtTest, BackgroundsLogoAndParticlesAreDrawnTheSameEachTime) {
    for (int theme = 0; theme < BackgroundArt::THEME_COUNT; ++theme) {
        SCOPED_TRACE("theme " + std::to_string(theme));
        const engine::PixelCanvas background = BackgroundArt::Draw(theme);
        ASSERT_EQ(background.Width(), BackgroundArt::WIDTH);
        EXPECT_TRUE(SamePixels(background, BackgroundArt::Draw(theme)));
        // VisiblePixels counts pixels with an alpha of 128 or more, so the full count means there
        // is no hole anywhere.
        EXPECT_EQ(VisiblePixels(background), BackgroundArt::WIDTH * BackgroundArt::HEIGHT) << "a background covers the screen";
        // Theme 0 has no theme before it to compare with.
        if (theme > 0) {
            EXPECT_GT(DifferentPixels(background, BackgroundArt::Draw(theme - 1)), VisiblePixels(background) / 2);
        }
    }
    // A theme number past the end gives the last theme and does not start again from the first.
    EXPECT_TRUE(SamePixels(BackgroundArt::Draw(BackgroundArt::THEME_COUNT + 5), BackgroundArt::Draw(BackgroundArt::THEME_COUNT - 1)));
    EXPECT_TRUE(SamePixels(LogoArt::Draw(), LogoArt::Draw()));
    EXPECT_GT(VisiblePixels(LogoArt::Draw()), LogoArt::WIDTH * LogoArt::HEIGHT / 3);
    for (int shape = 0; shape < ParticleArt::COUNT; ++shape) {
        EXPECT_GT(VisiblePixels(ParticleArt::Draw(ParticleShape(shape))), 10) << ParticleArt::Name(ParticleShape(shape));
    }
}

}  // namespace
}  // namespace game
