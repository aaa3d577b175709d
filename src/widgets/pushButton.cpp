#include "widgets/pushButton.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "widgets/fonts.h"

namespace widgets {

namespace {
bool isEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}
} // namespace

PushButton::PushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFont(pixelFont(controlFont));
    setAutoDefault(true); // the default button while it has the focus
}

void PushButton::mousePressEvent(QMouseEvent* event)
{
    QPushButton::mousePressEvent(event);
    event->accept(); // any button: keep the mouse until it goes up again
    emit mouseDown();
}

void PushButton::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseUp(); // before the click
    QPushButton::mouseReleaseEvent(event);
    event->accept();
}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    if (isEnter(event))
        event->accept(); // Enter clicks on its release
    else
        QPushButton::keyPressEvent(event);
}

void PushButton::keyReleaseEvent(QKeyEvent* event)
{
    if (!isEnter(event)) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat() && !(event->modifiers() & ~Qt::KeypadModifier))
        click();
}

} // namespace widgets
