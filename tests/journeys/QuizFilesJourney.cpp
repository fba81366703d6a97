/*
 * Drives up to four real clients against one set of local services, by object name and key press,
 * and judges them by their texts, their logs and the files that result. ToTheHall brings a client
 * into the hall and yields the user id by which the others address its row and notices. Quiz and
 * then Files run on the same three clients. Files counts on all of them still standing in the
 * hall, and DeadServers sends to Wes there too. Helpers wait for an object before they use it,
 * since each client runs on its own clock.
 */
#include "support/Visits.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QtMath>

namespace {

// A presenter writes a quiz, saves it and runs it; two visitors answer and the presenter sees their scores. Then
// visitors send each other files from the user list: a file too large or of the wrong kind is refused with a
// message, a picture arrives byte for byte. A visitor whose file server and portal are dead is told so, and keeps
// what they typed.

/// Signs in, enters the foyer and walks through its gate into the hall; returns the user id there.
QString ToTheHall(Client& client, const QString& email, const QString& password)
{
    SignIn(client, email, password);
    client.Click("BTN_Start");
    client.WaitForScene("Foyer");
    client.WaitUntil("the own player", [&] { return Me(client) != ""; });
    client.WaitUntil("the own avatar", [&] { return Built(client, Me(client)); });
    const QString me = Me(client);
    // The start lies 2.5 in front of the arch, on the side of the gate's instantiate position, and
    // the negated direction turns the player back towards it. With ahead = (0, 0, 1) the player
    // stands at z + 2.5 and is turned half a circle, so W leads through the gate.
    const QVector3D arch = client.Position("gate_hall");
    const QVector3D ahead = (client.Position("InstantiatePosition_gate_hall") - arch).normalized();
    const QVector3D start = arch + ahead * 2.5f;
    client.Ask("place", {{"path", me},
                         {"position", {start.x(), start.y(), start.z()}},
                         {"degrees", qRadiansToDegrees(std::atan2(-ahead.x(), -ahead.z()))}});
    client.WaitFrames(80); // the gates arm a moment after the player appears
    // W stays down until the hall has loaded; a fixed time could end short of the gate.
    client.KeyDown(Qt::Key_W);
    client.WaitForScene("ConferenceHall");
    client.KeyUp(Qt::Key_W);
    client.WaitUntil("the hall's room", [&] { return client.Ask("room").value("inRoom", false) && Me(client) != ""; });
    // The id is read anew in the hall instead of reusing the foyer's, because callers build the
    // paths of rows and notices from it.
    const QString arrived = Me(client);
    client.WaitUntil("the own avatar", [&] { return Built(client, arrived); });
    return arrived;
}

/// Walks onto the presenter's spot and says yes.
void TakeTheStage(Client& client)
{
    const QVector3D spot = client.Position("AnnouncerCanvasTrigger");
    QVector3D away = spot - client.Position("PdfViewerCanvas");
    // Flattening the direction keeps the start at the height of the spot. With the spot at (0, 0,
    // 4) and the canvas at (0, 2, 0), away becomes (0, 0, 1), the start is (0, 0, 5.8) and the
    // player faces (0, 0, -1): over the spot, towards the canvas.
    away.setY(0);
    const QVector3D at = spot + away.normalized() * 1.8f;
    const QVector3D facing = (spot - at).normalized();
    client.Ask("place", {{"path", Me(client)},
                         {"position", {at.x(), at.y(), at.z()}},
                         {"degrees", qRadiansToDegrees(std::atan2(facing.x(), facing.z()))}});
    client.WaitFrames(10);
    client.KeyDown(Qt::Key_W);
    client.WaitFor("AnnouncerQuestionCanvas");
    client.KeyUp(Qt::Key_W);
    client.Click("Button_Question_Yes");
    client.WaitFor("BTN_OpenQTool");
}

/// Picks `file` in the in-app file browser, in the folder that holds it.
void Pick(Client& client, const QString& file)
{
    client.WaitFor("FileBrowser");
    const QFileInfo info(file);
    client.Type("FileBrowser/FileBrowserFolder", info.absolutePath());
    client.Tap(Qt::Key_Return);
    client.Click("FileBrowser/Entry_" + info.fileName());
    client.Click("FileBrowser/FileBrowserLoad");
}

// Path of a user's row in the list another client shows; callers append "/BTN_ShareFile" and the
// like. The id is the one ToTheHall returned for that user.
QString Row(const QString& id)
{
    return "UserList/" + id + "(UserList)";
}

/// Writes question `number` of the editor: its text, its answers, and which one is right.
void WriteQuestion(Client& client, int number, const QString& text, const QStringList& answers, int right)
{
    // Questions count from 1, answers and `right` from 0: {"Mars", "Jüpiter", "Venüs"} with right
    // = 1 marks Jüpiter. The row must have been added before, as this only waits for it.
    const QString row = "Question" + QString::number(number);
    client.WaitFor(row);
    client.Type(row + "/QuestionField", text);
    for (int i = 0; i < answers.size(); ++i)
        client.Type(row + "/AnswerField" + QString::number(i), answers[i]);
    client.Click(row + "/RightAnswerMarker" + QString::number(right));
}

/// Answers question `number` of the running quiz with answer `index`.
void Answer(Client& client, int number, int index)
{
    client.Click("QuizQuestion" + QString::number(number) + "/QuizAnswer" + QString::number(index));
}

/// Pictures of what the client shows at the desktop and the phone size.
void Pictures(Client& client, const QString& label)
{
    // The first picture takes the window as it is, so it is a desktop picture only if the client
    // still has its usual size; the last resize leaves 1280 × 720 for the next caller.
    client.Picture(label + "-desktop");
    client.Resize(844, 390);
    client.WaitFrames(3);
    client.Picture(label + "-phone");
    client.Resize(1280, 720);
    client.WaitFrames(3);
}

// Bytes that begin with the PNG signature and go on with a pattern repeating every 251 bytes: 0,
// 7, 14 and so on. They pass for a PNG by their first bytes but do not decode as one. A size below
// 8 still gives the whole signature.
QByteArray Png(qsizetype size)
{
    QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
    for (qsizetype i = 0; bytes.size() < size; ++i)
        bytes += char(i * 7 % 251);
    return bytes;
}

// Downloads `link` with the TLS settings of the local services. An error gives an empty array, so
// a comparison with the expected content fails.
QByteArray Fetch(const LocalServices& services, const QString& link)
{
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(link)};
    request.setSslConfiguration(services.Tls());
    QNetworkReply* reply = network.get(request);
    EXPECT_TRUE(Eventually([&] { return reply->isFinished(); }));
    // Deletion waits for the event loop, so the reply can still be read below.
    reply->deleteLater();
    return reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
}

