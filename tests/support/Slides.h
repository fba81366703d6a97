#pragma once

#include <QByteArray>
#include <QColor>

/// A PDF document of `pages` landscape pages. Page k (from 0) is filled with `SlideColor(k)` and shows its number,
/// so that a picture of a screen tells which page it shows.
QByteArray MakeSlides(int pages);
QColor SlideColor(int page);
