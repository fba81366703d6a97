#pragma once

#include <QString>

/// The product's markup: `<b>`, `<i>` and `<color=red>` or `<color=#RRGGBB>`, in any letter case. Everything else is
/// shown as it stands, so markup can never make Qt fetch a picture or follow a link.
namespace RichText {

/// Markup that shows exactly `text`. Pass every name or message from someone else through this.
QString Literal(const QString& text);

/// The text without its tags.
QString Strip(const QString& markup);

/// The same text in Qt's styled-text format.
QString ToStyled(const QString& markup);

} // namespace RichText
