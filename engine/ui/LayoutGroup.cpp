// Arranging children along an axis.
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Rect.h"

namespace Engine::Ui {
namespace {

// Fractions of the free space left of (column) or above (row) the content.
float ColumnOf(TextAlign a) {
    // The left alignments reach the default and put no free space before the content.
    switch (a) {
    case TextAlign::UpperCenter:
    case TextAlign::MiddleCenter:
    case TextAlign::LowerCenter:
        return 0.5f;
    case TextAlign::UpperRight:
    case TextAlign::MiddleRight:
    case TextAlign::LowerRight:
        return 1.0f;
    default:
        return 0.0f;
    }
}

float RowOf(TextAlign a) {
    switch (a) {
    case TextAlign::MiddleLeft:
    case TextAlign::MiddleCenter:
    case TextAlign::MiddleRight:
        return 0.5f;
    case TextAlign::LowerLeft:
    case TextAlign::LowerCenter:
    case TextAlign::LowerRight:
        return 1.0f;
    default:
        return 0.0f;
    }
}

} // namespace

float LayoutGroup::ContentLength(Rect& own) const {
    float total = 0;
    int count = 0;
    own.ForEachChildRect([&](Rect& child) {
        total += _vertical ? child.Height() : child.Width();
        ++count;
    });
    // Gaps lie only between children: three of length 20 with spacing 5 give 60 + 10 = 70. Without
    // children, count - 1 would subtract a gap.
    return count > 0 ? total + spacing * static_cast<float>(count - 1) : 0.0f;
}

void LayoutGroup::FitToContent(Rect& own) {
    const float content = ContentLength(own);
    if (_vertical) {
        const float target = padding.top + padding.bottom + content;
        // Adds the difference because sizeDelta is only the part beyond the anchors' span: a
        // height of 100 with a target of 130 grows by 30, stretched or not.
        own.sizeDelta.y += target - own.Height();
    } else {
        const float target = padding.left + padding.right + content;
        own.sizeDelta.x += target - own.Width();
    }
}

void LayoutGroup::Arrange(Rect& own) {
    const float innerW = own.Width() - padding.left - padding.right;
    const float innerH = own.Height() - padding.top - padding.bottom;
    // Content longer than the inner space makes the free space negative: 140 in 100, centred,
    // starts 20 before the padding edge.
    const float content = ContentLength(own);
    const float column = ColumnOf(childAlignment);
    const float row = RowOf(childAlignment);
    // Distance of the next child's near edge from the group's left or top edge.
    float along = _vertical ? padding.top + (innerH - content) * row
                            : padding.left + (innerW - content) * column;
    own.ForEachChildRect([&](Rect& child) {
        // Both sizes must be read before the anchors are joined below, or a stretched child would
        // lose the share it takes from the group.
        float w = child.Width();
        float h = child.Height();
        if (_vertical && controlChildWidth)
            w = innerW;
        if (!_vertical && controlChildHeight)
            h = innerH;
        // Anchored to the group's top-left corner, so the position is plain distances.
        child.anchorMin = child.anchorMax = {0, 1};
        // With joined anchors this is the child's full size.
        child.sizeDelta = {w, h};
        float left, top;
        if (_vertical) {
            left = padding.left + (innerW - w) * column;
            top = along;
            along += h + spacing;
        } else {
            left = along;
            top = padding.top + (innerH - h) * row;
            along += w + spacing;
        }
        // The y axis points up, so the distance down is negated. A 40 by 20 child with a centred
        // pivot, at left 10 and top 30, gets (30, -40).
        child.anchoredPosition = {left + w * child.pivot.x, -(top + h * (1 - child.pivot.y))};
    });
}

} // namespace Engine::Ui