// Expects all three in the hall, with Pia free to take the stage. The right answers of the first
// set are 1, 0 and 0, and the scores below follow from them.
void Quiz(Client& pia, Client& wes, Client& lou)
{
    TakeTheStage(pia);
    pia.Click("BTN_OpenQTool");
    pia.WaitFor("QuestionToolUI");
    pia.WaitUntil("the sets fetched", [&] { return pia.Log().contains("Retrieve All questionsets operation done!"); });

    pia.Click("BTN_AddQuestion");
    WriteQuestion(pia, 1, "Güneş sisteminin en büyük gezegeni hangisidir?", {"Mars", "Jüpiter", "Venüs"}, 1);
    pia.Click("BTN_AddQuestion");
    WriteQuestion(pia, 2, "Suyun kaynama noktası kaç derecedir?", {"100", "90", "80", "120"}, 0);
    pia.Click("BTN_AddQuestion");
    WriteQuestion(pia, 3, "Which ocean is the largest?", {"Pacific"}, 0);

    // One answer is not a question yet: nothing is saved, and the row says what it lacks.
    pia.Click("BTN_SaveQuestions");
    pia.WaitForText("QuizSaveFailed", "at least two answers");
    EXPECT_TRUE(pia.Showing("Question3/QuestionWarning"));
    EXPECT_FALSE(pia.Showing("Question1/QuestionWarning"));
    pia.Type("Question3/AnswerField1", "Atlantic");
    pia.Type("Question3/AnswerField2", "Indian");
    pia.Click("BTN_SaveQuestions");
    pia.WaitFor("QuizSaved");
    EXPECT_FALSE(pia.Showing("Question3/QuestionWarning"));
    Pictures(pia, "quiz-editor");

    // Everybody gets the quiz, the host too.
    pia.Click("Btn_StartQuiz");
    for (Client* each : {&pia, &wes, &lou}) {
        each->WaitFor("QuestionTestToolUI");
        // The third question is the last one, so its arrival shows that the quiz is there in full.
        each->WaitFor("QuizQuestion3");
    }
    EXPECT_EQ(wes.Text("QuizQuestion1/QuizQuestionText"), "Güneş sisteminin en büyük gezegeni hangisidir?");
    EXPECT_FALSE(wes.Showing("QuizQuestion1/QuizAnswer3")) << "three answers, three buttons";
    EXPECT_TRUE(wes.Showing("QuizQuestion2/QuizAnswer3"));

    // Wes gets two of three right; Lou one, and leaves one open; Pia all three.
    Answer(wes, 1, 1);
    // Wes answers 1, 0, 2 against 1, 0, 0: two of three, shown as 66.67.
    Answer(wes, 2, 0);
    Answer(wes, 3, 2);
    Pictures(wes, "quiz-running");
    Answer(lou, 1, 1);
    Answer(lou, 2, 3);
    // Pia picks answer 1 for the first question and 0 for the others, which is right each time.
    for (int question = 1; question <= 3; ++question)
        Answer(pia, question, question == 1 ? 1 : 0);

    wes.Click("BTN_TurnIn");
    wes.WaitFor("QuizScorePanel");
    EXPECT_EQ(wes.Text("QuizScore"), "Score: %66.67");
    EXPECT_EQ(wes.Text("QuizCorrect"), "Correct Answers: 2");
    EXPECT_EQ(wes.Text("QuizWrong"), "Wrong Answers: 1");
    wes.Picture("quiz-score");
    lou.Click("BTN_TurnIn");
    lou.WaitFor("QuizScorePanel");
    // Lou's open question counts as wrong: one right of three gives 33.33, and the results below
    // list two wrong answers.
    EXPECT_EQ(lou.Text("QuizScore"), "Score: %33.33");
    for (Client* each : {&wes, &lou}) {
        each->Click("BTN_CloseQuiz");
        each->WaitUntilGone("QuestionTestToolUI");
    }
    pia.Click("BTN_TurnIn");
    pia.WaitFor("QuizScorePanel");
    pia.Click("BTN_CloseQuiz");
    pia.WaitUntilGone("QuestionTestToolUI");

    // The host's results show everyone's.
    pia.Click("BTN_OpenQTool");
    pia.Click("BTN_QuizResults");
    pia.WaitFor("QuizResult3");
    QStringList results;
    for (int row = 1; row <= 3; ++row)
        results << pia.Text("QuizResult" + QString::number(row) + "/QuizResultText");
    // The rows are joined and searched, so their order does not matter. The percentages are
    // matched by their beginning: "66" also fits 66.67.
    const QString all = results.join('|');
    for (const char* expected : {"SetID: 1   Correct Answers: 2   WrongAnswers: 1   Percentage: 66",
                                 "SetID: 1   Correct Answers: 1   WrongAnswers: 2   Percentage: 33",
                                 "SetID: 1   Correct Answers: 3   WrongAnswers: 0   Percentage: 100"})
        EXPECT_TRUE(all.contains(expected)) << all.toStdString();
    Pictures(pia, "quiz-results");
    pia.Click("BTN_CloseResults");

    // A second set is saved beside the first; opening the tool again fetches both, and each keeps its questions.
    pia.Click("QuizSet1");
    pia.WaitUntilGone("Question1");
    pia.Click("BTN_AddQuestion");
    WriteQuestion(pia, 1, "Hangi renk ana renk değildir?", {"Kırmızı", "Mor", "Mavi"}, 1);
    pia.Click("BTN_SaveQuestions");
    pia.WaitFor("QuizSaved");
    pia.Click("BTN_CloseQuizTool");
    // The log keeps the lines of earlier fetches, so the count is taken before the tool opens and
    // one more is awaited. Looking for the line alone would succeed at once.
    const qsizetype fetches = pia.Log().count("Retrieve All questionsets operation done!");
    pia.Click("BTN_OpenQTool");
    pia.WaitUntil("the sets fetched again",
                  [&] { return pia.Log().count("Retrieve All questionsets operation done!") == fetches + 1; });
    // Only the first set has a third question: its presence shows that the first set is displayed,
    // its absence below that the second has replaced it.
    pia.WaitFor("Question3");
    EXPECT_EQ(pia.Text("Question1/QuestionField"), "Güneş sisteminin en büyük gezegeni hangisidir?");
    pia.Click("QuizSet1");
    pia.WaitUntilGone("Question3");
    EXPECT_EQ(pia.Text("Question1/QuestionField"), "Hangi renk ana renk değildir?");
    EXPECT_EQ(pia.Text("Question1/AnswerField1"), "Mor");
    pia.Click("BTN_CloseQuizTool");
    pia.Click("BTN_EndPresentation");
}

