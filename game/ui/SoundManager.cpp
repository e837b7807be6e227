/*
 * Plays clips that others put into its public fields, through one music source and one effect
 * source. Effect calls end in PlayEffect, which drops the sound when muted or when the source or
 * clip is unset. Music can be asked for before its clip exists: the wish is remembered and
 * SetMusicClip acts on it.
 */
#include "game/ui/SoundManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/store/StoreSystem.h"

namespace game {

void SoundManager::Awake() {
    Instance = this;
    const engine::KeyValueStore& store = engine::StoreSystem::Store();
    // A key not stored yet reads as 0, so both kinds of sound start unmuted.
    BGM_Muted = store.GetInt(BGM_MUTED_KEY, 0) == 1;
    FX_Muted = store.GetInt(FX_MUTED_KEY, 0) == 1;
}

void SoundManager::OnDestroy() {
    // Another manager may have awoken since and taken Instance, and its pointer must not be
    // cleared.
    if (Instance == this) Instance = nullptr;
}

void SoundManager::SetMusicClip(Clip clip) {
    backgroundMusicClip = std::move(clip);
    if (musicWanted_) PlayBGM();
}

void SoundManager::PlayBGM() {
    // Noted before the checks, so a request made while the clip is still being rendered starts the
    // music when SetMusicClip comes.
    musicWanted_ = true;
    if (BGM_Muted || !backgroundMusic || !backgroundMusicClip) return;
    backgroundMusic->Play(backgroundMusicClip, true);
}

void SoundManager::StopBGM() {
    musicWanted_ = false;
    if (backgroundMusic) backgroundMusic->Stop();
}

void SoundManager::PlayEffect(const Clip& clip) {
    if (FX_Muted || !effectSound || !clip) return;
    effectSound->PlayOneShot(*clip);
}

void SoundManager::PlayAttackSound() {
    if (attackSounds.empty()) return;
    PlayEffect(attackSounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(attackSounds.size())))]);
}

void SoundManager::PlaySpawnSound() { PlayEffect(spawnSound); }
void SoundManager::PlayUnitPickSound() { PlayEffect(unitPickSound); }
void SoundManager::PlayCombineSound() { PlayEffect(combineSound); }

void SoundManager::PlayCombineSound(int newNumber) {
    if (combineSounds.empty()) {
        PlayCombineSound();
        return;
    }
    const int last = static_cast<int>(combineSounds.size()) - 1;
    // With 12 clips, number 5 plays clip 5 and number 15 plays clip 11.
    PlayEffect(combineSounds[static_cast<size_t>(std::clamp(newNumber, 0, last))]);
}
void SoundManager::PlayFastImprovementSound() { PlayEffect(fastImprovementSound); }
void SoundManager::PlayUIClickSound() { PlayEffect(uiClickSound); }
void SoundManager::PlayCoinUseSound() { PlayEffect(coinUseSound); }
void SoundManager::PlayCollectionSound() { PlayEffect(collectionSound); }
void SoundManager::PlayCoinSound() { PlayEffect(coinSound); }
void SoundManager::PlayDeadSound() { PlayEffect(deadSound); }

void SoundManager::SetBGMMuted(bool muted) {
    engine::KeyValueStore& store = engine::StoreSystem::Store();
    store.SetInt(BGM_MUTED_KEY, muted ? 1 : 0);
    BGM_Muted = muted;
    store.Save();
}

void SoundManager::SetFXMuted(bool muted) {
    engine::KeyValueStore& store = engine::StoreSystem::Store();
    store.SetInt(FX_MUTED_KEY, muted ? 1 : 0);
    FX_Muted = muted;
    store.Save();
}

}  // namespace game
