/*
 * Opens a PDF from bytes and draws one page at a time into an image, which goes to the screen's
 * material and is kept for previews. `BeginLoading`, `LoadData`, `FailLoading` and `Unload` each
 * drop the previous document through `Clear` and then set the state, which `Clear` leaves alone,
 * as it does the link. `revision` rises when a page is drawn or taken away, so a reader can
 * compare it instead of the pixels.
 */
#include "engine/media/PdfViewer.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfDocument>

namespace {

/// The screen's material property that takes the page.
constexpr auto kScreenTexture = "_MainTex";

} // namespace

PdfViewer::PdfViewer() = default;

PdfViewer::~PdfViewer() = default;

bool PdfViewer::LooksLikePdf(const QByteArray& bytes)
{
    // Readers accept the marker anywhere in the first kilobyte.
    return bytes.left(1024).contains("%PDF-");
}

void PdfViewer::BeginLoading(const QString& from)
{
    Clear();
    link = from;
    state = State::Loading;
    loading = true;
}

bool PdfViewer::LoadData(const QByteArray& bytes)
{
    Clear();
    loading = false;
    if (!LooksLikePdf(bytes)) {
        Log::Warning("Not a PDF document: " + link);
        state = State::Failed;
        return false;
    }
    // The document reads from its device as it draws pages, so the buffer lives with it.
    auto opened = std::make_unique<QPdfDocument>();
    auto* buffer = new QBuffer(opened.get());
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    opened->load(buffer);
    if (opened->status() != QPdfDocument::Status::Ready || opened->pageCount() < 1) {
        Log::Warning("The PDF document cannot be read: " + link);
        state = State::Failed;
        return false;
    }
    // Only a document that is ready and has a page gets this far, so `Show` can rely on a document
    // and a valid page number.
    document = std::move(opened);
    state = State::Ready;
    pageCount = document->pageCount();
    currentPage = 0;
    Show();
    return true;
}

void PdfViewer::FailLoading()
{
    Clear();
    state = State::Failed;
    loading = false;
}

void PdfViewer::Unload()
{
    Clear();
    link.clear();
    state = State::Empty;
    loading = false;
}

void PdfViewer::GoToPage(int next)
{
    // Asking for the page already shown draws nothing and leaves `revision` as it was.
    if (!document || next < 0 || next >= pageCount || next == currentPage)
        return;
    currentPage = next;
    Show();
}

void PdfViewer::Show()
{
    const QSizeF points = document->pagePointSize(currentPage);
    // A page that reports no height is treated as square, which avoids a division by zero.
    const double pageAspect = points.height() > 0 ? points.width() / points.height() : 1;
    const double frameAspect = aspect > 0 ? aspect : pageAspect;
    const QSize frame(std::max(1, renderWidth), std::max(1, int(renderWidth / frameAspect)));
    QSize fitted = frame;
    // A page narrower than the frame takes its full height, any other its full width. With
    // `renderWidth` 1280 and `aspect` 2 the frame is 1280 by 640; a square page becomes 640 by 640
    // and starts at x = 320, with `matte` on both sides.
    if (pageAspect < frameAspect)
        fitted.setWidth(std::max(1, int(frame.height() * pageAspect)));
    else
        fitted.setHeight(std::max(1, int(frame.width() / pageAspect)));

    QImage drawn(frame, QImage::Format_RGB32);
    drawn.fill(matte);
    const QRect where(QPoint((frame.width() - fitted.width()) / 2, (frame.height() - fitted.height()) / 2), fitted);
    QPainter painter(&drawn);
    painter.fillRect(where, Qt::white);
    painter.drawImage(where.topLeft(), document->render(currentPage, fitted));
    painter.end();
    page = drawn;
    ++revision;
    if (screen)
        screen.SetTexture(kScreenTexture, page);
}

void PdfViewer::Clear()
{
    // Noted before the page is dropped, because clearing a viewer that shows nothing must neither
    // raise `revision` nor touch the screen's material.
    const bool shown = !page.isNull();
    document.reset();
    page = {};
    pageCount = 0;
    currentPage = 0;
    if (shown) {
        ++revision;
        if (screen)
            screen.SetTexture(kScreenTexture, {});
    }
}
