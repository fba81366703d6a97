/*
 * Feeds generated slides and broken bytes to a PdfViewer and checks the image it draws and the
 * state it reports. Loading, turning pages and unloading go through one viewer each time, so every
 * step also starts from what the last one left.
 */
#include "engine/media/PdfViewer.h"
#include "support/SceneTest.h"
#include "support/Slides.h"

using PdfViewing = SceneTest;

TEST_F(PdfViewing, DrawsPagesOverWhiteFittedInsideTheScreen)
{
    ASSERT_TRUE(LoadQml("PdfViewer { renderWidth: 400; aspect: 2; matte: \"black\" }"));
    PdfViewer& viewer = *FindComponent<PdfViewer>();
    ASSERT_TRUE(viewer.LoadData(MakeSlides(2)));
    EXPECT_EQ(viewer.pageCount, 2);
    const QImage& page = viewer.Page();
    // The height comes from the width and the aspect: 400 / 2 = 200.
    ASSERT_EQ(page.size(), QSize(400, 200));
    // The slide is wider than 16:10 but narrower than 2:1, so it sits between two bars of matte.
    EXPECT_EQ(page.pixelColor(2, 100), QColor(Qt::black));
    EXPECT_EQ(page.pixelColor(200, 4), QColor(Qt::white)) << "the page's own ground, which a PDF leaves clear";
    // Equal bytes cancel in the exclusive or, alpha included, so a match gives 0. The red byte
    // weighs most: a difference there above 5 fails.
    EXPECT_LT(page.pixelColor(200, 60).rgb() ^ SlideColor(0).rgb(), 0x050505u);

    const int before = viewer.Revision();
    viewer.GoToPage(1);
    EXPECT_GT(viewer.Revision(), before);
    EXPECT_EQ(viewer.currentPage, 1);
    EXPECT_LT(viewer.Page().pixelColor(200, 60).rgb() ^ SlideColor(1).rgb(), 0x050505u);
    // Pages count from 0, so 2 is the first index past the end; a refused index leaves the current
    // page alone.
    for (int outside : {-1, 2, 99}) {
        viewer.GoToPage(outside);
        EXPECT_EQ(viewer.currentPage, 1);
    }
}

TEST_F(PdfViewing, RefusesWhatIsNotAPdfAndUnloadsToNothing)
{
    ASSERT_TRUE(LoadQml("PdfViewer { }"));
    PdfViewer& viewer = *FindComponent<PdfViewer>();
    // The second entry starts with a PDF header, so looking at the signature alone would not
    // refuse it.
    for (const QByteArray& bytes : {QByteArray("hello"), QByteArray("%PDF-1.4 broken"), QByteArray()}) {
        viewer.BeginLoading("x");
        EXPECT_TRUE(viewer.IsLoading());
        EXPECT_FALSE(viewer.LoadData(bytes));
        EXPECT_EQ(viewer.GetState(), PdfViewer::State::Failed);
        EXPECT_FALSE(viewer.IsLoading());
        EXPECT_EQ(viewer.pageCount, 0);
    }
    ASSERT_TRUE(viewer.LoadData(MakeSlides(1)));
    viewer.Unload();
    EXPECT_EQ(viewer.GetState(), PdfViewer::State::Empty);
    EXPECT_TRUE(viewer.Page().isNull());
    TakeDefects();
}
