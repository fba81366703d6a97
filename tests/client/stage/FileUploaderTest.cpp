#include "app/Application.h"
#include "client/stage/uploads/FileUploaderScript.h"
#include "client/startup/config/ExampleGlobals.h"
#include "client/startup/widgets/FileBrowser.h"
#include "support/LocalServices.h"
#include "support/SceneTest.h"

#include <QNetworkAccessManager>
#include <QStandardPaths>
#include <QTcpServer>

namespace {

/// The stage's slide state as far as the uploader reaches it.
class SlideState : public Component, public SlideModeTarget {
    Q_OBJECT
public:
    void MarkSlidesUploaded() override { ++uploads; }
    int uploads = 0;
};

/// Clears `fileUploaded` every frame before the uploader's step, as the stage's controller does.
class StageClearer : public Component {
    Q_OBJECT
    SCENE_REF(FileUploaderScript, uploader)

    void OnFrame() override { uploader->fileUploaded = false; }
};

} // namespace

/// The uploader on a stage, with the bar that the presenter's button hands over, against the local services.
class SlideUpload : public SceneTest {
public:
    SlideUpload()
    {
        qmlRegisterType<SlideState>("Quorlin", 1, 0, "SlideState");
        qmlRegisterType<StageClearer>("Quorlin", 1, 0, "StageClearer");
        ApplyDeployment(services.DeploymentPath());
        EXPECT_TRUE(LoadCanvas(R"(
            Item { objectName: "PdfViewerCanvas"
                SlideState { id: state }
                StageClearer { uploader: uploader }
                FileUploaderScript { id: uploader; slideSyncScript: state; pdfLoadingBar: bar.loadingBar } }
            PdfUploadBar { id: bar; x: 400; y: 600 })"));
        uploader = Find("PdfViewerCanvas").Get<FileUploaderScript>();
        state = Find("PdfViewerCanvas").Get<SlideState>();
        QDir(files.path()).mkpath("Sunum ğüşıöç İ");
    }

    QString File(const QString& name, const QByteArray& content) const
    {
        const QString path = files.filePath(name);
        WriteFile(path, content);
        return path;
    }

    /// Presses the upload button and picks `path` in the browser, as the presenter would.
    void Choose(const QString& path, bool allFiles = false)
    {
        uploader->selectAndUploadSlideFile("qor-file-share");
        Step();
        ASSERT_TRUE(Showing("FileBrowser"));
        User::Type("FileBrowser/FileBrowserFolder", QFileInfo(path).absolutePath());
        User::Tap(Qt::Key_Return);
        Step();
        if (allFiles)
            Find("FileBrowser").Get<FileBrowser>()->ChooseFilter(1);
        Click("FileBrowser/Entry_" + QFileInfo(path).fileName());
        Click("FileBrowser/FileBrowserLoad");
    }

    std::pair<int, QByteArray> Fetch(const QString& link)
    {
        QNetworkRequest request{QUrl(link)};
        request.setSslConfiguration(services.Tls());
        QNetworkReply* reply = network.get(request);
        EXPECT_TRUE(Eventually([&] { return reply->isFinished(); }));
        reply->deleteLater();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    }

    static QByteArray Pdf(qsizetype size) { return "%PDF-1.5\n" + QByteArray(size, 'x'); }

    LocalServices services;
    QTemporaryDir files;
    QNetworkAccessManager network;
    FileUploaderScript* uploader = nullptr;
    SlideState* state = nullptr;
};

TEST_F(SlideUpload, TheBrowserListsFoldersThenPdfsAndCancelsCleanly)
{
    File("Sunum ğüşıöç İ/a.pdf", Pdf(10));
    File("notes.txt", "text");
    File("b.PDF", Pdf(10));
    uploader->selectAndUploadSlideFile("qor-file-share");
    Step();
    EXPECT_EQ(TextOn("FileBrowser/FileBrowserTitle"), "Select Files");
    EXPECT_EQ(Find("FileBrowser/FileBrowserLoad").Property("text"), "Load");
    EXPECT_EQ(Dropdown(Find("FileBrowser/FileBrowserFilter")).Options(), QStringList({"PDF Files", "All Files"}));

    const auto browser = Find("FileBrowser").Get<FileBrowser>();
    User::Type("FileBrowser/FileBrowserFolder", files.path());
    User::Tap(Qt::Key_Return);
    Step();
    const auto names = [&] {
        QStringList listed;
        for (const QVariant& entry : browser->Entries())
            listed << entry.toMap()["name"].toString();
        return listed;
    };
    EXPECT_EQ(names(), QStringList({"Sunum ğüşıöç İ", "b.PDF"}));
    browser->ChooseFilter(1);
    EXPECT_EQ(names(), QStringList({"Sunum ğüşıöç İ", "b.PDF", "notes.txt"}));
    EXPECT_FALSE(Find("FileBrowser/FileBrowserLoad").Property("enabled").toBool());

    Click("FileBrowser/Entry_Sunum ğüşıöç İ");
    EXPECT_EQ(names(), QStringList({"a.pdf"}));
    Click("FileBrowser/FileBrowserUp");
    EXPECT_EQ(browser->Folder(), QDir(files.path()).absolutePath());

    Click("FileBrowser/FileBrowserCancel");
    Step();
    EXPECT_FALSE(Showing("FileBrowser"));
    EXPECT_TRUE(uploader->isCancelledOnUpload);
    EXPECT_FALSE(uploader->isErrorOnUpload);
    EXPECT_FALSE(uploader->fileIsUploading);
    EXPECT_EQ(state->uploads, 0);
}

TEST_F(SlideUpload, ShowsTheProgressAndOpensTheSlidesOnceTheStoreHasThem)
{
    const QByteArray pdf = Pdf(6 << 20);
    Choose(File("Sunum ğüşıöç İ/Konuşma 1.pdf", pdf));

    EXPECT_THAT(uploader->fileName.toStdString(), testing::MatchesRegex("QORPDF[0-9]{1,3}\\.pdf"));
    EXPECT_EQ(uploader->fileURL, ExampleGlobals::Awspdfsharelink + uploader->fileName);
    EXPECT_TRUE(uploader->fileURL.contains("qor-file-share"));
    EXPECT_TRUE(uploader->fileIsUploading);

    std::vector<std::string> shown;
    ASSERT_TRUE(StepUntil([&] {
        if (Showing("PdfLoadingBar"))
            shown.push_back(TextOn("PdfLoadingBar/PdfUploadPercent").toStdString());
        return state->uploads > 0;
    }));
    EXPECT_FALSE(Showing("PdfLoadingBar"));
    EXPECT_FALSE(shown.empty());
    EXPECT_THAT(shown, testing::Each(testing::MatchesRegex("%[0-9]{1,2}")));
    EXPECT_EQ(uploader->percentForWin, "100");
    EXPECT_FALSE(uploader->isErrorOnUpload);
    Step(5);
    EXPECT_EQ(state->uploads, 1);

    const auto [status, body] = Fetch(uploader->fileURL);
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(body == pdf);
}

TEST_F(SlideUpload, AFilePickedFromTheFolderOfCopiesIsSentAsItIs)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(folder).mkpath(".");
    const QByteArray pdf = Pdf(1000);
    WriteFile(folder + "/again.pdf", pdf);
    Choose(folder + "/again.pdf");
    ASSERT_TRUE(StepUntil([&] { return state->uploads > 0; }));
    EXPECT_TRUE(ReadFile(folder + "/again.pdf") == pdf);
    EXPECT_TRUE(Fetch(uploader->fileURL).second == pdf);
}

