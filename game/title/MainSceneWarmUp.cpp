#include "game/title/MainSceneWarmUp.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/art/ArtLibrary.h"
#include "game/art/IconArt.h"
#include "game/save/CloudManager.h"
#include "game/stages/StageBackgrounds.h"
#include "game/ui/SoundManager.h"
#include "game/ui/SoundPreparation.h"

namespace game {

void MainSceneWarmUp::Update() {
    // The title's first frame is shown before any of this.
    if (done_ || !std::exchange(started_, true)) return;
    const SoundManager* sound = SoundManager::Instance;
    if (const auto* sounds = sound ? sound->gameObject().GetComponent<SoundPreparation>() : nullptr; sounds && sounds->enabled()) {
        return;
    }
    if (!backgroundDrawn_) {
        backgroundDrawn_ = true;
        StageBackgrounds::Picture(StageBackgrounds::ThemeOfStage(CloudManager::PersistentData.EnemyNumber));
        return;
    }
    const int heroes = ArtLibrary::HeroCount(), monsters = heroes + ArtLibrary::MonsterCount();
    const int items = monsters + ArtLibrary::ItemCount(), pictures = items + IconArt::COUNT;
    for (int drawn = 0; drawn < PICTURES_PER_FRAME && next_ < pictures; ++drawn, ++next_) {
        if (next_ < heroes) {
            ArtLibrary::HeroSprite(next_);
        } else if (next_ < monsters) {
            // The field shows the saved stage's monster; the book draws the others when it opens.
            ArtLibrary::MonsterSprite(CloudManager::PersistentData.EnemyNumber);
            next_ = monsters - 1;
        } else if (next_ < items) {
            ArtLibrary::ItemSprite(next_ - monsters);
        } else {
            ArtLibrary::IconSprite(Icon(next_ - items));
        }
    }
    done_ = next_ >= pictures;
    if (done_) SetEnabled(false);
}

}  // namespace game
