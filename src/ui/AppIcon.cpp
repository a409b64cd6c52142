#include "ui/AppIcon.h"

#include <QPainter>
#include <QPainterPath>

QPixmap appIconPixmap()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A dark shield with a gold "V" and a white launch arrow.
    QPainterPath shield;
    shield.moveTo(16, 1);
    shield.lineTo(30, 6);
    shield.cubicTo(30, 20, 24, 27, 16, 31);
    shield.cubicTo(8, 27, 2, 20, 2, 6);
    shield.closeSubpath();
    p.fillPath(shield, QColor(0x1F, 0x3A, 0x5F));
    p.setPen(QPen(QColor(0xF2, 0xB1, 0x34), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(8, 9), QPointF(16, 24), QPointF(24, 9)}));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(16, 5), QPointF(16, 14));
    p.drawPolyline(QPolygonF({QPointF(13, 8), QPointF(16, 5), QPointF(19, 8)}));
    return pixmap;
}

QIcon appIcon()
{
    return QIcon(appIconPixmap());
}
