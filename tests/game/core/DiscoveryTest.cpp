/*
 * Checks that the first hero of a number is announced once, with a panel, a sound, particle
 * effects, a leaderboard score and a save, and that later ones are not. Heroes are made through
 * UnitGenerator, directly or by combining, and the outcome is read from the panel, the audio
 * source, the recording services and the store. Restoring a saved game is tested apart, since it
 * must fill the field without any of this.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/store/StoreSystem.h"
#include "engine/ui/Label.h"
#include "game/core/Game.h"
#include "game/field/Unit.h"
#include "game/field/UnitGenerator.h"
#include "game/save/CloudManager.h"
#include "game/save/GameServicesIds.h"
#include "game/save/RecordingGameServices.h"
#include "game/support/MainSceneHarness.h"
#include "game/ui/CollectionWindow.h"
#include "game/ui/NewCollectionPanel.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UnitCollectionItem.h"

namespace game {
namespace {

// Tells the effects from other particles by the scale of their root, compared exactly, so they
// must carry the constant unchanged. Inactive children count too, and a root counts once however
// many particle systems it holds.
int CelebrationEffects(engine::Scene& scene) {
    int count = 0;
    for (engine::GameObject* root : scene.RootObjects()) {
        // A destroyed root can still be listed in the scene.
        if (root->IsDestroyed()) continue;
        count += static_cast<int>(root->GetComponentsInChildren<engine::ParticleSystem>(true).size() > 0 &&
                                  root->transform().localScale().x == NewCollectionPanel::PARTICLE_SCALE);
    }
    return count;
}

// The main scene with a signed-in recording client and only the collection sound audible, so the
// effects that play are the announcements.
class DiscoveryTest : public testing::Test {
protected:
    // Runs after all members are built, so the scene's SoundManager exists and its sounds can be
    // replaced.
    DiscoveryTest() {
        CloudManager::SetGameServices(&services);
        field.PauseSpawning();
        SoundManager& sound = *SoundManager::Instance;
        sound.effectSound = audio.CreateEffectSource();
        // CollectionSounds counts what is playing at the moment, so the clip has to outlast the
        // checks that add up announcements.
        sound.collectionSound = audio.CreateClip(engine::Synth::Tone(engine::Waveform::Sine, 440, 2));
    }
    // Both are undone while the members still live: the source belongs to the audio system below,
    // and CloudManager would otherwise keep a pointer to a services object that is gone.
    ~DiscoveryTest() override {
        SoundManager::Instance->effectSound.reset();
        CloudManager::SetGameServices(nullptr);
    }

    Game& game() { return field.game(); }
    Unit& Create(int number) { return UnitGenerator::Instance->CreateUnit(game().HeroProfiles[size_t(number)]); }
    int CollectionSounds() const { return SoundManager::Instance->effectSound->PlayingCount(); }
    static bool Saved() { return engine::StoreSystem::Store().HasKey(CloudManager::PERSISTENT_DATA_KEY); }
    // Erases the stored record, so that a later Saved() proves a new write.
    static void ForgetSave() { engine::StoreSystem::Store().DeleteKey(CloudManager::PERSISTENT_DATA_KEY); }

    // Members are destroyed in reverse order, so the scene goes first and the audio system and
    // services outlive it.
    engine::AudioSystem audio{{.driver = "dummy"}};
    RecordingGameServices services;
    MainSceneHarness field;
};

TEST_F(DiscoveryTest, NewNumberIsAnnouncedOnceAndASecondHeroOfItIsNot) {
    NewCollectionPanel& panel = *NewCollectionPanel::Instance;
    ASSERT_FALSE(game().HeroProfiles[3].Found);
    ForgetSave();

    Create(3);
    EXPECT_TRUE(game().HeroProfiles[3].Found);
    EXPECT_EQ(CollectionSounds(), 1);
    // The score is the hero number plus one: number 3 reports 4.
    EXPECT_EQ(services.ScoresOf(GameServicesIds::leaderboard_hero_rank), std::vector<int64_t>{4});
    ASSERT_TRUE(panel.IsOpen());
    EXPECT_EQ(panel.HeroNumber(), 3);
    EXPECT_EQ(panel.m_title->text(), "New Hero!");
    EXPECT_EQ(CelebrationEffects(field.scene()), static_cast<int>(panel.particles.size()));
    EXPECT_TRUE(CollectionWindow::Instance->UnitItems()[3]->IsFound());
    ASSERT_TRUE(Saved());
    EXPECT_TRUE(CloudManager::PersistentData.HeroProfiles[3].Found);

    // Closed and erased here, so that an open panel or a stored record below could only come from
    // the second hero.
    panel.CloseNewCollectionPanel();
    ForgetSave();
    Create(3);
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_EQ(CollectionSounds(), 1);
    EXPECT_EQ(services.ScoresOf(GameServicesIds::leaderboard_hero_rank).size(), 1u);
    EXPECT_FALSE(Saved());
}

TEST_F(DiscoveryTest, CombiningIntoANewNumberAnnouncesIt) {
    game().TotalImprovement->fastImprovementRate = -1;  // never a Double Up
    // The first 5 is itself new and announced, which opens the panel and plays the first of the
    // two sounds expected at the end.
    Unit& first = Create(5);
    Unit& second = Create(5);
    NewCollectionPanel::Instance->CloseNewCollectionPanel();
    UnitGenerator::Instance->CombineUnits(first, second);
    EXPECT_TRUE(NewCollectionPanel::Instance->IsOpen());
    EXPECT_EQ(NewCollectionPanel::Instance->HeroNumber(), 6);
    EXPECT_EQ(CollectionSounds(), 2);
}

TEST_F(DiscoveryTest, CelebrationEffectsGoAfterFiveSeconds) {
    Create(2);
    const int effects = CelebrationEffects(field.scene());
    // Without at least one effect the comparisons below would prove nothing.
    ASSERT_GT(effects, 0);
    field.Step(4.9f);
    EXPECT_EQ(CelebrationEffects(field.scene()), effects);
    // 4.9 + 0.2 = 5.1 seconds, just past the five.
    field.Step(0.2f);
    EXPECT_EQ(CelebrationEffects(field.scene()), 0);
}

// Heroes restored from the save are found already: loading a game announces nothing.
TEST(DiscoveryLoadTest, RestoredHeroesAnnounceNothing) {
    // The record must be complete before the harness is built, as the scene loads it while
    // starting.
    MainSceneHarness::Options options;
    // Eight profiles, so that index 7 exists.
    options.record.HeroProfiles.resize(8);
    options.record.HeroProfiles[7].Found = true;
    options.record.UnitData.push_back({7, 100, {0, -2, 0}, 0});
    MainSceneHarness field(options);
    ASSERT_EQ(field.game().CurrentUnitCount(), 1);
    EXPECT_FALSE(NewCollectionPanel::Instance->IsOpen());
    EXPECT_TRUE(CollectionWindow::Instance->UnitItems()[7]->IsFound());
}

}  // namespace
}  // namespace game
