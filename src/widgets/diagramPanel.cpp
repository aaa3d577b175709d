/*
 * Paints the panel's face and three nested edges, 6 pixels in all at zoom 1.
 */
#include "widgets/diagramPanel.h"

#include <QPainter>

#include "widgets/bevel.h"
#include "widgets/zoom.h"

namespace widgets {

DiagramPanel::DiagramPanel(QWidget* parent) : QWidget(parent)
{
    // Only the sunken edge counts as margin, so children may lie over the two bevels.
    setContentsMargins(edge, edge, edge, edge);
}

void DiagramPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& p = palette();
    const QBrush face = p.button(); // clBtnFace, not the window's silver
    painter.fillRect(rect(), face);
    drawEdge(painter, rect(), sunkenEdge(p) + bevel(p, true, edge) + bevel(p, false, edge), zoomOf(this));
}

} // namespace widgets
