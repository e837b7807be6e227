#pragma once
// Children stacked top to bottom, each as wide as the group less its padding
// (unless expandWidth is off), keeping its own height.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
public:
    bool expandWidth = true;
    void Rebuild() override;
};

}  // namespace engine
