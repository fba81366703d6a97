/*
 * Covers both ends of file sharing: what FileShareScript refuses to send, and which link
 * UINotificationElement builds for a file offered by someone else. The sending side works on real
 * files in a temporary folder, since it looks at the name, the size and the content. Both sides
 * report through a string: an empty refusal means the file may go, while an empty link means there
 * is nothing to open.
 */
#include "client/stage/fileshare/FileShareScript.h"
#include "client/world/social/UINotificationElement.h"
#include "support/Support.h"

#include <gtest/gtest.h>

TEST(FileShareChecks, SendOnlySmallPicturesAndPdfsWithPlainNames)
{
    QTemporaryDir folder;
    const QByteArray pdf = "%PDF-1.4\n";
    const QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // The size limit lies between 6,999,999 bytes, which pass, and 7,000,000. Name and content
    // must both fit: notes.pdf fails on its content, plan.png.exe on its ending. Photo.JPEG shows
    // that upper case is accepted.
    const struct {
        const char* name;
        QByteArray content;
        const char* refusal;
    } cases[] = {
        {"limit.pdf", pdf + QByteArray(6'999'999 - pdf.size(), 'x'), ""},
        {"over.pdf", pdf + QByteArray(7'000'000 - pdf.size(), 'x'), "too large"},
        {"Photo.JPEG", QByteArray("\xFF\xD8\xFF\xE0", 4) + "jfif", ""},
        {"plan.png", png + "data", ""},
        {"notes.pdf", "just text", "Only PDF, PNG and JPEG"},
        {"plan.png.exe", png + "data", "Only PDF, PNG and JPEG"},
        {"two\nlines.pdf", pdf, "cannot be shared"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromUtf8(c.name));
        WriteFile(path, c.content);
        const QString refusal = FileShareScript::Refusal(QFileInfo(path));
        if (*c.refusal == 0)
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        else
            EXPECT_TRUE(refusal.contains(c.refusal)) << refusal.toStdString();
    }
    // A file that is gone by the time of the check must be refused too.
    EXPECT_FALSE(FileShareScript::Refusal(QFileInfo(folder.filePath("missing.pdf"))).isEmpty());
}

TEST(FileShareChecks, OpenAnOfferedFileAsOneSegmentOfTheHost)
{
    // Unescaped, the # would start a fragment and cut the name short. The dotless i becomes its
    // two UTF-8 bytes, %C4%B1.
    EXPECT_EQ(UINotificationElement::SharedFileLink("https://files.example/", "Sahne planı #2.png"),
              "https://files.example/sharedfiles/Sahne%20plan%C4%B1%20%232.png");
    // The host may come with or without a final slash; the link has one slash there in either
    // case.
    EXPECT_EQ(UINotificationElement::SharedFileLink("https://files.example", "a?b.pdf"),
              "https://files.example/sharedfiles/a%3Fb.pdf");
    // A slash would make more than one path segment, so such names are refused and not escaped.
    for (const char* name : {"../key.pem", "a/b.pdf", "", "x\r\n.pdf"})
        EXPECT_EQ(UINotificationElement::SharedFileLink("https://files.example/", name), "") << name;
    EXPECT_EQ(UINotificationElement::SharedFileLink("", "a.pdf"), "");
}
