/*
 * Exercises how the slide state is streamed, paged, opened and retried, and how the preview
 * picture changes size. The SlideState fixture loads a small scene in which a SlideSyncScript
 * drives a PdfViewer that draws on a hidden pane; tests write the script's public fields, step the
 * scene and then look at the viewer and the pane. Streaming is tested by writing from that script
 * and reading the values into a second one. Documents are handed to the viewer directly with
 * LoadData, so no test depends on a successful download.
 */
#include "client/stage/slides/SlideSyncScript.h"
#include "client/stage/slides/UIScalePresentation.h"
#include "client/startup/config/ExampleGlobals.h"
#include "support/SceneTest.h"
#include "support/Slides.h"

namespace {

// Ends in a slash because tests append file names to it directly. It points at the local machine,
// where the fetch is expected to fail.
constexpr auto kBase = "https://127.0.0.1:9/qor-file-share/";

class SlideState : public SceneTest {
public:
    void SetUp() override
    {
        // This is a global, so it is set for each test before the scene is loaded.
        ExampleGlobals::Awspdfsharelink = kBase;
        // The pane starts invisible, so Showing("Pane") can only turn true when the script opens
        // the slides.
        ASSERT_TRUE(LoadQml(R"(
            Node {
                objectName: "PdfViewerCanvas"
                SlideSyncScript { pdfViewerObject: pane; pdfViewer: viewer }
                PdfViewer { id: viewer; screen: pane; renderWidth: 320; aspect: 16 / 9 }
                Model { id: pane; objectName: "Pane"; visible: false; source: "#Rectangle"
                        materials: PrincipledMaterial { } }
            })"));
        slides = FindComponent<SlideSyncScript>();
        ASSERT_TRUE(slides);
    }

    // Valid only after SetUp has found the script, since it dereferences both the script and its
    // viewer.
    PdfViewer& Viewer() { return *slides->pdfViewer; }

    Ref<SlideSyncScript> slides;
};

} // namespace

// The number of items depends on the state: 3 without a presenter, 4 more with one, and 1 more
// while that presenter shares the screen. A share flag without a presenter adds nothing, as the
// row {0, true, 3} shows.
TEST_F(SlideState, StreamsThreeItemsWithoutAPresenterSevenWithOneAndEightWhileTheScreenIsShared)
{
    // The last row repeats the second, after a shared screen has been read, so the reader has to
    // turn its share flag off again.
    const struct {
        int presenter;
        bool screen;
        int items;
    } cases[] = {
        {0, false, 3}, {1, false, 7}, {1, true, 8}, {0, true, 3}, {1, false, 7},
    };
    // One reader lives through all rows on purpose: the check after the loop needs what earlier
    // rows left in it.
    Ref<SlideSyncScript> reader = GameObject::Create("Reader").Add<SlideSyncScript>();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.presenter << " " << c.screen);
        slides->isSunucuOnScene = c.presenter;
        slides->screenShareStarted = c.screen;
        slides->slideModeOn = 3;
        slides->slidePageNumber = 4;
        slides->uploadedFileUrl = QString(kBase) + "QORPDF7.pdf";
        slides->screenShareUrl = "https://127.0.0.1:9/share";
        StreamWriter writer;
        slides->OnWriteStream(writer);
        ASSERT_EQ(int(writer.values.size()), c.items);

        StreamReader stream(writer.values, 0);
        reader->OnReadStream(stream);
        // Writer and reader must agree on the length for every state. A reader that stops early or
        // runs on would misread whatever comes next in the stream.
        EXPECT_EQ(stream.Position(), c.items);
        EXPECT_EQ(reader->isSunucuOnScene, c.presenter);
        EXPECT_EQ(reader->slidePageNumber, 4);
        // Without a presenter the stream has no room for the share flag to be relied on, so the
        // reader's flag is compared only when there is one.
        if (c.presenter == 1)
            EXPECT_EQ(reader->screenShareStarted, c.screen);
    }
    // What a reader kept from the last presenter survives an update without one.
    EXPECT_EQ(reader->uploadedFileUrl, QString(kBase) + "QORPDF7.pdf");
}

TEST_F(SlideState, AbsentLinksTravelAsNullAndStayNull)
{
    slides->isSunucuOnScene = 1;
    StreamWriter writer;
    slides->OnWriteStream(writer);
    ASSERT_EQ(writer.values.size(), 7u);
    // A link that was never set is sent as a null value in its usual place, so the item count
    // stays at seven.
    EXPECT_TRUE(writer.values[3].IsNull());
    Ref<SlideSyncScript> reader = GameObject::Create("Reader").Add<SlideSyncScript>();
    // A new reader's link is null anyway. The planted text makes the check prove that the received
    // null replaced an old link.
    reader->uploadedFileUrl = "stale";
    StreamReader stream(writer.values, 0);
    reader->OnReadStream(stream);
    EXPECT_TRUE(reader->uploadedFileUrl.isNull());
}

TEST_F(SlideState, PagesStayInsideTheDocument)
{
    // Without a document the page count is 0, so both directions must leave the page at 0 and not
    // go to -1 or 1.
    slides->previousPage();
    EXPECT_EQ(slides->slidePageNumber, 0) << "nothing to page through without a document";
    slides->nextSlide();
    EXPECT_EQ(slides->slidePageNumber, 0);

    ASSERT_TRUE(Viewer().LoadData(MakeSlides(3)));
    EXPECT_EQ(Viewer().pageCount, 3);
    // Three pages have the indexes 0 to 2. Two presses of n reach 2 and three more stay there; the
    // first p then gives 1 at once, so presses beyond the end are not saved up. The same holds at
    // 0 for the final n.
    const char* presses = "nnnnnpppppn";
    const int expected[] = {1, 2, 2, 2, 2, 1, 0, 0, 0, 0, 1};
    for (int i = 0; presses[i]; ++i) {
        presses[i] == 'n' ? slides->nextSlide() : slides->previousPage();
        EXPECT_EQ(slides->slidePageNumber, expected[i]) << "press " << i;
    }
}

