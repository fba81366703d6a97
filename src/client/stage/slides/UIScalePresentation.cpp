/*
 * Steps the slide preview through a fixed table of sizes.
 */
#include "client/stage/slides/UIScalePresentation.h"

void UIScalePresentation::SetScale(int i)
{
    if (i < 0 || i >= int(std::size(kSizes)))
        return;
    // Row 1 is 1200 by 675, which becomes 800 by 450 on the canvas.
    presentation.SetSize(QVector2D(kSizes[i].width(), kSizes[i].height()) * kCanvasScale);
    size = i;
}

void UIScalePresentation::EnlargeSize()
{
    if (size <= 1)
        SetScale(size + 1);
}

void UIScalePresentation::ShrinkSize()
{
    if (size > 0)
        SetScale(size - 1);
}
