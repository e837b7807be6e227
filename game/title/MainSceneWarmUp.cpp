/*
 * Steps through the drawing work from Update: the first frame is skipped, frames pass idle while
 * SoundPreparation is enabled, one frame goes to the background, and later frames move next_
 * through a single numbering of the pictures. When the numbers run out the component disables
 * itself.
 */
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
    // The field shows the saved stage's monster; the book draws the others when it opens.
    const int heroes = ArtLibrary::HeroCount(), monster = heroes, items = monster + 1;
    // Each name is the first number of its group. With 20 heroes and 10 items, say, the heroes are
    // 0 to 19, the monster 20, the items 21 to 30, and the icons start at 31.
    const int icons = items + ArtLibrary::ItemCount(), pictures = icons + IconArt::COUNT;
    for (int drawn = 0; drawn < PICTURES_PER_FRAME && next_ < pictures; ++drawn, ++next_) {
        if (next_ < heroes) {
            ArtLibrary::HeroSprite(next_);
        } else if (next_ == monster) {
            const int stage = CloudManager::PersistentData.EnemyNumber;
            // A stage without a monster picture draws nothing but still uses up its number, so the
            // count moves on.
            if (stage >= 0 && stage < ArtLibrary::MonsterCount()) ArtLibrary::MonsterSprite(stage);
        } else if (next_ < icons) {
            ArtLibrary::ItemSprite(next_ - items);
        } else {
            ArtLibrary::IconSprite(Icon(next_ - icons));
        }
    }
    done_ = next_ >= pictures;
    if (done_) SetEnabled(false);
}

}  // namespace game