// Wes sends and Lou receives. Both ids are strings, so swapping them would compile: `louId` names
// the row in Wes's list, `wesId` the notice on Lou's side.
void Files(LocalServices& services, Client& wes, Client& lou, const QString& louId, const QString& wesId)
{
    const QString folder = wes.Home() + "/Documents";
    QDir().mkpath(folder);
    // This one starts like a PDF, so only its 7,000,009 bytes can be the reason for refusal; the
    // next is small and has nothing of a PDF but the name.
    WriteFile(folder + "/huge.pdf", "%PDF-1.4\n" + QByteArray(7'000'000, 'x'));
    WriteFile(folder + "/notes.pdf", "Only text, whatever the name says.");
    const QByteArray picture = Png(200'000);
    WriteFile(folder + "/Sahne planı #2.png", picture);

    wes.WaitFor(Row(louId));
    const struct {
        const char* file;
        const char* message;
    } refused[] = {
        {"huge.pdf", "The file is too large"},
        {"notes.pdf", "Only PDF, PNG and JPEG files can be shared."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.file);
        wes.Click(Row(louId) + "/BTN_ShareFile");
        Pick(wes, folder + "/" + c.file);
        wes.WaitForText("FileShareDenied/PopupText", c.message);
        // After a refusal the row must offer its buttons again, or the next round could not share
        // from it.
        wes.WaitFor(Row(louId) + "/BTN_RequestCard");
        EXPECT_FALSE(wes.Showing(Row(louId) + "/Pending"));
        wes.Click("BTN_FileShareDeniedOK");
    }
    // This has to come before the picture is sent, which does bring Lou a notice from Wes.
    EXPECT_FALSE(lou.Showing("notification(" + wesId + ")"));

    wes.Click(Row(louId) + "/BTN_ShareFile");
    Pick(wes, folder + "/Sahne planı #2.png");
    wes.WaitFor("FileShareSent");
    EXPECT_TRUE(wes.Showing(Row(louId) + "/Pending")) << "the row waits for Lou's answer";
    lou.WaitFor("notification(" + wesId + ")/BTN_Accept");
    EXPECT_TRUE(lou.Text("notification(" + wesId + ")/NoticeText").endsWith("Sahne planı #2.png"));
    lou.Picture("file-offer");
    lou.Click("notification(" + wesId + ")/BTN_Accept");
    wes.WaitForText("notificationInfo(" + wesId + ")/NoticeText", "has opened your file.");
    wes.WaitFor(Row(louId) + "/BTN_RequestCard");

    const Json opened = lou.Ask("openedLinks");
    // Taking the last element of an empty array is undefined, so the function ends here. Only this
    // function returns; the journey goes on with Dee.
    ASSERT_FALSE(opened.empty());
    const QString link = TextOf(opened.back());
    // The name was chosen for its encoding: the space becomes %20, ı its two UTF-8 bytes %C4%B1,
    // and # becomes %23, as a bare # would start a fragment and cut the path short.
    EXPECT_EQ(link, services.Service("fileShareHost") + "sharedfiles/Sahne%20plan%C4%B1%20%232.png");
    EXPECT_EQ(Fetch(services, link), picture) << "the file arrives byte for byte";
}

/// A visitor whose deployment's file server and portal are dead.
void DeadServers(LocalServices& services, Client& dee, const QString& wesId)
{
    TakeTheStage(dee);
    dee.Click("BTN_OpenQTool");
    dee.WaitForText("QuizSaveFailed", "could not be loaded");
    dee.Click("BTN_AddQuestion");
    WriteQuestion(dee, 1, "Kaybolmasın mı?", {"Evet", "Hayır"}, 0);
    dee.Click("BTN_SaveQuestions");
    // The same message object already reported the failed loading, so the wait is for the new text
    // and not just for the object.
    dee.WaitForText("QuizSaveFailed", "could not be saved");
    EXPECT_FALSE(dee.Showing("QuizSaved"));
    EXPECT_EQ(dee.Text("Question1/QuestionField"), "Kaybolmasın mı?");
    EXPECT_EQ(dee.Text("Question1/AnswerField1"), "Hayır");
    dee.Picture("quiz-portal-dead");
    dee.Click("BTN_CloseQuizTool");

    const QString folder = dee.Home() + "/Documents";
    QDir().mkpath(folder);
    // Right in kind and small, so the dead server is the only thing left to stop it.
    WriteFile(folder + "/plan.png", Png(1000));
    dee.Click(Row(wesId) + "/BTN_ShareFile");
    Pick(dee, folder + "/plan.png");
    dee.WaitForText("FileShareDenied/PopupText", "the file server cannot be reached");
    dee.WaitFor(Row(wesId) + "/BTN_RequestCard");
    dee.Picture("file-server-dead");
    // The working services still run beside the dead address; the file must not have ended up in
    // their folder.
    EXPECT_FALSE(QFile::exists(services.DataFolder() + "/sharedfiles/plan.png"));
}

} // namespace

