/*
 * Builds the stamp pictures as vector paths and picks one by name. The builders work in a square
 * from -0.5 to 0.5 with Y up, so a caller sets place, size and colour through its painter.
 * StampIcon does this for a button and has to flip Y, because item coordinates run downwards.
 */
#include "client/content/whiteboard/StampShapes.h"

#include <QPainter>
#include <QtMath>

namespace {

QPainterPath Star()
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Even steps are tips and odd ones notches, 36 degrees apart from the top. Step 0 gives
        // (0, 0.47) and step 1, at 126 degrees with radius 0.21, about (-0.12, 0.14).
        const qreal radius = i % 2 ? 0.21 : 0.5;
        const qreal angle = M_PI / 2 + i * M_PI / 5;
        const QPointF point(radius * std::cos(angle), radius * std::sin(angle) - 0.03);
        i ? path.lineTo(point) : path.moveTo(point);
    }
    path.closeSubpath();
    return path;
}

QPainterPath Heart()
{
    QPainterPath path(QPointF(0, -0.45));
    path.cubicTo(QPointF(-0.2, -0.25), QPointF(-0.5, -0.05), QPointF(-0.5, 0.17));
    path.cubicTo(QPointF(-0.5, 0.4), QPointF(-0.2, 0.5), QPointF(0, 0.27));
    path.cubicTo(QPointF(0.2, 0.5), QPointF(0.5, 0.4), QPointF(0.5, 0.17));
    path.cubicTo(QPointF(0.5, -0.05), QPointF(0.2, -0.25), QPointF(0, -0.45));
    return path;
}

QPainterPath Smile()
{
    QPainterPath face;
    face.addEllipse(QPointF(), 0.5, 0.5);
    QPainterPath holes;
    holes.addEllipse(QPointF(-0.17, 0.13), 0.065, 0.09);
    holes.addEllipse(QPointF(0.17, 0.13), 0.065, 0.09);
    QPainterPath mouth(QPointF(-0.28, -0.06));
    mouth.cubicTo(QPointF(-0.18, -0.36), QPointF(0.18, -0.36), QPointF(0.28, -0.06));
    mouth.cubicTo(QPointF(0.15, -0.2), QPointF(-0.15, -0.2), QPointF(-0.28, -0.06));
    // Eyes and mouth are cut out of the disc, so whatever lies below the stamp shows through them.
    return face.subtracted(holes).subtracted(mouth);
}

QPainterPath Check()
{
    QPainterPath path(QPointF(-0.45, 0.02));
    path.lineTo(QPointF(-0.12, -0.32));
    path.lineTo(QPointF(0.48, 0.3));
    path.lineTo(QPointF(0.36, 0.42));
    path.lineTo(QPointF(-0.12, -0.08));
    path.lineTo(QPointF(-0.33, 0.14));
    path.closeSubpath();
    return path;
}

QPainterPath Arrow()
{
    QPainterPath path(QPointF(-0.45, 0.1));
    path.lineTo(QPointF(0.05, 0.1));
    path.lineTo(QPointF(0.05, 0.35));
    path.lineTo(QPointF(0.48, 0));
    path.lineTo(QPointF(0.05, -0.35));
    path.lineTo(QPointF(0.05, -0.1));
    path.lineTo(QPointF(-0.45, -0.1));
    path.closeSubpath();
    return path;
}

QPainterPath Bulb()
{
    QPainterPath glass;
    glass.addEllipse(QPointF(0, 0.12), 0.33, 0.35);
    QPainterPath base;
    base.addRoundedRect(QRectF(-0.15, -0.45, 0.3, 0.28), 0.06, 0.06);
    // The two outlines overlap between y -0.23 and -0.17. Uniting them leaves one outline; as two
    // subpaths of one path, the default odd-even fill would leave a gap there.
    return glass.united(base);
}

} // namespace

QPainterPath StampShapes::Path(const QString& name)
{
    if (name == "star")
        return Star();
    if (name == "heart")
        return Heart();
    if (name == "smile")
        return Smile();
    if (name == "check")
        return Check();
    if (name == "arrow")
        return Arrow();
    if (name == "idea")
        return Bulb();
    // An unknown or empty name gets a plain disc instead of an empty path.
    QPainterPath dot;
    dot.addEllipse(QPointF(), 0.5, 0.5);
    return dot;
}

StampIcon::StampIcon()
{
    setAntialiasing(true);
    // Setting a property does not repaint a painted item by itself, so each change asks for an
    // update.
    connect(this, &StampIcon::changed, this, [this] { update(); });
}

void StampIcon::paint(QPainter* painter)
{
    const qreal side = qMin(width(), height());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(width() / 2, height() / 2);
    // A 40 by 60 item gives a picture 36 across, centred at (20, 30); the minus sign turns Y up.
    painter->scale(side * 0.9, -side * 0.9);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawPath(StampShapes::Path(shape));
}
