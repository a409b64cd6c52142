// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AppIcon.h"

#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

namespace {

// A dark shield with a gold "V" and a white launch arrow, on a 32 x 32 grid.
const QColor kShieldColor(0x1F, 0x3A, 0x5F);

// One open polyline of the icon, in grid units: its width is scaled with everything else by the
// painter, and the SVG writes it unscaled, so the PNG and the SVG draw the same shape.
struct Stroke {
    QColor color;
    qreal width;
    QList<QPointF> points;
};

// The outline is symmetric about x = 16: from the top point (16,1) to the right shoulder (30,6), a
// curve down to the tip (16,31), then the mirrored curve up to the left shoulder (2,6).
QPainterPath shieldPath()
{
    QPainterPath shield;
    shield.moveTo(16, 1);
    shield.lineTo(30, 6);
    shield.cubicTo(30, 20, 24, 27, 16, 31);
    shield.cubicTo(8, 27, 2, 20, 2, 6);
    shield.closeSubpath();
    return shield;
}

// The gold V comes first and then the arrow's shaft and head; both renderers draw them in this
// order, over the shield.
QList<Stroke> strokes()
{
    return {
        {QColor(0xF2, 0xB1, 0x34), 4, {QPointF(8, 9), QPointF(16, 24), QPointF(24, 9)}},
        {QColor(Qt::white), 2, {QPointF(16, 5), QPointF(16, 14)}},
        {QColor(Qt::white), 2, {QPointF(13, 8), QPointF(16, 5), QPointF(19, 8)}},
    };
}

// Six significant digits in 'g' form drop trailing zeros, so 16 prints as "16" and 2.5 as "2.5".
QString number(qreal value)
{
    return QString::number(value, 'g', 6);
}

QString svgPathData(const QPainterPath& path)
{
    QString data;
    // A cubic is stored as one curve element followed by two data elements; those get a space
    // rather than a letter, so each curve prints as "C x1 y1 x2 y2 x y".
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo())
            data += u'M';
        else if (e.isLineTo())
            data += u'L';
        else if (e.isCurveTo())
            data += u'C';
        else
            data += u' ';
        // No separator is needed before a command letter: "M16 1L30 6" parses as two commands.
        data += number(e.x) + u' ' + number(e.y);
    }
    return data + u'Z';
}

} // namespace

QImage appIconImage(int size)
{
    // The image starts transparent, so only the shield and the strokes show over whatever is
    // behind the icon.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The grid is scaled to the requested size: size 64 gives a factor of 2, so the gold stroke of
    // width 4 is drawn 8 pixels wide.
    p.scale(size / 32.0, size / 32.0);
    p.fillPath(shieldPath(), kShieldColor);
    for (const Stroke& stroke : strokes()) {
        p.setPen(QPen(stroke.color, stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF(stroke.points));
    }
    return image;
}

QString appIconSvg()
{
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
                                 "viewBox=\"0 0 32 32\">\n");
    svg += QStringLiteral("  <path d=\"%1\" fill=\"%2\"/>\n").arg(svgPathData(shieldPath()), kShieldColor.name());
    for (const Stroke& stroke : strokes()) {
        QStringList points;
        for (const QPointF& point : stroke.points)
            points << number(point.x()) + u',' + number(point.y());
        svg += QStringLiteral("  <polyline points=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\" "
                              "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n")
                   .arg(points.join(u' '), stroke.color.name(), number(stroke.width));
    }
    return svg + QStringLiteral("</svg>\n");
}

QPixmap appIconPixmap()
{
    // At 32 pixels the grid maps one unit to one pixel.
    return QPixmap::fromImage(appIconImage(32));
}

QIcon appIcon()
{
    return QIcon(appIconPixmap());
}
