#pragma once
// Sets the label on its object, when it awakes, to its Korean or English
// text by the current locale.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace game {

class LocaleTextManual : public engine::Component {
public:
    LocaleTextManual() = default;
    LocaleTextManual(std::string koText, std::string enText) : ko(std::move(koText)), en(std::move(enText)) {}

    std::string ko;
    std::string en;
    // null: the Label on the same object.
    engine::Label* targetText = nullptr;

protected:
    void Awake() override;
};

}  // namespace game
