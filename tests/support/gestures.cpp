/*
 * Sends whole mouse gestures to a widget as separate QTest events, each step in the order a widget
 * needs.
 */
#include "gestures.h"

#include <QTest>

namespace testSupport {

void doubleClick(QWidget* widget, QPoint at)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    // Stands in place of a second press, so a release must follow it.
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

void pressAndReleaseOff(QWidget* widget, Qt::MouseButton button, QPoint inside, QPoint outside)
{
    QTest::mousePress(widget, button, {}, inside);
    QTest::mouseMove(widget, outside);
    QTest::mouseRelease(widget, button, {}, outside);
}

} // namespace testSupport
