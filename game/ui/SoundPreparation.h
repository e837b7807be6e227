#pragma once
// Makes a scene's sounds over its first frames instead of in the frame that builds it: the
// music loops a slice a frame, and effects the scene does not need at once a few a frame. The
// first music file goes to the SoundManager on the same object once it is ready (and starts if
// the music was asked for meanwhile); the others are only made ready for scenes to come.
// Nothing is done in the scene's first frame, which is shown as soon as it can be.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/SoundBank.h"
#include "game/ui/SoundManager.h"

namespace engine {
class AudioSystem;
}

namespace game {

class SoundPreparation : public engine::Component {
public:
    static constexpr int EFFECTS_PER_FRAME = 2;

    // The audio system must outlive this.
    SoundPreparation(engine::AudioSystem& audio, std::filesystem::path contentFolder, std::vector<std::string> musicFiles);

    // An effect to be made later into a clip of the SoundManager on the same object.
    void AddEffect(SoundManager::Clip& target, SoundBank::Effect effect, int variant = 0);
    // Hands over the scene's loop at once if it is already rendered, and drops the loops that
    // are; disables this when nothing is left.
    void Deliver();

protected:
    void Update() override;
    // A scene left before its own loop was ready lets that rendering go; the loops made ahead are
    // kept for the scenes to come.
    void OnDestroy() override;

private:
    struct PendingEffect {
        SoundManager::Clip* target;
        SoundBank::Effect effect;
        int variant;
    };

    engine::AudioSystem& audio_;
    std::filesystem::path contentFolder_;
    std::vector<std::string> musicFiles_;  // still to be made ready, the scene's own first
    std::vector<PendingEffect> effects_;
    bool delivered_ = false;
    bool started_ = false;
};

}  // namespace game
