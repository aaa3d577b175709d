#include "widgets/cancelledTouch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

namespace widgets {

namespace {

// A mouse press that Qt made of a touch on a touch screen.
bool byTouch(const QEvent& press)
{
    const QInputDevice* device = static_cast<const QMouseEvent&>(press).device();
    return device && device->type() == QInputDevice::DeviceType::TouchScreen;
}

// Sees every event before its receiver: remembers the button a touch pressed, and on the
// cancel of that touch in its window puts it up.
class CancelledTouchFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::TouchBegin: pressed_ = nullptr; break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (auto* button = qobject_cast<QAbstractButton*>(receiver); button && byTouch(*event))
                pressed_ = button;
            break;
        case QEvent::TouchCancel:
            if (pressed_ && pressed_->window()->windowHandle() == receiver)
                pressed_->setDown(false);
            break;
        default: break;
        }
        return false;
    }

private:
    QPointer<QAbstractButton> pressed_;
};

} // namespace

void cancelledTouchesClickNothing()
{
    static QPointer<QObject> filter;
    if (filter)
        return;
    filter = new CancelledTouchFilter(qApp);
    qApp->installEventFilter(filter);
}

} // namespace widgets
