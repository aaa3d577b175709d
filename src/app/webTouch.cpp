#include "app/webTouch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <emscripten.h>
#include <emscripten/bind.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "widgets/windowFrame.h"

namespace {

// A pinch takes a window up to twice its size: a toggle input is then well over the 24 CSS
// pixels a finger needs, and the largest window, drawn at a device pixel ratio of 3, still
// within what a browser's WebGL takes as one texture.
constexpr qreal largestPinchZoom = 2;

WindowFrame* windowAt(QPointF point)
{
    return dynamic_cast<WindowFrame*>(QApplication::topLevelAt(point.toPoint()));
}

QRect pageOf(const QWidget& window) { return window.screen()->availableGeometry(); }

QSize frameSize(const QWidget& window)
{
    return window.size() + window.frameGeometry().size() - window.geometry().size();
}

bool liesWithinPage(const QWidget& window)
{
    return pageOf(window).contains(QRect(window.pos(), frameSize(window)));
}

bool fitsPage(const QWidget& window)
{
    const QSize page = pageOf(window).size();
    return frameSize(window).boundedTo(page) == frameSize(window);
}

// One edge of a window moved by a finger: at least half the page's length of it, or all of a
// smaller window, stays within the page. So it never gets lost, and a window larger than half
// the page can be moved aside to uncover what lies beneath (the launcher, say) or, larger than
// the page, to bring any part of it into view.
int edgeWithin(int edge, int length, int pageStart, int pageLength)
{
    const int kept = std::min(length, pageLength / 2);
    return std::clamp(edge, pageStart + kept - length, pageStart + pageLength - kept);
}

void moveFrameTo(QWidget& window, QPoint frameTopLeft)
{
    const QRect page = pageOf(window);
    const QSize size = frameSize(window);
    window.move(edgeWithin(frameTopLeft.x(), size.width(), page.left(), page.width()),
                edgeWithin(frameTopLeft.y(), size.height(), page.top(), page.height()));
}

// Once the fingers lift, a window is whole within the page across and down wherever it fits.
void settleWithinPage(QWidget& window)
{
    const QRect page = pageOf(window);
    const QSize size = frameSize(window);
    const auto within = [](int edge, int length, int start, int pageLength) {
        return length <= pageLength ? std::clamp(edge, start, start + pageLength - length) : edge;
    };
    window.move(within(window.x(), size.width(), page.left(), page.width()),
                within(window.y(), size.height(), page.top(), page.height()));
}

void bringToFront(QWidget& window)
{
    window.raise();
    window.activateWindow();
}

// One finger dragging a window that does not fit: where the frame's corner is from the finger.
struct Drag {
    QPointer<WindowFrame> window;
    QPoint fromFinger;
};
std::optional<Drag> drag;

// Two fingers on a window: its zoom between the one it fits at and the largest.
struct Pinch {
    QPointer<WindowFrame> window;
    qreal lowest;
};
std::optional<Pinch> pinch;

// The windows a pinch left larger than they fit, at that zoom: a turn of the page leaves them so.
std::map<const WindowFrame*, qreal> enlarged;

bool fingerDrags(double x, double y)
{
    const QPoint at(qRound(x), qRound(y));
    WindowFrame* window = windowAt(at);
    if (!window || fitsPage(*window) || !window->geometry().contains(at)
        || qobject_cast<QAbstractButton*>(window->childAt(window->mapFromGlobal(at))))
        return false;
    bringToFront(*window);
    drag = Drag{window, window->pos() - at};
    return true;
}

void fingerDragMoves(double x, double y)
{
    if (drag && drag->window)
        moveFrameTo(*drag->window, drag->fromFinger + QPoint(qRound(x), qRound(y)));
}

void fingerDragEnds()
{
    if (drag && drag->window)
        settleWithinPage(*drag->window);
    drag.reset();
}

// A finger that went down as the mouse and became part of a pinch: the press is taken back by a
// release far off every control, so that what it pressed comes up and nothing is clicked.
void pressTakenBack(double x, double y)
{
    QWidget* window = QApplication::topLevelAt(QPoint(qRound(x), qRound(y)));
    if (!window || !window->windowHandle())
        return;
    const QPointF away(-1, -1);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window->windowHandle(), away, window->mapToGlobal(away), Qt::NoButton, Qt::LeftButton,
        QEvent::MouseButtonRelease);
}