TEST_F(SlideUpload, TheBarsCancelStopsTheUploadAsACancelledChoice)
{
    Choose(File("long talk.pdf", Pdf(128 << 20)));
    ASSERT_TRUE(StepUntil([&] { return Showing("PdfLoadingBar"); }));
    Click("PdfLoadingBar/PdfUploadCancel");
    ASSERT_TRUE(StepUntil([&] { return uploader->isCancelledOnUpload; }));
    Step(2);
    EXPECT_FALSE(uploader->isErrorOnUpload);
    EXPECT_FALSE(uploader->fileIsUploading);
    EXPECT_FALSE(Showing("PdfLoadingBar"));
    EXPECT_EQ(state->uploads, 0);
}

TEST_F(SlideUpload, AnUploadThatEndsWithinOneFrameStillOpens)
{
    // No frame runs while the file goes up, so the bar has never been shown when the upload ends; and the stage
    // clears `fileUploaded` before the uploader's step every frame.
    const QString path = File("small.pdf", Pdf(100));
    uploader->sendMyFileToS3(path, "QORPDF5.pdf", "qor-file-share");
    ASSERT_TRUE(Eventually([&] { return uploader->percentForWin == "100"; }));
    EXPECT_FALSE(Showing("PdfLoadingBar"));
    Step(3);
    EXPECT_EQ(state->uploads, 1);
    EXPECT_FALSE(Showing("PdfLoadingBar"));
}