TEST(journey, quizfiles)
{
    // Declared before the clients and so destroyed after them: the services outlast every client
    // that talks to them.
    LocalServices services;
    const QStringList visitors = services.VisitorEmails();
    Client pia("pia", ClientDeployment(services));
    Client wes("wes", ClientDeployment(services));
    Client lou("lou", ClientDeployment(services));
    ToTheHall(pia, visitors[0], services.Password());
    const QString wesId = ToTheHall(wes, visitors[1], services.Password());
    const QString louId = ToTheHall(lou, visitors[2], services.Password());

    Quiz(pia, wes, lou);
    Files(services, wes, lou, louId, wesId);

    // Listening without a port lets the system pick a free one. The number is read before closing,
    // since a closed server reports 0; after that nothing listens there and connections are
    // refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString dead = "127.0.0.1:" + QString::number(closed.serverPort());
    closed.close();
    Json deployment = ClientDeployment(services);
    // Only these two addresses change. Dee signs in and enters the same hall through the working
    // services, where Wes is there to be sent a file.
    deployment["services"]["ftpHost"] = ("ftp://" + dead + "/").toStdString();
    deployment["services"]["livePortalServiceURL"] = ("https://" + dead + "/portal").toStdString();
    Client dee("dee", deployment);
    ToTheHall(dee, visitors[3], services.Password());
    DeadServers(services, dee, wesId);
}