// While the fingers move, the page shows a picture of the window, stretched with them, where the
// window was; laid out and drawn again at each move it would follow them at a few frames a second.
// Seen only while it moves, the picture has at most about two million pixels.
QImage pictureOf(QWidget& window)
{
    const QSize size = window.size();
    const qreal ratio = std::min(window.devicePixelRatioF(), std::sqrt(2e6 / (size.width() * size.height())));
    QImage picture(size * ratio, QImage::Format_RGBA8888_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    window.render(&picture);
    return picture.convertToFormat(QImage::Format_RGBA8888);
}

EM_JS(void, showPicture, (const unsigned char* pixels, int width, int height, int left, int top, int clientWidth,
                          int clientHeight, int marginLeft, int marginTop, int marginRight, int marginBottom,
                          double zoom, double lowest, double highest, double layoutX, double layoutY,
                          double distance), {
    const picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    const bytes = new Uint8ClampedArray(HEAPU8.slice(pixels, pixels + width * height * 4).buffer);
    picture.getContext('2d').putImageData(new ImageData(bytes, width, height), 0, 0);
    picture.style.cssText = 'display: block; width: 100%; height: 100%;';
    // Qt's frame as it draws it for the window in front: a white border, and in the top one the
    // title bar, a border's width in from its edges.
    const frame = document.createElement('div');
    frame.style.cssText = 'position: fixed; left: 0; top: 0; pointer-events: none; box-sizing: content-box; '
        + 'border: solid #fff; transform-origin: 0 0;';
    frame.style.borderWidth = marginTop + 'px ' + marginRight + 'px ' + marginBottom + 'px ' + marginLeft + 'px';
    const titleBar = document.createElement('div');
    titleBar.style.cssText = 'position: absolute; left: 0; right: 0; background: #308cc6;';
    titleBar.style.top = marginBottom - marginTop + 'px';
    titleBar.style.height = marginTop - 2 * marginBottom + 'px';
    frame.appendChild(titleBar);
    frame.appendChild(picture);
    document.body.appendChild(frame);
    const placed = (x, y, width, height) => {
        frame.style.width = width + 'px';
        frame.style.height = height + 'px';
        frame.style.transform = 'translate(' + (x - marginLeft) + 'px, ' + (y - marginTop) + 'px)';
    };
    const place = (now, x, y) => placed(x, y, clientWidth / zoom * now, clientHeight / zoom * now);
    place(zoom, left, top);
    // The zoom and the client area's corner that two fingers give: the layout's point that lay
    // between them when they landed lies between them still.
    Module.kvarbitPicture = {
        frame: frame,
        placed: placed,
        follow: (x1, y1, x2, y2) => {
            const now = Math.min(Math.max(zoom * Math.hypot(x2 - x1, y2 - y1) / distance, lowest), highest);
            const x = (x1 + x2) / 2 - layoutX * now, y = (y1 + y2) / 2 - layoutY * now;
            place(now, x, y);
            return [now, x, y];
        },
    };
});

bool pinchStarts(double x1, double y1, double x2, double y2)
{
    const QPointF first(x1, y1), second(x2, y2);
    WindowFrame* window = windowAt(first);
    if (!window)
        return false;
    bringToFront(*window);
    const qreal zoom = window->zoom(), lowest = std::min(window->fittingZoom(), zoom);
    const QRect client = window->geometry();
    const QPointF layoutPoint = ((first + second) / 2 - client.topLeft()) / zoom;
    const QMargins margins(client.left() - window->x(), client.top() - window->y(),
                           frameSize(*window).width() - client.width() - (client.left() - window->x()),
                           frameSize(*window).height() - client.height() - (client.top() - window->y()));
    const QImage picture = pictureOf(*window);
    showPicture(picture.constBits(), picture.width(), picture.height(), client.left(), client.top(), client.width(),
                client.height(), margins.left(), margins.top(), margins.right(), margins.bottom(), zoom, lowest,
                largestPinchZoom, layoutPoint.x(), layoutPoint.y(), std::max(std::hypot(x2 - x1, y2 - y1), 1.0));
    // Out of the page meanwhile, so that only the picture shows.
    window->move(-100 * pageOf(*window).width(), window->y());
    pinch = Pinch{window, lowest};
    return true;
}

// The picture, moved where the window now is at its size, goes once Qt has drawn the window
// afresh, in the compositor's frame after that; at the latest after a second.
EM_JS(void, pictureAt, (int left, int top, int width, int height), {
    const picture = Module.kvarbitPicture;
    picture.placed(left, top, width, height);
    setTimeout(() => picture.frame.remove(), 1000);
});

EM_JS(void, windowDrawn, (int left, int top, int width, int height), {
    const picture = Module.kvarbitPicture;
    if (!picture)
        return;
    picture.placed(left, top, width, height);
    requestAnimationFrame(() => requestAnimationFrame(() => picture.frame.remove()));
});

// Tells the page when the window it watches has been drawn: after the first update it takes.
class DrawnWatcher : public QObject {
public:
    explicit DrawnWatcher(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, [this] {
                const QRect client = static_cast<QWidget*>(parent())->geometry();
                windowDrawn(client.left(), client.top(), client.width(), client.height());
                deleteLater();
            }, Qt::QueuedConnection);
        }
        return false;
    }
};

