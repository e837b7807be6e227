#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/audio/Loudness.h"
#include "game/content/ContentLoader.h"
#include "game/ui/SoundBank.h"
#include "game/ui/SoundManager.h"
#include "game/ui/SoundFixture.h"

namespace game {
namespace {

float LengthLimit(SoundBank::Effect effect) {
    switch (effect) {
        case SoundBank::Effect::UIClick: return 0.1f;
        case SoundBank::Effect::UnitPick: return 0.15f;
        case SoundBank::Effect::Attack: return 0.25f;
        case SoundBank::Effect::Spawn:
        case SoundBank::Effect::CoinUse: return 0.4f;
        case SoundBank::Effect::Combine:
        case SoundBank::Effect::Coin: return 0.5f;
        case SoundBank::Effect::FastImprovement:
        case SoundBank::Effect::Dead: return 0.8f;
        case SoundBank::Effect::Collection: return 1.0f;
    }
    return 0;
}

// Short, audible, below clipping and as loud as each other.
TEST(SoundBankTest, EveryEffectIsShortAudibleAndAsLoudAsTheOthers) {
    for (int kind = 0; kind < SoundBank::EFFECT_COUNT; ++kind) {
        const auto effect = SoundBank::Effect(kind);
        const int variants = effect == SoundBank::Effect::Attack ? SoundBank::ATTACK_VARIANTS : 1;
        for (int variant = 0; variant < variants; ++variant) {
            SCOPED_TRACE(std::string(SoundBank::Name(effect)) + " " + std::to_string(variant));
            const engine::PcmBuffer& pcm = SoundBank::EffectSamples(effect, variant);
            EXPECT_GT(pcm.Seconds(), 0.01f);
            EXPECT_LE(pcm.Seconds(), LengthLimit(effect));
            EXPECT_LE(Loudness::Peak(pcm), SoundBank::EFFECT_PEAK + 1e-4f);
            EXPECT_GT(Loudness::Rms(pcm), SoundBank::EFFECT_RMS * 0.6f);
            EXPECT_LE(Loudness::Rms(pcm), SoundBank::EFFECT_RMS * 1.01f);
        }
    }
    EXPECT_NE(SoundBank::EffectSamples(SoundBank::Effect::Attack, 0).samples,
              SoundBank::EffectSamples(SoundBank::Effect::Attack, 1).samples);
}

class SoundBankLoadTest : public SoundFixture {};

const std::filesystem::path SHIPPED = ContentLoader::DefaultFolder();

TEST_F(SoundBankLoadTest, EachSceneGetsEveryClipAndItsOwnMusic) {
    SoundManager& field = CreateSoundManager(false);
    SoundBank::LoadInto(field, audio, SHIPPED);
    ASSERT_TRUE(field.backgroundMusicClip);
    EXPECT_NEAR(field.backgroundMusicClip->Seconds(), SoundBank::Music(SHIPPED, SoundBank::MAIN_MUSIC_FILE).Seconds(),
                0.01);
    EXPECT_EQ(field.attackSounds.size(), size_t(SoundBank::ATTACK_VARIANTS));
    for (const SoundManager::Clip& clip : {field.spawnSound, field.unitPickSound, field.combineSound, field.fastImprovementSound,
                                           field.uiClickSound, field.coinUseSound, field.collectionSound, field.coinSound,
                                           field.deadSound}) {
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->Seconds(), 0);
    }

    engine.RegisterScene(SoundBank::TITLE_SCENE, [](engine::Scene&) {});
    engine.LoadScene(SoundBank::TITLE_SCENE);
    SoundManager& title = CreateSoundManager(false);
    SoundBank::LoadInto(title, audio, SHIPPED);
    ASSERT_TRUE(title.backgroundMusicClip);
    EXPECT_NEAR(title.backgroundMusicClip->Seconds(), SoundBank::Music(SHIPPED, SoundBank::TITLE_MUSIC_FILE).Seconds(),
                0.01);
    EXPECT_NE(SoundBank::Music(SHIPPED, SoundBank::TITLE_MUSIC_FILE).Seconds(),
              SoundBank::Music(SHIPPED, SoundBank::MAIN_MUSIC_FILE).Seconds());
}

// A game folder moved elsewhere must play its own music, not the build's.
TEST_F(SoundBankLoadTest, MusicComesFromTheGivenContentFolder) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "herofold-sound-content";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "music");
    std::filesystem::copy_file(SHIPPED / SoundBank::TITLE_MUSIC_FILE, folder / SoundBank::MAIN_MUSIC_FILE);

    SoundManager& field = CreateSoundManager(false);
    SoundBank::LoadInto(field, audio, folder);
    ASSERT_TRUE(field.backgroundMusicClip);
    EXPECT_NEAR(field.backgroundMusicClip->Seconds(), SoundBank::Music(SHIPPED, SoundBank::TITLE_MUSIC_FILE).Seconds(),
                0.01);
    std::filesystem::remove_all(folder);
}

TEST(SoundBankMusicTest, AFileThatCannotBeUsedLeavesTheMusicSilent) {
    EXPECT_TRUE(SoundBank::Music(SHIPPED, "music/no_such_loop.json").samples.empty());
}

}  // namespace
}  // namespace game
