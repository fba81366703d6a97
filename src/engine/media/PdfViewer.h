#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

#include <QImage>
#include <memory>

class QPdfDocument;

/// Shows one page of a PDF document: on a screen in the world (a `Model` whose material takes a base colour map)
/// and as pixels that interface previews read. Pages are drawn over white, since a PDF page has no ground of its own.
///
/// The viewer holds the document's bytes, not a file: whoever fetches the document calls `BeginLoading` and then
/// `LoadData` or `FailLoading`. With no document the screen shows the scene's own material again. It lives as long
/// as its object; `screen` may be null, and then only `Page()` shows the page.
class PdfViewer : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The model that shows the page; it keeps its own look while no page is shown.
    SCENE_OPTIONAL_OBJECT(Mesh, screen)
    /// The width in pixels of a drawn page; its height follows the page's shape.
    SCENE_VALUE(int, renderWidth, 1280)
    /// The screen's width over its height. A page of another shape is fitted inside it, on `matte`; 0 draws the
    /// page alone.
    SCENE_VALUE(float, aspect, 0)
    SCENE_VALUE(QColor, matte, 29, 53, 87)
    SCENE_STATE(int, pageCount, 0)
    SCENE_STATE(int, currentPage, 0)
    SCENE_STATE(bool, loading, false)

public:
    enum class State { Empty, Loading, Ready, Failed };

    PdfViewer();
    ~PdfViewer() override;

    State GetState() const { return state; }
    bool IsLoaded() const { return state == State::Ready; }
    bool IsLoading() const { return state == State::Loading; }
    /// The link that the document came from, or is coming from.
    QString Link() const { return link; }

    /// Drops any document and waits for the one at `link`.
    void BeginLoading(const QString& link);
    /// Opens a downloaded document and shows its first page. False, with the viewer failed and empty, when the
    /// bytes are not a readable PDF.
    bool LoadData(const QByteArray& bytes);
    void FailLoading();
    /// Drops the document; the screen shows its own material again.
    void Unload();

    /// Shows page `page`, counted from 0. A page outside the document is ignored.
    Q_INVOKABLE void GoToPage(int page);

    /// The page shown, over white; null with no document.
    const QImage& Page() const { return page; }
    /// Goes up each time another page is shown or the page goes away.
    int Revision() const { return revision; }

    /// Whether `bytes` start like a PDF file.
    static bool LooksLikePdf(const QByteArray& bytes);

private:
    void Show();
    void Clear();

    std::unique_ptr<QPdfDocument> document;
    State state = State::Empty;
    QString link;
    QImage page;
    int revision = 0;
};
