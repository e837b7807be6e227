#pragma once
// Draws the sheet of whichever stand-in service has a request waiting for the player (the first of its
// sources in the order added), over everything else of the screen, and hides it when nothing waits.
// The builder makes it an object that outlives scene loads, so the sheets answer in every scene.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "game/services/StandInSheetSource.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace game {

class StandInSheetHost : public engine::Component {
public:
    // A sheet with a list is taller than one with a message only.
    static constexpr float WINDOW_WIDTH = 640;
    static constexpr float LIST_WINDOW_HEIGHT = 1000;
    static constexpr float MESSAGE_WINDOW_HEIGHT = 640;
    static constexpr float ICON_SIZE = 110;
    static constexpr float FULL_SCREEN_ICON_SIZE = 320;

    static inline StandInSheetHost* Instance = nullptr;

    // Set by the builder.
    engine::GameObject* sheetPanel = nullptr;
    engine::RectTransform* window = nullptr;
    engine::Image* icon = nullptr;
    engine::Label* titleText = nullptr;
    engine::Label* messageText = nullptr;
    engine::GameObject* listView = nullptr;
    engine::RectTransform* listContent = nullptr;
    engine::RectTransform* buttonBar = nullptr;

    void AddSource(std::unique_ptr<StandInSheetSource> source);

    bool IsShowing() const { return shown_.has_value(); }
    // The sheet on screen, or null.
    const StandInSheetView* Shown() const { return shown_ ? &*shown_ : nullptr; }
    // The answer buttons on screen, in order (what a player or a test presses).
    const std::vector<engine::Button*>& Buttons() const { return buttons_; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Show(StandInSheetView view);
    void Hide();
    void ClearBuilt();

    std::vector<std::unique_ptr<StandInSheetSource>> sources_;
    std::optional<StandInSheetView> shown_;
    std::vector<engine::GameObject*> built_;  // rows and buttons of the sheet on screen
    std::vector<engine::Button*> buttons_;
};

}  // namespace game
