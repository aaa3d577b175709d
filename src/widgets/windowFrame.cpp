#include "widgets/windowFrame.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "widgets/accessible.h"
#include "widgets/cancelledTouch.h"

namespace {

widgets::Screens currentScreens()
{
    widgets::Screens screens{QGuiApplication::primaryScreen()->virtualGeometry(), {}};
    for (const QScreen* screen : QGuiApplication::screens())
        screens.available.append(screen->availableGeometry());
    return screens;
}

QMargins knownFrameMargins(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// The window manager's frame around a window: known once it has framed the window. Every
// window of the program has the same kind of frame, so one shown before tells for one that was
// not; before any, the style's own idea of a title bar stands in.
QMargins frameMargins(const QWidget& window)
{
    QMargins margins = knownFrameMargins(&window);
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (margins.isNull() && other->isVisible() && dynamic_cast<const WindowFrame*>(other))
            margins = knownFrameMargins(other);
    if (!margins.isNull())
        return margins;
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {border, border + title, border, border};
}

// A window whose title bar a change of the screens took out of reach (a monitor unplugged, a
// resolution lowered, a browser window made smaller) is moved back where it can be reached.
void keepReachable(WindowFrame& window)
{
    const QRect frame = window.frameGeometry();
    const QRect area = widgets::availableAreaFor(frame, currentScreens().available);
    if (!area.isNull() && !area.contains(frame.topLeft()))
        window.move(widgets::movedInto(frame, area));
}

void watchScreens()
{
    static QPointer<QObject> watcher;
    if (watcher)
        return;
    watcher = new QObject(qApp);
    const auto keepAllReachable = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<WindowFrame*>(widget); window && window->isVisible())
                keepReachable(*window);
    };
    const auto watch = [keepAllReachable](QScreen* screen) {
        QObject::connect(screen, &QScreen::availableGeometryChanged, watcher, keepAllReachable);
    };
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    QObject::connect(qApp, &QGuiApplication::screenAdded, watcher, [watch, keepAllReachable](QScreen* screen) {
        watch(screen);
        keepAllReachable();
    });
    // Qt moves the windows of a screen that goes to another screen first.
    QObject::connect(qApp, &QGuiApplication::screenRemoved, watcher, keepAllReachable, Qt::QueuedConnection);
}

} // namespace

WindowFrame::WindowFrame(const QString& caption, QSize clientSize, const QColor& background,
                         const widgets::PlaceRule& rule)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint),
      layoutSize_(clientSize), rule_(rule)
{
    widgets::installAccessibleInterfaces();
    widgets::setAccessibleRole(this, QAccessible::Window); // a frame, not Qt's filler
    widgets::cancelledTouchesClickNothing();
    setWindowTitle(caption);
    setFixedSize(clientSize);
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(p);
    setAutoFillBackground(true);
    watchScreens();
}

QPoint WindowFrame::centredPosition(QSize clientSize)
{
    return widgets::ruledPosition({}, clientSize, QGuiApplication::primaryScreen()->virtualGeometry());
}

void WindowFrame::keepForZoom(QWidget* control, widgets::Sizing sizing)
{
    layout_.keep(*this, control, sizing);
}

void WindowFrame::setZoom(qreal zoom)
{
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    // The default user-interface font of the labels and buttons, at the zoom.
    setFont(zoom == 1 ? QFont() : widgets::zoomed(QApplication::font(), zoom));
    setFixedSize(widgets::zoomedSize(layoutSize_, zoom));
    layout_.apply(*this, zoom);
}

widgets::Placement WindowFrame::placement() const
{
    // A window that is not centred stands where its own code put it.
    const widgets::PlaceRule rule = rule_.centred ? rule_ : widgets::PlaceRule{false, pos()};
    return widgets::place(rule, layoutSize_, frameMargins(*this), currentScreens());
}

qreal WindowFrame::fittingZoom() const { return placement().zoom; }

void WindowFrame::placeOnScreens()
{
    const widgets::Placement placed = placement();
    setZoom(placed.zoom);
    move(placed.position);
}

void WindowFrame::open()
{
    if (!isVisible())
        placeOnScreens();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    // Not show(): in a browser Qt shows a window by show() as the whole page.
    setVisible(true);
    raise();
    activateWindow();
}
