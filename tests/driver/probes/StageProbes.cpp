#include "client/stage/slides/SlideSyncScript.h"
#include "driver/Command.h"
#include "engine/render/Mesh.h"

namespace {

/// The stage as this client holds it: the replicated state, what its own viewer shows, and the colour in the middle
/// of the page that its screen shows (null without a page).
Json Stage(const Json&)
{
    const Ref<SlideSyncScript> slides = FindComponent<SlideSyncScript>(Inactive::Include);
    if (!slides)
        throw std::runtime_error("the scene has no stage");
    const PdfViewer& viewer = *slides->pdfViewer;
    const QImage& page = viewer.Page();
    Json middle;
    if (!page.isNull()) {
        const QColor c = page.pixelColor(page.width() / 2, page.height() / 3);
        middle = {c.red(), c.green(), c.blue()};
    }
    return {
        {"presenter", slides->isSunucuOnScene},
        {"mode", slides->slideModeOn},
        {"page", slides->slidePageNumber},
        {"link", slides->uploadedFileUrl},
        {"started", slides->slideShowStarted},
        {"loaded", viewer.IsLoaded()},
        {"pages", int(viewer.pageCount)},
        {"shownPage", int(viewer.currentPage)},
        {"screenShowing", slides->pdfViewerObject.ActiveInHierarchy()},
        {"middle", middle},
    };
}

const Command commands[] = {{"stage", Stage}};

} // namespace
