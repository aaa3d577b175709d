#include "widgets/windowFrame.h"

#include <QGuiApplication>
#include <QScreen>

WindowFrame::WindowFrame(const QString& caption, QSize clientSize, const QColor& background)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint)
{
    setWindowTitle(caption);
    setFixedSize(clientSize);
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(p);
    setAutoFillBackground(true);
}

QPoint WindowFrame::centredPosition(QSize clientSize)
{
    // The desktop is the area spanned by all monitors together; the rule centres the
    // outer frame by the client size, as the original placement did.
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    return {desktop.x() + (desktop.width() - clientSize.width()) / 2,
            desktop.y() + (desktop.height() - clientSize.height()) / 2};
}

void WindowFrame::open()
{
    if (!isVisible())
        move(centredPosition(size()));
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}