TEST_F(SlideState, AReaderOpensOnlyLinksOfTheSlideStorageAndModeZeroClosesEverything)
{
    // The second link contains the storage folder, but further along its path, so the check has to
    // compare the start of the link and not search within it. The third shares only the host and
    // port.
    const struct {
        QString link;
        bool opened;
    } cases[] = {
        {QString(kBase) + "QORPDF1.pdf", true},
        {"https://127.0.0.1:9/elsewhere/qor-file-share/QORPDF1.pdf", false},
        {"https://127.0.0.1:9/QORPDF1.pdf", false},
        {QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link.toStdString());
        slides->uploadedFileUrl = c.link;
        slides->slideModeOn = 3;
        Step(2);
        EXPECT_EQ(slides->slideShowStarted, c.opened);
        EXPECT_EQ(Showing("Pane"), c.opened);
        // Only an opened row goes on to close the slides again, so the refused rows after it start
        // from a closed viewer.
        if (!c.opened)
            continue;

        // The fetch cannot reach the address; stand in for it with a document and page along.
        ASSERT_TRUE(Viewer().LoadData(MakeSlides(3)));
        // The page is set on the state, as a received update would do it, and not on the viewer,
        // which has to take it over in the next step.
        slides->slidePageNumber = 2;
        Step();
        EXPECT_EQ(Viewer().currentPage, 2) << "the viewer follows the state";

        // Mode 0 has to undo everything the opening did: the document, the page count, the page
        // number, the pane and the rendered page. A page number left at 2 would point beyond the
        // next, shorter document.
        slides->slideModeOn = 0;
        Step();
        EXPECT_FALSE(slides->slideShowStarted);
        EXPECT_FALSE(Viewer().IsLoaded());
        EXPECT_EQ(Viewer().pageCount, 0);
        EXPECT_EQ(slides->slidePageNumber, 0);
        EXPECT_FALSE(Showing("Pane"));
        EXPECT_TRUE(Viewer().Page().isNull());
    }
}

TEST_F(SlideState, AFailedLoadPausesBeforeTheNextTry)
{
    slides->uploadedFileUrl = QString(kBase) + "QORPDF2.pdf";
    slides->slideModeOn = 3;
    // Counts the matching log lines afresh on each call, so it can be used both as a check and as
    // a condition to wait for.
    const auto tries = [] { return Logged().filter("Trying reach pdf...").size(); };
    ASSERT_TRUE(StepUntil([&] { return Viewer().GetState() == PdfViewer::State::Failed; }));
    // Stops 0.3 seconds short of the pause. The count is still 0, which also shows that the first
    // attempt does not write this line, only repeated ones do.
    RunFor(SlideSyncScript::kRetrySeconds - 0.3f);
    EXPECT_EQ(tries(), 0);
    ASSERT_TRUE(StepUntil([&] { return tries() == 1; }));
    ASSERT_TRUE(StepUntil([&] { return Viewer().GetState() == PdfViewer::State::Failed; }));
    // The second failure must start a full pause of its own; a script that paused only once would
    // have logged another try by now.
    RunFor(SlideSyncScript::kRetrySeconds - 0.3f);
    EXPECT_EQ(tries(), 1);
    TakeDefects();
}

using SlidePreviewSizes = SceneTest;

TEST_F(SlidePreviewSizes, StepBetweenThreeSizesAndStopAtTheEnds)
{
    ASSERT_TRUE(LoadCanvas(R"(Item { width: 1280; height: 720; SlidePreview { visible: true } })"));
    const Widget picture = Find("PdfPreviewImage");
    const QVector2D templateSize = picture.Size();
    const Ref<UIScalePresentation> scaling = FindComponent<UIScalePresentation>();
    // The sizes in the table are in canvas units and are multiplied by this scale before they are
    // compared with the picture.
    const float k = UIScalePresentation::kCanvasScale;
    // The preview opens at the largest size, so the first + must change nothing. From there the
    // steps go 2, 1, 0, and the repeated - and + at the ends check that the scale neither wraps
    // round nor leaves 0 to 2.
    const struct {
        char press;
        int size;
        QVector2D shown;
    } cases[] = {
        {'+', 2, templateSize},
        {'-', 1, QVector2D(1200, 675) * k},
        {'-', 0, QVector2D(800, 450) * k},
        {'-', 0, QVector2D(800, 450) * k},
        {'+', 1, QVector2D(1200, 675) * k},
        {'+', 2, QVector2D(1600, 900) * k},
        {'+', 2, QVector2D(1600, 900) * k},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.press << " to " << c.size);
        Click(c.press == '+' ? "BTN_PreviewLarger" : "BTN_PreviewSmaller");
        EXPECT_EQ(scaling->GetScale(), c.size);
        EXPECT_EQ(picture.Size(), c.shown);
    }
    // The setter must keep the range too, not just the buttons: 3 is no size, so the scale stays
    // at 2.
    scaling->SetScale(3);
    EXPECT_EQ(scaling->GetScale(), 2);
}
