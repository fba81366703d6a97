/*
 * Translates a small tag markup to plain text or to Qt's styled text. One pattern decides what
 * counts as a tag, and everything between matches is escaped, so only tags written by StyledTag
 * reach Qt as tags.
 */
#include "engine/ui/RichText.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& Tag()
{
    // Group 1 captures the colour and is set only for an opening colour tag, which StyledTag
    // relies on.
    static const QRegularExpression tag(R"re(</?[bi]>|</color>|<color="?(#?\w+)"?>)re",
                                        QRegularExpression::CaseInsensitiveOption);
    return tag;
}

QString Unescaped(QString text)
{
    // The ampersand comes last, so "&amp;lt;" ends as "&lt;" and not as "<".
    return text.replace("&lt;", "<").replace("&amp;", "&");
}

QString StyledRun(const QString& run)
{
    // The line breaks and hard spaces go in after escaping, which would otherwise turn them into
    // visible text. Styled text collapses repeated spaces, hence the `&nbsp;`.
    return Unescaped(run).toHtmlEscaped().replace('\n', "<br>").replace("  ", " &nbsp;");
}

QString StyledTag(const QRegularExpressionMatch& tag)
{
    if (tag.hasCaptured(1)) {
        // The markup puts alpha last and Qt puts it first.
        const QString color = tag.captured(1).toLower();
        // Nine characters mean # and eight digits: "#11223344" becomes "#44112233".
        const bool alpha = color.startsWith('#') && color.size() == 9;
        return "<font color=\"" + (alpha ? '#' + color.right(2) + color.mid(1, 6) : color) + "\">";
    }
    const QString text = tag.captured().toLower();
    return text == "</color>" ? "</font>" : text;
}

} // namespace

QString RichText::Literal(const QString& text)
{
    // The ampersand goes first, or the one in each new "&lt;" would be escaped again.
    return QString(text).replace('&', "&amp;").replace('<', "&lt;");
}

QString RichText::Strip(const QString& markup)
{
    // Tags are removed before unescaping, so an escaped "&lt;b>" survives as the visible text
    // "<b>".
    return Unescaped(QString(markup).remove(Tag()));
}

QString RichText::ToStyled(const QString& markup)
{
    QString styled;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : Tag().globalMatch(markup)) {
        // `done` is the end of the last tag. For "a<b>c" this adds "a" and the tag, and the return
        // adds "c".
        styled += StyledRun(markup.sliced(done, tag.capturedStart() - done)) + StyledTag(tag);
        done = tag.capturedEnd();
    }
    return styled + StyledRun(markup.sliced(done));
}
