// Every circuit window of the launcher's list.
//   window/<window>/createAndPaint               the window created and painted whole into an
//                                                image, in a process that has done so before:
//                                                its pictures are drawn and kept by then;
//   window/<window>/createAndPaint/freshProcess  the same as the first thing a fresh copy of
//                                                the program does after painting the launcher:
//                                                fonts loaded, pictures drawn (median of 7 copies);
//   window/<window>/createAndPaint/zoom:0.8      both of those for the window shown at a zoom,
//   window/<window>/createAndPaint/zoom:0.8/freshProcess  as on a screen too small for it:
//                                                placed again, its fonts and pictures at 0.8;
//   click/<window>/<input>                       a left click on an input of the shown window,
//                                                from the press to every value box holding its
//                                                new text and colour; for each toggle input
//                                                whose click changes a value box, and each push
//                                                button, after a click on another one where a
//                                                second click of its own would change nothing;
//   click/<window>/<input>/withRepaint           the click and then the events it posted: the
//                                                changed controls painted into the window's
//                                                backing store, as the event loop does next.
// Each counts the page faults it takes (pageFaults): pages of fresh memory, touched first.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/circuitWindowList.h"
#include "benchMain.h"
#include "freshProcess.h"
#include "widgets/pushButton.h"
#include "widgets/toggleInput.h"
#include "widgets/valueBox.h"

using freshProcess::Measurement;
using freshProcess::minorPageFaults;
using Clock = std::chrono::steady_clock;

namespace {

struct Click {
    QString input;
    // Clicked first, outside the time, where clicking the input twice would change nothing.
    QString before = {};
};

double seconds(Clock::duration time) { return std::chrono::duration<double>(time).count(); }

// The zoom of a window on a screen too small for it, as the gates window on a 1366 x 768 laptop.
constexpr qreal smallScreenZoom = 0.8;

// Creates the window at the zoom and paints it whole into `target`, which takes the window's
// size in between, outside the time: the figure is the window's work, not the image's fresh
// memory.
Measurement createAndPaint(const CircuitWindowEntry& circuitWindow, QImage& target, qreal zoom)
{
    long faults = minorPageFaults();
    auto start = Clock::now();
    const std::unique_ptr<widgets::CircuitWindow> window = circuitWindow.create();
    window->setZoom(zoom);
    Measurement result{Clock::now() - start, minorPageFaults() - faults};

    if (target.size() != window->size()) {
        // The format of an opaque window's backing store.
        target = QImage(window->size(), QImage::Format_RGB32);
        target.fill(Qt::white); // every page of it touched now
    }

    faults = minorPageFaults();
    start = Clock::now();
    window->render(&target);
    result.time += Clock::now() - start;
    result.pageFaults += minorPageFaults() - faults;
    return result;
}

void createAndPaintAgain(benchmark::State& state, const CircuitWindowEntry* circuitWindow, qreal zoom)
{
    QImage target;
    long faults = 0;
    for (auto _ : state) {
        const Measurement result = createAndPaint(*circuitWindow, target, zoom);
        state.SetIterationTime(seconds(result.time));
        faults += result.pageFaults;
    }
    state.counters["pageFaults"] = benchmark::Counter(double(faults), benchmark::Counter::kAvgIterations);
}

// A left click as the window system delivers it: the press and the release at the control's
// centre, through the application to the window and on to the control under the pointer.
// Unlike QTest::mouseClick, it leaves the events they post to the caller.
void leftClick(QWidget* control)
{
    static int timestamp = 0;
    timestamp += 1000; // a second after the last click: never a double click
    QWindow* window = control->window()->windowHandle();
    const QPointF at = control->mapTo(control->window(), control->rect().center());
    const QPointF global = window->mapToGlobal(at);
    qt_handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {},
                        timestamp);
    qt_handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {},
                        timestamp);
}

QStringList textsOf(const QWidget& window)
{
    QStringList texts;
    for (const auto* box : window.findChildren<widgets::ValueBox*>())
        texts << box->text();
    return texts;
}

QStringList coloursOf(const QWidget& window)
{
    QStringList colours;
    for (const auto* box : window.findChildren<widgets::ValueBox*>())
        colours << box->palette().color(QPalette::Base).name();
    return colours;
}

// The colour each value box shows on the screen, left of its centred text.
QStringList paintedColoursOf(QWidget& window)
{
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    QStringList colours;
    for (const auto* box : window.findChildren<widgets::ValueBox*>())
        colours << shown.pixelColor(box->mapTo(&window, QPoint(5, box->height() / 2))).name();
    return colours;
}

