#pragma once

#include <QColor>
#include <QWidget>

#include "widgets/placement.h"
#include "widgets/zoom.h"

// A top-level window with a fixed client size, a background colour of its own, a
// title bar with minimise and close but no maximise. Every window of the program is one.
//
// It goes where its rule puts it: centred on the desktop, or at a fixed place. Where that
// place does not lie within the part of the screen that windows may use, it is shown at
// the largest zoom up to 1 at which it fits there, and moved the least to lie within it.
class WindowFrame : public QWidget {
public:
    WindowFrame(const QString& caption, QSize clientSize, const QColor& background,
                const widgets::PlaceRule& rule = {});

    // Shows the window and brings it to the front. A window that goes from hidden to
    // shown is placed by its rule; one already shown keeps its place.
    void open();

    // Places the window by its rule on the screens as they are now, at the zoom it fits.
    void placeOnScreens();

    // The zoom placeOnScreens() would show the window at: 1, or the largest below that fits.
    qreal fittingZoom() const;

    // The zoom the window is shown at: 1, or less where the screen is too small for it.
    qreal zoom() const { return zoom_; }
    void setZoom(qreal zoom);

    // Its client size at zoom 1.
    QSize layoutSize() const { return layoutSize_; }

    // Remembers a control of the window as its layout places it, to be placed again at a zoom.
    void keepForZoom(QWidget* control, widgets::Sizing sizing = widgets::Sizing::layout);

    // Outer top-left corner that centres a window of this client size on the desktop.
    static QPoint centredPosition(QSize clientSize);

private:
    widgets::Placement placement() const;

    QSize layoutSize_;
    widgets::PlaceRule rule_;
    qreal zoom_ = 1;
    widgets::ZoomedLayout layout_;
};