// The fingers lifted: the window at the zoom they ended at, laid out and drawn afresh there.
void pinchEnds(double zoom, double clientX, double clientY)
{
    if (pinch && pinch->window) {
        WindowFrame& window = *pinch->window;
        new DrawnWatcher(window);
        window.setZoom(std::clamp(zoom, pinch->lowest, largestPinchZoom));
        const QPoint frameOffset = window.geometry().topLeft() - window.pos();
        moveFrameTo(window, QPointF(clientX, clientY).toPoint() - frameOffset);
        settleWithinPage(window);
        window.update();
        const QRect client = window.geometry();
        pictureAt(client.left(), client.top(), client.width(), client.height());
        if (window.zoom() > window.fittingZoom())
            enlarged[&window] = window.zoom();
        else
            enlarged.erase(&window);
    }
    pinch.reset();
}

void refitWhatNoLongerFits()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<WindowFrame*>(widget);
        if (!window || !window->isVisible() || liesWithinPage(*window))
            continue;
        const auto pinched = enlarged.find(window);
        if (pinched == enlarged.end() || pinched->second != window->zoom())
            window->placeOnScreens();
    }
}

// Qt's own listeners sit on its screen's element; these, on the page's window in the capture
// phase, come first. A finger's or pen's pointer events go on to Qt as the mouse's (pointer type
// "mouse", the same pointer), or to the drag and the pinch above; Qt's touch events are stopped,
// or Qt would take the same finger a second time. Moves of a drag or a pinch are handed on once
// a frame, the last of them; a pinch's move the page's own picture of the window follows.
EM_JS(void, listenToFingers, (), {
    const screen = Module.qtContainerElements[0];
    screen.style.touchAction = 'none';
    const ours = (event) => screen.contains(event.target);
    const fingers = new Map(); // pointerId: {x, y, downX, downY, role: mouse, drag, pinch or none}
    let pinching = null;       // the pointerIds of the pinch's two fingers
    let frame = 0, due = null;
    const later = (call) => {
        due = call;
        if (!frame)
            frame = requestAnimationFrame(() => { frame = 0; const call = due; due = null; if (call) call(); });
    };
    const now = () => {
        if (frame)
            cancelAnimationFrame(frame);
        frame = 0;
        const call = due;
        due = null;
        if (call)
            call();
    };
    const asMouse = (target, type, from, x, y, button, buttons) => target.dispatchEvent(new PointerEvent(type, {
        bubbles: type !== 'pointerenter' && type !== 'pointerleave', cancelable: true, composed: true,
        clientX: x, clientY: y, screenX: from.screenX, screenY: from.screenY, button: button, buttons: buttons,
        pointerId: from.pointerId, isPrimary: true, pointerType: 'mouse', pressure: from.pressure,
        ctrlKey: from.ctrlKey, shiftKey: from.shiftKey, altKey: from.altKey, metaKey: from.metaKey}));
    const pinchMoves = () => {
        const [a, b] = pinching.map((id) => fingers.get(id));
        later(() => Module.kvarbitPicture.follow(a.x, a.y, b.x, b.y));
    };
    // What a finger was doing ends with nothing done.
    const letGo = (finger, event) => {
        if (finger.role === 'mouse') {
            Module.kvarbitPressTakenBack(finger.downX, finger.downY);
            asMouse(screen, 'pointerup', event, -1e5, -1e5, 0, 0);
        } else if (finger.role === 'drag') {
            now();
            Module.kvarbitFingerDragEnds();
        } else if (finger.role === 'pinch') {
            // The pinch ends in the frame after the first of its fingers lifts, at the places the
            // two were last told at: a browser may tell the other's last place only as it lifts
            // too, in the same moment (Firefox does).
            const [a, b] = pinching.map((id) => fingers.get(id));
            a.role = b.role = 'none';
            pinching = null;
            requestAnimationFrame(() => {
                now();
                Module.kvarbitPinchEnds(...Module.kvarbitPicture.follow(a.x, a.y, b.x, b.y));
            });
        }
        finger.role = 'none';
    };
    const onPointer = (event) => {
        if (!event.isTrusted || (event.pointerType !== 'touch' && event.pointerType !== 'pen') || !ours(event))
            return;
        event.stopImmediatePropagation();
        event.preventDefault();
        const x = event.clientX, y = event.clientY;
        const finger = fingers.get(event.pointerId);
        if (event.type === 'pointerdown') {
            if (finger) { // the same pointer again, its lifting untold
                letGo(finger, event);
                fingers.delete(event.pointerId);
            }
            const landed = {x: x, y: y, downX: x, downY: y, role: 'none'};
            if (fingers.size === 0) {
                landed.role = Module.kvarbitFingerDrags(x, y) ? 'drag' : 'mouse';
            } else if (fingers.size === 1 && !pinching) {
                const [otherId, other] = fingers.entries().next().value;
                if (other.role !== 'none') {
                    letGo(other, {pointerId: otherId, screenX: 0, screenY: 0, pressure: 0});
                    if (Module.kvarbitPinchStarts(other.x, other.y, x, y)) {
                        pinching = [otherId, event.pointerId];
                        other.role = landed.role = 'pinch';
                    }
                }
            }
            fingers.set(event.pointerId, landed);
            if (landed.role === 'mouse')
                asMouse(event.target, event.type, event, x, y, event.button, event.buttons);
        } else if (event.type === 'pointermove') {
            if (!finger) { // a pen above the screen, as the mouse moves unpressed
                asMouse(event.target, event.type, event, x, y, event.button, event.buttons);
                return;
            }
            finger.x = x;
            finger.y = y;
            if (finger.role === 'mouse')
                asMouse(event.target, event.type, event, x, y, event.button, event.buttons);
            else if (finger.role === 'drag')
                later(() => Module.kvarbitFingerDragMoves(x, y));
            else if (finger.role === 'pinch')
                pinchMoves();
        } else if (event.type === 'pointerup' || event.type === 'pointercancel') {
            if (!finger)
                return;
            // A browser may hand on a finger's last move only with its lifting.
            finger.x = x;
            finger.y = y;
            if (finger.role === 'mouse' && event.type === 'pointerup')
                asMouse(event.target, 'pointerup', event, x, y, event.button, event.buttons);
            else
                letGo(finger, event);
            fingers.delete(event.pointerId);
        } else if (event.target === screen) { // pointerenter, pointerleave
            // A finger leaves once it has lifted; a browser that told no lifting (Firefox, of
            // fingers lifted together) is taken at its word here.
            if (finger && event.type === 'pointerleave') {
                finger.x = x;
                finger.y = y;
                letGo(finger, event);
                fingers.delete(event.pointerId);
            }
            asMouse(screen, event.type, event, x, y, event.button, event.buttons);
        }
    };
    for (const type of ['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'pointerenter', 'pointerleave'])
        window.addEventListener(type, onPointer, {capture: true, passive: false});
    const stop = (event) => {
        if (ours(event)) {
            event.stopImmediatePropagation();
            event.preventDefault();
        }
    };
    for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel'])
        window.addEventListener(type, stop, {capture: true, passive: false});
});

} // namespace

EMSCRIPTEN_BINDINGS(kvarbitFingers)
{
    emscripten::function("kvarbitFingerDrags", &fingerDrags);
    emscripten::function("kvarbitFingerDragMoves", &fingerDragMoves);
    emscripten::function("kvarbitFingerDragEnds", &fingerDragEnds);
    emscripten::function("kvarbitPressTakenBack", &pressTakenBack);
    emscripten::function("kvarbitPinchStarts", &pinchStarts);
    emscripten::function("kvarbitPinchEnds", &pinchEnds);
}

void handFingersToQt()
{
    listenToFingers();
    const auto watch = [](QScreen* screen) {
        QObject::connect(screen, &QScreen::availableGeometryChanged, qApp, refitWhatNoLongerFits);
    };
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    QObject::connect(qApp, &QGuiApplication::screenAdded, qApp, watch);
}
