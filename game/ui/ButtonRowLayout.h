#pragma once
// Lays the shown children of its object side by side, centred, each as tall
// as the row and as wide as fits (up to maxCellWidth): the dialog's answer
// buttons, however many of them a dialog shows.
#include "engine/ui/LayoutGroup.h"

namespace game {

class ButtonRowLayout : public engine::LayoutGroup {
public:
    float maxCellWidth = 220;

    void Rebuild() override;
};

}  // namespace game
