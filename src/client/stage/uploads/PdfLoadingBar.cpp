/*
 * Switches the upload bar's object on and off; 120 percent prints as "%120" while the fill stops
 * at 1.0.
 */
#include "client/stage/uploads/PdfLoadingBar.h"

void PdfLoadingBar::Show(int percent) const
{
    Object().SetActive(true);
    uploadPercentText.SetText("%" + QString::number(percent));
    loadingProgressBarImage.SetFill(std::clamp(percent, 0, 100) / 100.0f);
}

void PdfLoadingBar::Hide() const
{
    Object().SetActive(false);
}

bool PdfLoadingBar::Showing() const
{
    return Object().ActiveSelf();
}
