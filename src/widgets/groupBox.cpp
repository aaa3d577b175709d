/*
 * Draws an etched frame with the caption let into its top line, and derives the client area's
 * place from two sizes alone.
 */
#include "widgets/groupBox.h"

#include <QPainter>

#include "widgets/bevel.h"
#include "widgets/zoom.h"

namespace widgets {

GroupBox::GroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

QPoint GroupBox::clientOrigin(QSize box, QSize client)
{
    const int frame = (box.width() - client.width()) / 2;
    // A box of 200 by 100 with a client area of 196 by 80 has a frame of 2 and its origin at (2,
    // 18).
    return {frame, box.height() - client.height() - frame};
}

void GroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // The frame runs through the middle of the caption's line.
    const qreal zoom = zoomOf(this);
    drawEdge(painter, rect().adjusted(0, metrics.height() / 2, 0, 0), etchedEdge(palette()), zoom);
    if (title().isEmpty())
        return;
    const int indent = zoomed(8, zoom), gap = zoomed(2, zoom);
    const QRect caption(indent, 0, metrics.horizontalAdvance(title()) + 2 * gap, metrics.height());
    // Hides the etched line behind the caption, so it must follow drawEdge() and precede the text.
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}

} // namespace widgets
