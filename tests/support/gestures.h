#pragma once

#include <QPoint>
#include <QWidget>

class QPointingDevice;
class QWindow;

// Mouse gestures QTest sends straight to a widget, as a test of one control gives them, and a
// finger on a touch screen, which goes through the window system into a window.
namespace testSupport {

// A left double click as the platform reports it: a press and release, then the double click
// and its release.
void doubleClick(QWidget* widget, QPoint at);

// A press at a point of the widget, the pointer moved off it and the button released there;
// the widget holds the mouse meanwhile.
void pressAndReleaseOff(QWidget* widget, Qt::MouseButton button, QPoint inside, QPoint outside);

// One finger on a touch screen over a window, at points in the window's coordinates. Each
// step is one touch event, delivered before the step returns; Qt turns what no control takes
// as touch into the mouse.
class Finger {
public:
    explicit Finger(QWindow* window) : window_(window) {}

    void press(QPoint at);
    void move(QPoint to);
    void lift(); // where the finger last was
    // The window system takes the touch away before the finger lifts, as it does when the
    // system claims the gesture for itself.
    void cancelled();

    // Down and up at one point; two of them at once are a double tap.
    void tap(QPoint at);

private:
    QWindow* window_;
    QPoint at_;
};

// The touch screen every finger is on, registered with the window system on first use.
QPointingDevice* touchScreen();

} // namespace testSupport
