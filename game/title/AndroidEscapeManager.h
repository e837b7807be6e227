#pragma once
// The phone's back key (Escape on a desktop): it closes the topmost open thing first (see BackClosable);
// with nothing open, a first press warns with a toast, a second press within releaseTime quits. While the main scene runs, every press saves the game first. One object serves
// every scene: the title scene makes it once and it outlives scene loads.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class AndroidEscapeManager : public engine::Component {
public:
    static constexpr float releaseTime = 2.0f;
    static constexpr float TOAST_SECONDS = 2.0f;
    static constexpr const char* MAIN_SCENE = "MainScene";

    static inline AndroidEscapeManager* Instance = nullptr;

    int32_t confirmCount = 0;

    void ResetConfirmCount() { confirmCount = 0; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnBackKey();
    engine::Routine ResetConfirmCountLater();
};

}  // namespace game