TEST_F(SlideUpload, AFailedUploadSetsTheErrorWithItsReasonForTheStage)
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const QString deadStore = "https://127.0.0.1:" + QString::number(closed.serverPort()) + "/";
    closed.close();
    const QString secret = ExampleGlobals::AwsSecretAccessKey;
    const QString store = ExampleGlobals::storageServiceURL;

    const struct {
        const char* what;
        QString secret;
        QString store;
        const char* reason;
    } cases[] = {
        {"refused", secret + "x", store, "the store refused the upload (403 SignatureDoesNotMatch)"},
        {"dead store", secret, deadStore, "the store cannot be reached"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExampleGlobals::AwsSecretAccessKey = c.secret;
        ExampleGlobals::storageServiceURL = c.store;
        Choose(File("talk.pdf", Pdf(1 << 20)));
        ASSERT_TRUE(StepUntil([&] { return uploader->isErrorOnUpload; }));
        Step(2);
        EXPECT_FALSE(uploader->fileIsUploading);
        EXPECT_FALSE(Showing("PdfLoadingBar"));
        EXPECT_EQ(state->uploads, 0);
        EXPECT_TRUE(uploader->uploadErrorText.startsWith(QString("The file could not be uploaded: ") + c.reason))
            << uploader->uploadErrorText.toStdString();
        EXPECT_EQ(Fetch(uploader->fileURL).first, 404);
        uploader->isErrorOnUpload = false;
    }
    EXPECT_THAT(Logged().join('\n').toStdString(), testing::Not(testing::HasSubstr(secret.toStdString())));
}

TEST_F(SlideUpload, RefusesAFileThatIsNotAPdfBeforeSendingIt)
{
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"fake.pdf", "<html>not a pdf</html>"},
        {"empty.pdf", ""},
        {"notes.txt", "%PDF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uploader->isCancelledOnUpload = false;
        Choose(File(c.name, c.content), true);
        Step();
        EXPECT_TRUE(uploader->isCancelledOnUpload);
        EXPECT_FALSE(uploader->fileIsUploading);
        EXPECT_TRUE(uploader->fileName.isEmpty());
        EXPECT_EQ(TextOn("Toast/ToastText"), "Only PDF files can be presented.");
        RunFor(6);
    }
    EXPECT_EQ(state->uploads, 0);
}

TEST(SlideKeys, AreQorpdfAndANumberBelow1000)
{
    std::set<QString> seen;
    for (int i = 0; i < 2000; ++i) {
        const QString key = FileUploaderScript::NewSlideKey();
        ASSERT_TRUE(QRegularExpression("^QORPDF(0|[1-9][0-9]{0,2})\\.pdf$").match(key).hasMatch()) << key.toStdString();
        seen.insert(key);
    }
    EXPECT_GT(seen.size(), 700u);
}

#include "FileUploaderTest.moc"
