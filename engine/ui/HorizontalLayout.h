// Ui::HorizontalLayout: children left to right (see LayoutGroup).
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine::Ui {

class HorizontalLayout : public LayoutGroup {
public:
    HorizontalLayout() : LayoutGroup(false) {}
};

} // namespace Engine::Ui
