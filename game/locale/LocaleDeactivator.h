#pragma once
// Keeps its object only under one locale: when it awakes under any other
// locale, it deactivates the object and everything under it.
#include <string>

#include "engine/core/Component.h"

namespace game {

class LocaleDeactivator : public engine::Component {
public:
    LocaleDeactivator() = default;
    explicit LocaleDeactivator(std::string targetLocale) : TargetLocale(std::move(targetLocale)) {}

    std::string TargetLocale = "en";

protected:
    void Awake() override;
};

}  // namespace game
