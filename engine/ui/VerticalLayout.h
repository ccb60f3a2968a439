// Ui::VerticalLayout: children top to bottom (see LayoutGroup).
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine::Ui {

class VerticalLayout : public LayoutGroup {
public:
    VerticalLayout() : LayoutGroup(true) {}
};

} // namespace Engine::Ui
