#pragma once

#include <QTest>
#include <QWidget>
#include <QWindow>

// Mouse buttons and keys as the user gives them: through the window system into the shown
// window, which hands them to the control under the pointer, to the one holding the mouse
// or to the one with the focus.
namespace userEvents {

inline QWindow* windowOf(QWidget* control) { return control->window()->windowHandle(); }

// A point of a control, in its window.
inline QPoint pointOf(QWidget* control, QPoint at) { return control->mapTo(control->window(), at); }
inline QPoint centreOf(QWidget* control) { return pointOf(control, control->rect().center()); }

inline void click(QWidget* control, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(windowOf(control), button, {}, centreOf(control));
}

inline void press(QWidget* control, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(windowOf(control), button, {}, centreOf(control));
}

inline void release(QWidget* control, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(windowOf(control), button, {}, centreOf(control));
}

// Moves the pointer, with the pressed button held, to a point of the window and releases it there.
inline void releaseAt(QWidget* window, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseMove(window->windowHandle(), at);
    QTest::mouseRelease(window->windowHandle(), button, {}, at);
}

// A key pressed and released in the active window, reaching the control with the focus.
inline void key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

} // namespace userEvents
