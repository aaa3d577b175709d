#include "gestures.h"

#include <QTest>
#include <qpa/qwindowsysteminterface.h>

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

QPointingDevice* touchScreen()
{
    static QPointingDevice* const device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

void Finger::press(QPoint at)
{
    at_ = at;
    QTest::touchEvent(window_, touchScreen()).press(0, at, window_);
}

void Finger::move(QPoint to)
{
    at_ = to;
    QTest::touchEvent(window_, touchScreen()).move(0, to, window_);
}

void Finger::lift() { QTest::touchEvent(window_, touchScreen()).release(0, at_, window_); }

void Finger::cancelled()
{
    QWindowSystemInterface::handleTouchCancelEvent<QWindowSystemInterface::SynchronousDelivery>(window_, touchScreen());
    QCoreApplication::processEvents();
}

void Finger::tap(QPoint at)
{
    press(at);
    lift();
}

} // namespace testSupport
