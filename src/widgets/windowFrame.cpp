#include "widgets/windowFrame.h"

#include <QGuiApplication>
#include <QScreen>

#include "widgets/accessible.h"

WindowFrame::WindowFrame(const QString& caption, QSize clientSize, const QColor& background)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint)
{
    widgets::installAccessibleInterfaces();
    widgets::setAccessibleRole(this, QAccessible::Window); // a frame, not Qt's filler
    setWindowTitle(caption);
    setFixedSize(clientSize);
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(p);
    setAutoFillBackground(true);
}

QPoint WindowFrame::centredPosition(QSize clientSize)
{
    // The desktop is the area spanned by all monitors together. The outer frame is centred
    // by the client size, not its own, so it sits half its borders right of and below centre.
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    return {desktop.x() + (desktop.width() - clientSize.width()) / 2,
            desktop.y() + (desktop.height() - clientSize.height()) / 2};
}

void WindowFrame::open()
{
    if (!isVisible())
        move(centredPosition(size()));
    setWindowState(windowState() & ~Qt::WindowMinimized);
    // Not show(): in a browser Qt shows a window by show() as the whole page.
    setVisible(true);
    raise();
    activateWindow();
}
