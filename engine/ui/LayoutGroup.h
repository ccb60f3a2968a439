// Ui::LayoutGroup: arranges the active children of its rectangle in sibling order along one
// axis (VerticalLayout: top to bottom; HorizontalLayout: left to right), with padding, spacing
// and an alignment of the whole run inside the padded area. Children keep their own size
// along the axis; across it they keep theirs too unless the group controls it (then they span
// the padded area). With fitToContent the group's own size along the axis becomes its
// content's.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/TextLayout.h"

namespace Engine::Ui {

class Rect;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0;
    TextAlign childAlignment = TextAlign::UpperLeft;
    bool controlChildWidth = false;  // vertical groups: children span the padded width
    bool controlChildHeight = false; // horizontal groups: children span the padded height
    bool fitToContent = false;

    void Arrange(Rect& own);
    void FitToContent(Rect& own);

protected:
    explicit LayoutGroup(bool vertical) : _vertical(vertical) { SetTag(ComponentTag::LayoutGroup); }

private:
    float ContentLength(Rect& own) const;
    bool _vertical;
};

} // namespace Engine::Ui
