#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>
#include <vector>

// A window shown smaller than its layout where the screen is too small for it: every control
// placed and sized from the layout's own numbers at the zoom, its font at the zoom, and the
// drawing code drawing at the zoom (pictures from their descriptions, edges in whole device
// pixels). Nothing is a stretched bitmap, and at zoom 1 the window is exactly its layout.
namespace widgets {

// How a control takes its size: the layout's, or that of its text in its font at the zoom.
enum class Sizing { layout, toText };

// The controls of one window as its layout placed them, in the order of their creation, which
// puts every parent before its children.
class ZoomedLayout {
public:
    // Remembers a control as placed now, at zoom 1: its place within the window, its own
    // font, if it has one, and its icon's size, if it shows one.
    void keep(QWidget& window, QWidget* control, Sizing sizing = Sizing::layout);

    // Places every control kept at the zoom.
    void apply(QWidget& window, qreal zoom) const;

private:
    struct Kept {
        QPointer<QWidget> control;
        QRect inWindow;
        std::optional<QFont> font;
        QSize iconSize;
        Sizing sizing;
    };
    std::vector<Kept> kept_;
};

// A rectangle at a zoom, each edge rounded on its own, so that controls that meet at zoom 1
// still meet and none overlaps its neighbour.
QRect zoomed(const QRect& rect, qreal zoom);

// A font at a zoom: a pixel size stays whole, so texts stay crisp, and rounds down, so a text
// still fits its box.
QFont zoomed(QFont font, qreal zoom);

// A length at a zoom, never below one pixel where it was one or more.
int zoomed(int length, qreal zoom);

// The zoom of the window a control lies in (1 outside a window of the program).
qreal zoomOf(const QWidget* control);

} // namespace widgets
