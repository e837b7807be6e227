#pragma once
// The scene's music and sound effects, and the player's two mute switches
// (stored as "BGM_MUTED" and "FX_MUTED"). Effects play as overlapping
// one-shots on one source and are silent while effects are muted; the music
// obeys only its own flag. A missing music source makes the music calls do nothing.
#include <memory>
#include <vector>

#include "engine/core/Component.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/EffectSource.h"
#include "engine/audio/MusicSource.h"

namespace game {

class SoundManager : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    static constexpr const char* BGM_MUTED_KEY = "BGM_MUTED";
    static constexpr const char* FX_MUTED_KEY = "FX_MUTED";

    static inline SoundManager* Instance = nullptr;

    // The music source and what it plays; either may be unset.
    std::unique_ptr<engine::MusicSource> backgroundMusic;
    Clip backgroundMusicClip;
    // Sets what the music plays, starting it if the music was asked for and not muted.
    void SetMusicClip(Clip clip);
    std::unique_ptr<engine::EffectSource> effectSound;
    Clip spawnSound, unitPickSound, combineSound, fastImprovementSound, uiClickSound, coinUseSound, collectionSound,
        coinSound, deadSound;
    std::vector<Clip> attackSounds;
    std::vector<Clip> combineSounds;  // rising in pitch; one per new number, the last for all above

    void PlayBGM();
    void StopBGM();

    void PlayAttackSound();
    void PlaySpawnSound();
    void PlayUnitPickSound();
    void PlayCombineSound();
    // The merge's chime for the number it made: higher numbers ring higher.
    void PlayCombineSound(int newNumber);
    void PlayFastImprovementSound();
    void PlayUIClickSound();
    void PlayCoinUseSound();
    void PlayCollectionSound();
    void PlayCoinSound();
    void PlayDeadSound();

    bool IsBGMMuted() const { return BGM_Muted; }
    bool IsFXMuted() const { return FX_Muted; }
    // Stores the flag and flushes the store; the music is not started or stopped here.
    void SetBGMMuted(bool muted);
    void SetFXMuted(bool muted);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayEffect(const Clip& clip);

    bool musicWanted_ = false;  // PlayBGM came last, not StopBGM
    bool BGM_Muted = false;
    bool FX_Muted = false;
};

}  // namespace game