// What the figures rest on, tried once: the click has written the boxes by the time it
// returns, and the events it posted paint them.
QString checkClick(QWidget& window, QWidget* input, QWidget* before)
{
    if (before) {
        leftClick(before);
        QCoreApplication::processEvents();
    }
    const QStringList texts = textsOf(window), colours = coloursOf(window);
    leftClick(input);
    if (textsOf(window) == texts || coloursOf(window) == colours)
        return "the click has not written the value boxes when it returns";
    QCoreApplication::processEvents();
    if (paintedColoursOf(window) != coloursOf(window))
        return "the posted events have not painted the value boxes";
    return {};
}

// Whether a click on the input, after one on `before` if given, changes the text of a value box.
bool changesABox(QWidget& window, QWidget* input, QWidget* before = nullptr)
{
    if (before) {
        leftClick(before);
        QCoreApplication::processEvents();
    }
    const QStringList texts = textsOf(window);
    leftClick(input);
    QCoreApplication::processEvents();
    return textsOf(window) != texts;
}

// The clicks timed in a window: each toggle input whose click from the window's start changes
// a value box (its next click changes it back), and each push button after the first other one
// after which its click changes a box, as a second click of its own would change nothing.
std::vector<Click> clicksIn(const CircuitWindowEntry& circuitWindow)
{
    std::vector<Click> clicks;
    for (const bool toggles : {true, false}) {
        // A window of its own for each kind, as the clicks change it.
        const std::unique_ptr<QWidget> window = circuitWindow.create();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("the window %s was not shown", circuitWindow.name);
        if (toggles) {
            for (auto* input : window->findChildren<widgets::ToggleInput*>()) {
                if (changesABox(*window, input))
                    clicks.push_back({input->objectName()});
                changesABox(*window, input); // back to the start
            }
            continue;
        }
        const QList<widgets::PushButton*> buttons = window->findChildren<widgets::PushButton*>();
        for (auto* button : buttons)
            for (auto* other : buttons)
                if (other != button && changesABox(*window, button, other)) {
                    clicks.push_back({button->objectName(), other->objectName()});
                    break;
                }
    }
    return clicks;
}

void clickOn(benchmark::State& state, const CircuitWindowEntry* circuitWindow, Click click, bool withRepaint)
{
    const std::unique_ptr<QWidget> window = circuitWindow->create();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        state.SkipWithError("the window was not shown");
        return;
    }
    QCoreApplication::processEvents(); // its first paint
    QWidget* input = window->findChild<QWidget*>(click.input);
    QWidget* before = click.before.isEmpty() ? nullptr : window->findChild<QWidget*>(click.before);
    if (const QString failure = checkClick(*window, input, before); !failure.isEmpty()) {
        state.SkipWithError(qPrintable(failure));
        return;
    }

    long faults = 0;
    for (auto _ : state) {
        if (before) {
            leftClick(before);
            QCoreApplication::processEvents();
        }
        const long faultsBefore = minorPageFaults();
        const auto start = Clock::now();
        leftClick(input);
        if (withRepaint)
            QCoreApplication::processEvents();
        const auto end = Clock::now();
        faults += minorPageFaults() - faultsBefore;
        if (!withRepaint)
            QCoreApplication::processEvents(); // as the event loop would, outside the time
        state.SetIterationTime(seconds(end - start));
    }
    state.counters["pageFaults"] = benchmark::Counter(double(faults), benchmark::Counter::kAvgIterations);
}

const bool registered = [] {
    for (const CircuitWindowEntry& circuitWindow : circuitWindowList())
        for (const qreal zoom : {1.0, smallScreenZoom}) {
            const std::string figure = std::string("window/") + circuitWindow.name + "/createAndPaint"
                                       + (zoom == 1 ? "" : "/zoom:" + QByteArray::number(zoom).toStdString());
            benchmark::RegisterBenchmark(figure.c_str(), createAndPaintAgain, &circuitWindow, zoom)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
            freshProcess::registerBenchmark(figure + "/freshProcess", [&circuitWindow, zoom] {
                QImage target;
                return createAndPaint(circuitWindow, target, zoom);
            });
        }
    return true;
}();

// The clicks are found by clicking the windows' inputs.
const bool clicksRegistered = benchMain::registerOnceTheApplicationRuns([] {
    for (const CircuitWindowEntry& circuitWindow : circuitWindowList())
        for (const Click& click : clicksIn(circuitWindow))
            for (const bool withRepaint : {false, true}) {
                const std::string figure = std::string("click/") + circuitWindow.name + '/' + click.input.toStdString()
                                           + (withRepaint ? "/withRepaint" : "");
                benchmark::RegisterBenchmark(figure.c_str(), clickOn, &circuitWindow, click, withRepaint)
                    ->UseManualTime()
                    ->Unit(benchmark::kMicrosecond);
            }
});

} // namespace
