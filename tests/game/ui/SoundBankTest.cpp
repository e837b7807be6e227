/*
 * Checks the generated sound effects and music loops, from single buffers up to whole scenes.
 * LoadInto gives a sound manager its clips, and a SoundPreparation component on the same object
 * finishes the music in slices over the following frames until it disables itself. Rendered loops
 * are shared through SoundBank by folder and file name, so tests that need a loop not yet made use
 * a folder of their own. Frames must be run between loading and checking music that is not ready.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/audio/Loudness.h"
#include "game/audio/MusicLoader.h"
#include "game/content/ContentLoader.h"
#include "game/ui/SoundPreparation.h"
#include "game/ui/SoundBank.h"
#include "game/ui/SoundManager.h"
#include "game/ui/SoundFixture.h"

namespace game {
namespace {

// An effect without a case gets 0, which a buffer longer than 0.01 s cannot meet, so a new effect
// fails the length check until it has a limit here.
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
            const engine::PcmBuffer pcm = SoundBank::MakeEffect(effect, variant);
            EXPECT_GT(pcm.Seconds(), 0.01f);
            EXPECT_LE(pcm.Seconds(), LengthLimit(effect));
            EXPECT_LE(Loudness::Peak(pcm), SoundBank::EFFECT_PEAK + 1e-4f);
            // The loudness may lie up to 40 percent under the common target but just 1 percent
            // over it.
            EXPECT_GT(Loudness::Rms(pcm), SoundBank::EFFECT_RMS * 0.6f);
            EXPECT_LE(Loudness::Rms(pcm), SoundBank::EFFECT_RMS * 1.01f);
        }
    }
    EXPECT_NE(SoundBank::MakeEffect(SoundBank::Effect::Attack, 0).samples,
              SoundBank::MakeEffect(SoundBank::Effect::Attack, 1).samples);
}

class SoundBankLoadTest : public SoundFixture {
protected:
    // Runs frames until the scene's music is ready (a few dozen frames at most).
    void RenderMusic(const SoundManager& sound) {
        // The preparation disables itself when its work is done, which is the sign waited for; the
        // cap of 600 frames keeps a stuck one from hanging the run. A failed ASSERT leaves just
        // this helper, and the calling test goes on.
        const auto* preparation = sound.gameObject().GetComponent<SoundPreparation>();
        ASSERT_TRUE(preparation);
        for (int frame = 0; frame < 600 && preparation->enabled(); ++frame) engine.RunFrames(1);
        EXPECT_FALSE(preparation->enabled());
    }
};

const std::filesystem::path SHIPPED = ContentLoader::DefaultFolder();

// Reads the length from the score through MusicLoader, which gives the clip checks a value that
// does not come from SoundBank.
float ScoreSeconds(const std::filesystem::path& folder, const char* file) { return MusicLoader::Load(folder, file).Seconds(); }

TEST_F(SoundBankLoadTest, EachSceneGetsEveryClipAndItsOwnMusic) {
    SoundManager& field = CreateSoundManager(false);
    SoundBank::LoadInto(field, audio, SHIPPED);
    RenderMusic(field);
    ASSERT_TRUE(field.backgroundMusicClip);
    EXPECT_TRUE(field.backgroundMusicClip->IsStreamed());
    EXPECT_NEAR(field.backgroundMusicClip->Seconds(), ScoreSeconds(SHIPPED, SoundBank::MAIN_MUSIC_FILE), 0.01);
    EXPECT_EQ(field.attackSounds.size(), size_t(SoundBank::ATTACK_VARIANTS));
    for (const SoundManager::Clip& clip : {field.spawnSound, field.unitPickSound, field.combineSound, field.fastImprovementSound,
                                           field.uiClickSound, field.coinUseSound, field.collectionSound, field.coinSound,
                                           field.deadSound}) {
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->Seconds(), 0);
    }

    // An empty scene is enough: LoadInto is passed no scene, and the name of the active one
    // decides the music.
    engine.RegisterScene(SoundBank::TITLE_SCENE, [](engine::Scene&) {});
    engine.LoadScene(SoundBank::TITLE_SCENE);
    SoundManager& title = CreateSoundManager(false);
    SoundBank::LoadInto(title, audio, SHIPPED);
    RenderMusic(title);
    ASSERT_TRUE(title.backgroundMusicClip);
    EXPECT_NEAR(title.backgroundMusicClip->Seconds(), ScoreSeconds(SHIPPED, SoundBank::TITLE_MUSIC_FILE), 0.01);
    // Scores of equal length would leave the duration checks unable to tell the wrong file from
    // the right one.
    EXPECT_NE(ScoreSeconds(SHIPPED, SoundBank::TITLE_MUSIC_FILE), ScoreSeconds(SHIPPED, SoundBank::MAIN_MUSIC_FILE));
}

// Building a scene renders no music: the loops follow a slice a frame, the title's first and then
// the field's, ahead of Start; music asked for meanwhile starts as soon as its loop is ready. The
// title makes the effects it does not play over its first frames too.
// (A fresh folder, so nothing is rendered yet.) A game folder moved elsewhere plays its own music.
TEST_F(SoundBankLoadTest, MusicIsRenderedOverFramesFromTheGivenContentFolder) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "herofold-sound-content";
    // A run stopped by a failed ASSERT does not reach the removal at the end, so leftovers go
    // first; copy_file would fail on an existing target.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "music");
    // The two scores trade names, so a clip's length shows which folder was read: the title's loop
    // must last as long as the shipped main music.
    std::filesystem::copy_file(SHIPPED / SoundBank::MAIN_MUSIC_FILE, folder / SoundBank::TITLE_MUSIC_FILE);
    std::filesystem::copy_file(SHIPPED / SoundBank::TITLE_MUSIC_FILE, folder / SoundBank::MAIN_MUSIC_FILE);

    engine.RegisterScene(SoundBank::TITLE_SCENE, [](engine::Scene&) {});
    engine.LoadScene(SoundBank::TITLE_SCENE);
    SoundManager& title = CreateSoundManager(false);
    title.backgroundMusic = audio.CreateMusicSource();
    SoundBank::LoadInto(title, audio, folder);
    EXPECT_FALSE(title.backgroundMusicClip);
    EXPECT_TRUE(title.spawnSound && title.uiClickSound) << "what the title plays at once";
    EXPECT_FALSE(title.coinSound) << "the field's sounds follow";
    // The request comes while there is no clip; it has to be remembered and carried out when the
    // loop arrives.
    title.PlayBGM();
    EXPECT_FALSE(MusicPlaying(title));
    int frames = 0;
    for (; frames < 600 && !title.backgroundMusicClip; ++frames) engine.RunFrames(1);
    EXPECT_GT(frames, 3) << "the work is spread over frames";
    ASSERT_TRUE(title.backgroundMusicClip);
    EXPECT_TRUE(MusicPlaying(title)) << "the music asked for starts once ready";
    EXPECT_NEAR(title.backgroundMusicClip->Seconds(), ScoreSeconds(SHIPPED, SoundBank::MAIN_MUSIC_FILE), 0.01);
    // The loops are made one after the other: the field's is still unfinished when the title's
    // becomes ready.
    EXPECT_FALSE(SoundBank::MusicReady(folder, SoundBank::MAIN_MUSIC_FILE));
    RenderMusic(title);
    EXPECT_TRUE(SoundBank::MusicReady(folder, SoundBank::MAIN_MUSIC_FILE)) << "the field's loop is made ahead";
    EXPECT_TRUE(title.coinSound && title.deadSound);
    for (const SoundManager::Clip& attack : title.attackSounds) EXPECT_TRUE(attack);

    engine.RegisterScene("MainScene", [](engine::Scene&) {});
    engine.LoadScene("MainScene");
    SoundManager& field = CreateSoundManager(false);
    SoundBank::LoadInto(field, audio, folder);
    ASSERT_TRUE(field.backgroundMusicClip) << "a loop made ahead is there at once";
    EXPECT_NEAR(field.backgroundMusicClip->Seconds(), ScoreSeconds(SHIPPED, SoundBank::TITLE_MUSIC_FILE), 0.01);
    std::filesystem::remove_all(folder);
}

// The title's loop is let go of once no scene plays it (the field is played far longer), and a scene
// that asks for it again gets the very same bytes, rendered again.
TEST(SoundBankMusicTest, ALoopNoOneHoldsIsLetGoOfAndMadeAgainAlike) {
    SoundBank::Wav first = SoundBank::Music(SHIPPED, SoundBank::TITLE_MUSIC_FILE);
    ASSERT_TRUE(first);
    // This compares pointers, so it shows one shared object and not merely equal bytes.
    EXPECT_EQ(SoundBank::Music(SHIPPED, SoundBank::TITLE_MUSIC_FILE), first) << "one copy while it is held";
    EXPECT_TRUE(SoundBank::MusicReady(SHIPPED, SoundBank::TITLE_MUSIC_FILE));
    // A copy of the bytes, not a second owner, so that resetting first can free the loop; the weak
    // pointer then shows whether anyone else kept it.
    const std::vector<uint8_t> bytes = *first;
    const std::weak_ptr<const std::vector<uint8_t>> held = first;
    first.reset();
    EXPECT_TRUE(held.expired()) << "the sound bank still holds the loop";
    EXPECT_FALSE(SoundBank::MusicReady(SHIPPED, SoundBank::TITLE_MUSIC_FILE)) << "rendered again when asked for";
    const SoundBank::Wav again = SoundBank::Music(SHIPPED, SoundBank::TITLE_MUSIC_FILE);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, bytes);
}

// Start pressed before the title's loop is ready: the loop's unfinished rendering, a buffer as long
// as the loop, is let go with the title instead of being kept all session; shown again, the title
// renders it anew, from its start.
TEST_F(SoundBankLoadTest, AScenesLoopLeftUnfinishedIsLetGoOf) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "herofold-sound-abandoned";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "music");
    std::filesystem::copy_file(SHIPPED / SoundBank::TITLE_MUSIC_FILE, folder / SoundBank::TITLE_MUSIC_FILE);
    const auto slicesToFinish = [&](const std::filesystem::path& from) {
        // The count starts at 1 for the call that returns true: false, false, true gives 3.
        int slices = 1;
        while (!SoundBank::PrepareMusic(from, SoundBank::TITLE_MUSIC_FILE, SoundBank::MUSIC_SAMPLES_PER_FRAME)) ++slices;
        return slices;
    };

    engine.RegisterScene(SoundBank::TITLE_SCENE, [](engine::Scene&) {});
    engine.RegisterScene("MainScene", [](engine::Scene&) {});
    engine.LoadScene(SoundBank::TITLE_SCENE);
    SoundBank::LoadInto(CreateSoundManager(false), audio, folder);
    // Four frames begin the rendering without finishing it. If the loop were ready by then, there
    // would be nothing unfinished to let go of, so the ASSERT below stops the test.
    engine.RunFrames(4);
    ASSERT_FALSE(SoundBank::MusicReady(folder, SoundBank::TITLE_MUSIC_FILE)) << "left while rendering";
    engine.LoadScene("MainScene");
    engine.RunFrames(1);

    // The same score takes the same number of slices from its start, so equal counts mean that
    // nothing was kept. A resumed rendering would need fewer calls than the fresh folder.
    const int afterLeaving = slicesToFinish(folder);
    // Nested in the first folder so that one removal takes both, yet a path of its own with no
    // rendering behind it.
    const std::filesystem::path fresh = folder / "fresh";
    std::filesystem::create_directories(fresh / "music");
    std::filesystem::copy_file(SHIPPED / SoundBank::TITLE_MUSIC_FILE, fresh / SoundBank::TITLE_MUSIC_FILE);
    EXPECT_EQ(afterLeaving, slicesToFinish(fresh)) << "rendered anew, not resumed from a kept buffer";
    std::filesystem::remove_all(folder);
}

// Ready means here that nothing is left to wait for, not that a loop exists: a missing file
// reports ready and yields a null result, so code that polls for readiness comes to an end.
TEST(SoundBankMusicTest, AFileThatCannotBeUsedLeavesTheMusicSilent) {
    EXPECT_TRUE(SoundBank::MusicReady(SHIPPED, "music/no_such_loop.json"));
    EXPECT_FALSE(SoundBank::Music(SHIPPED, "music/no_such_loop.json"));
}

}  // namespace
}  // namespace game
