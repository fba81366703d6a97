/*
 * Draws a PDF of numbered, coloured pages in memory, taking each page's field from `SlideColor`,
 * which a test can ask for the colour to expect.
 */
#include "support/Slides.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

QColor SlideColor(int page)
{
    static const QColor colors[] = {QColor(231, 111, 81), QColor(42, 157, 143), QColor(108, 92, 231),
                                    QColor(244, 162, 97), QColor(38, 70, 83)};
    // The five colours repeat, so page 7 looks up index 2 and shares its colour with page 2.
    return colors[page % std::size(colors)];
}

QByteArray MakeSlides(int pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QSizeF(254, 143), QPageSize::Millimeter));
    writer.setPageMargins({});
    // At 72 dots per inch the 254 mm width is 720 units, so the side margins below come to 72
    // each.
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        const QRect area = painter.viewport();
        // A white margin around a coloured field, so that the page's own ground shows.
        painter.fillRect(area.adjusted(area.width() / 10, area.height() / 6, -area.width() / 10, -area.height() / 6),
                         SlideColor(page));
        QFont font("Inter");
        font.setPixelSize(area.height() / 3);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(area, Qt::AlignCenter, QString("Slide %1").arg(page + 1));
    }
    // Ending the painter completes the document, so the buffer must not be read before this.
    painter.end();
    return buffer.data();
}
