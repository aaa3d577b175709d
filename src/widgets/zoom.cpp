/*
 * Scales rectangles, fonts and lengths, and re-places a window's controls from the geometry
 * recorded at zoom 1. Each zoom is computed from those records and not from the current state, so
 * rounding never builds up and returning to 1 restores the layout.
 */
#include "widgets/zoom.h"

#include <QAbstractButton>
#include <QLabel>

#include <algorithm>

#include "widgets/windowFrame.h"

namespace widgets {

QRect zoomed(const QRect& rect, qreal zoom)
{
    const auto edge = [zoom](int at) { return qRound(at * zoom); };
    // QRect's second corner is inclusive, hence the - 1. At 0.5, a box at 10 of width 15 covers 5
    // to 12, and its neighbour at 25 starts at 13.
    return QRect(QPoint(edge(rect.left()), edge(rect.top())),
                 QPoint(edge(rect.left() + rect.width()) - 1, edge(rect.top() + rect.height()) - 1));
}

// The 1e-9 makes up for products just under a whole number: 100 * 0.29 would otherwise give 28.
QFont zoomed(QFont font, qreal zoom)
{
    // Rounded down: a text never takes more of its box than at zoom 1.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(font.pixelSize() * zoom + 1e-9)));
    else
        font.setPointSizeF(font.pointSizeF() * zoom);
    return font;
}

int zoomed(int length, qreal zoom)
{
    return length > 0 ? std::max(1, qRound(length * zoom)) : length;
}

qreal zoomOf(const QWidget* control)
{
    const auto* frame = control ? dynamic_cast<const WindowFrame*>(control->window()) : nullptr;
    return frame ? frame->zoom() : 1;
}

void ZoomedLayout::keep(QWidget& window, QWidget* control, Sizing sizing)
{
    Kept kept{control, QRect(control->mapTo(&window, QPoint(0, 0)), control->size()), std::nullopt, {}, sizing};
    // Controls without a font of their own inherit the window's, which is zoomed separately.
    if (control->testAttribute(Qt::WA_SetFont))
        kept.font = control->font();
    if (const auto* button = qobject_cast<QAbstractButton*>(control); button && !button->icon().isNull())
        kept.iconSize = button->iconSize();
    kept_.push_back(kept);
}

void ZoomedLayout::apply(QWidget& window, qreal zoom) const
{
    for (const Kept& kept : kept_) {
        QWidget* control = kept.control;
        // The QPointer is null once its control has been destroyed.
        if (!control)
            continue;
        if (kept.font)
            control->setFont(zoomed(*kept.font, zoom));
        if (kept.iconSize.isValid())
            qobject_cast<QAbstractButton*>(control)->setIconSize(
                {zoomed(kept.iconSize.width(), zoom), zoomed(kept.iconSize.height(), zoom)});
        // Parents come first, so the parent already stands where the zoom puts it.
        const QPoint parentInWindow = control->parentWidget()->mapTo(&window, QPoint(0, 0));
        // Rounding happens in window coordinates before the shift into the parent, so edges in
        // different parents still meet.
        control->setGeometry(zoomed(kept.inWindow, zoom).translated(-parentInWindow));
        if (kept.sizing == Sizing::toText)
            control->adjustSize();
    }
}

} // namespace widgets
