#pragma once
// Translates the label on its object once, when it awakes: the label's
// authored text is a key of the language file and is replaced by its text.
#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace game {

class LocaleText : public engine::Component {
public:
    // null: the Label on the same object.
    engine::Label* idText = nullptr;

protected:
    void Awake() override;
};

}  // namespace game
