#pragma once

#include <QPoint>
#include <QWidget>

// Mouse gestures QTest sends straight to a widget, as a test of one control gives them.
namespace testSupport {

// A left double click as the platform reports it: a press and release, then the double click
// and its release.
void doubleClick(QWidget* widget, QPoint at);

// A press at a point of the widget, the pointer moved off it and the button released there;
// the widget holds the mouse meanwhile.
void pressAndReleaseOff(QWidget* widget, Qt::MouseButton button, QPoint inside, QPoint outside);

} // namespace testSupport
