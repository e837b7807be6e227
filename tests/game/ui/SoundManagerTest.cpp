/*
 * Checks when the sound manager starts, stops or holds back its music and effects, and how its two
 * mute flags reach the store. A test builds a manager through the fixture, which reads the flags
 * as it awakes, then calls it and looks at the playing state of its audio sources. Effects are
 * judged by the number of one-shots running, music by whether its source plays.
 */
#include "SoundFixture.h"

#include <optional>

using game::SoundManager;

namespace {

using SoundManagerTest = SoundFixture;

// Of the five stored states only 1 means muted: a missing key, 0, 2 and -1 all leave the sound on.
TEST_F(SoundManagerTest, FlagsAreReadFromTheStoreOnlyExactOneMeansMuted) {
    ASSERT_FALSE(audio.IsSilent());
    const struct {
        std::optional<int> stored;
        bool muted;
    } cases[] = {{std::nullopt, false}, {0, false}, {1, true}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        for (const char* key : {"BGM_MUTED", "FX_MUTED"}) {
            if (c.stored) Store().SetInt(key, *c.stored); else Store().DeleteKey(key);
        }
        // Both keys must be written before this call, because the flags are read as the manager
        // awakes. Each round adds a manager to the same scene, and Instance has to follow the
        // newest.
        const SoundManager& sound = CreateSoundManager(false);
        EXPECT_EQ(SoundManager::Instance, &sound);
        EXPECT_EQ(sound.IsBGMMuted(), c.muted) << c.stored.value_or(-99);
        EXPECT_EQ(sound.IsFXMuted(), c.muted) << c.stored.value_or(-99);
    }
}

TEST_F(SoundManagerTest, EveryEffectPlaysAsAnOverlappingOneShotUnlessEffectsAreMuted) {
    const struct {
        const char* name;
        void (SoundManager::*play)();
    } effects[] = {
        {"attack", &SoundManager::PlayAttackSound},       {"spawn", &SoundManager::PlaySpawnSound},
        {"unit pick", &SoundManager::PlayUnitPickSound},  {"combine", &SoundManager::PlayCombineSound},
        {"fast", &SoundManager::PlayFastImprovementSound}, {"click", &SoundManager::PlayUIClickSound},
        {"coin use", &SoundManager::PlayCoinUseSound},    {"collection", &SoundManager::PlayCollectionSound},
        {"coin", &SoundManager::PlayCoinSound},           {"dead", &SoundManager::PlayDeadSound},
    };
    SoundManager& sound = CreateSoundManager();
    int expected = 0;
    for (const auto& effect : effects) {
        (sound.*effect.play)();
        EXPECT_EQ(EffectsPlaying(sound), ++expected) << effect.name;
    }
    // The count stands at 10 here, and ten more calls must leave it there.
    sound.SetFXMuted(true);
    for (const auto& effect : effects) {
        (sound.*effect.play)();
        EXPECT_EQ(EffectsPlaying(sound), expected) << effect.name << " while muted";
    }
    sound.PlayBGM();
    EXPECT_TRUE(MusicPlaying(sound)) << "the music obeys its own flag only";
}

TEST_F(SoundManagerTest, MuteSwitchesStoreTheirKeysWithoutTouchingTheMusic) {
    SoundManager& sound = CreateSoundManager();
    sound.PlayBGM();
    sound.SetBGMMuted(true);
    EXPECT_TRUE(MusicPlaying(sound));
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(Store().GetInt("BGM_MUTED", -1), 1);
    sound.SetFXMuted(true);
    EXPECT_EQ(Store().GetInt("FX_MUTED", -1), 1);
    sound.SetBGMMuted(false);
    sound.SetFXMuted(false);
    EXPECT_EQ(Store().GetInt("BGM_MUTED", -1), 0);
    EXPECT_EQ(Store().GetInt("FX_MUTED", -1), 0);
}

TEST_F(SoundManagerTest, MutedMusicDoesNotStartAndStopAlwaysStops) {
    SoundManager& sound = CreateSoundManager();
    sound.SetBGMMuted(true);
    sound.PlayBGM();
    EXPECT_FALSE(MusicPlaying(sound));
    sound.SetBGMMuted(false);
    sound.PlayBGM();
    EXPECT_TRUE(MusicPlaying(sound));
    // The flag is set while the music plays, so StopBGM is seen to work under mute as well.
    sound.SetBGMMuted(true);
    sound.StopBGM();
    EXPECT_FALSE(MusicPlaying(sound));
}

TEST_F(SoundManagerTest, WithoutAMusicSourceTheMusicCallsDoNothing) {
    SoundManager& sound = CreateSoundManager(false);
    sound.PlayBGM();
    sound.StopBGM();
    // An empty list leaves no attack clip to choose from, and the call must then start nothing.
    sound.attackSounds.clear();
    sound.PlayAttackSound();
    EXPECT_EQ(EffectsPlaying(sound), 0);
}

}  // namespace
