#include "widgets/diagramPanel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace widgets {

DiagramPanel::DiagramPanel(QWidget* parent) : QWidget(parent)
{
    setContentsMargins(edge, edge, edge, edge);
}

void DiagramPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& p = palette();
    const QBrush face = p.button(); // clBtnFace, not the window's silver
    qDrawWinPanel(&painter, rect(), p, true, &face);
    const QRect client = contentsRect();
    qDrawShadePanel(&painter, client, p, true, edge);
    qDrawShadePanel(&painter, client.adjusted(edge, edge, -edge, -edge), p, false, edge);
}

} // namespace widgets
