#include "game/title/MainSceneWarmUp.h"

#include "game/art/ArtLibrary.h"
#include "game/save/CloudManager.h"
#include "game/stages/StageBackgrounds.h"

namespace game {

void MainSceneWarmUp::Update() {
    if (done_ || frames_++ == 0) return;
    if (!backgroundDrawn_) {
        backgroundDrawn_ = true;
        StageBackgrounds::Picture(StageBackgrounds::ThemeOfStage(CloudManager::PersistentData.EnemyNumber));
        return;
    }
    const int heroes = ArtLibrary::HeroCount(), pictures = heroes + ArtLibrary::MonsterCount();
    for (int drawn = 0; drawn < PICTURES_PER_FRAME && next_ < pictures; ++drawn, ++next_) {
        if (next_ < heroes) {
            ArtLibrary::HeroSprite(next_);
        } else {
            ArtLibrary::MonsterSprite(next_ - heroes);
        }
    }
    done_ = next_ >= pictures;
    if (done_) SetEnabled(false);
}

}  // namespace game
