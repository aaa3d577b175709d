#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window goes on the screens and at what zoom. Plain geometry in Qt's logical pixels,
// apart from any window, so that every screen a classroom has can be tried as data.
namespace widgets {

// A window's own place: centred on the desktop by its client size, or at a fixed point.
struct PlaceRule {
    bool centred = true;
    QPoint fixed = {}; // the outer frame's top-left corner where not centred
};

// The desktop and the screens: the area spanned by all monitors, and the part of each
// monitor that windows may use (without its taskbar or panels).
struct Screens {
    QRect desktop;
    QList<QRect> available;
};

struct Placement {
    QPoint position; // the outer frame's top-left corner
    qreal zoom = 1;
};

// Below this a window's texts would be a few pixels high: a window that does not fit even so
// keeps its title bar and left edge on the screen and runs off at the right and bottom.
inline constexpr qreal smallestZoom = 0.25;

// A client size at a zoom: rounded as the controls' edges are, so they reach it exactly.
QSize zoomedSize(QSize size, qreal zoom);

// The outer top-left corner that the window's own rule gives for this client size.
QPoint ruledPosition(const PlaceRule& rule, QSize client, const QRect& desktop);

// The available area that a frame belongs to: the one holding its middle, else the nearest.
QRect availableAreaFor(const QRect& frame, const QList<QRect>& available);

// Places a window whose client area is `client` at zoom 1 in a frame with these margins. Where
// its rule's place lies wholly within the available area of the screen it falls on, that is
// where it goes, at zoom 1. Otherwise it goes at the largest zoom up to 1 at which it fits that
// area, at its rule's place for that size moved the least into the area; where it cannot lie
// wholly inside, its top and left edges stay inside, so its title bar can be reached.
Placement place(const PlaceRule& rule, QSize client, const QMargins& frame, const Screens& screens);

// A frame moved the least into the area, its top-left corner winning where it is too big.
QPoint movedInto(const QRect& frame, const QRect& area);

} // namespace widgets
