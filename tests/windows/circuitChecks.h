#pragma once

#include <functional>
#include <vector>

#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include "logic/circuits.h"
#include "logic/signal.h"
#include "pictures/picture.h"
#include "widgets/toggleInput.h"
#include "widgets/valueBox.h"
#include "widgets/windowFrame.h"
#include "windowExpectations.h"

// What the tests of the circuit windows read off a window: its truth table's cells, what its
// inputs and value boxes show, and where its controls lie on its picture; and the checks that
// every circuit of every window passes against what the tests expect of it.
namespace circuitChecks {

using expectations::Circuit;
using expectations::Inputs;

// The window's control of that name and kind; the test run aborts where there is none.
template <class T>
T* control(const QWidget* window, const QString& name)
{
    T* found = window->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// The title row, then the value rows.
QList<QStringList> cellsOf(const QWidget* window, const Circuit& circuit);

// A value box's text and background, "1 on #ffff00".
QString shown(const widgets::ValueBox* box);
// A toggle input's state and caption, "down 1".
QString shown(const widgets::ToggleInput* input);
// How a value box shows a signal: "1" on clYellow, "0" on the zero colour.
QString display(logic::Signal signal);
// How a toggle input shows a signal: down with "1", up with "0".
QString inputAt(logic::Signal signal);

// The trigger window's six boxes, each by name with its shown(), in the order the window
// writes them; and the same as they show a state of the latch: the boxes on Q̄ and on the
// wire fed back from it its Q̄, the others its Q.
QStringList triggerBoxesOf(const QWidget* window);
QStringList triggerBoxesShowing(const logic::TriggerState& state);

// Every toggle input's and value box's shown(), by name.
QMap<QString, QString> controlsOf(const QWidget* window);
// The names whose entries differ.
QStringList changed(const QMap<QString, QString>& before, const QMap<QString, QString>& after);

// A control's rectangle in the picture coordinates of a picture in the same window.
QRectF inPicture(const QWidget* control, const QWidget* picture);
// How far a box's vertical middle lies from the row of the nearest horizontal stretch of
// the signal's wire that runs under the box, to 0.1 pixel; infinite if no such stretch does.
double offWire(const pictures::Picture& picture, const char* signal, QRectF box);
// Where the signal's main wire starts.
QPointF wireStart(const pictures::Picture& picture, const char* signal);

// Opens a window as the launcher does and waits until it is on the screen or, asked to, the
// active window; false if it never gets there.
enum class Until { exposed, active };
bool openAndWait(WindowFrame& window, Until until = Until::exposed);

// The controls of a window that reach beyond their parent's rectangle.
QStringList clipped(const QWidget* window);

// The checks. Each failure names the control, and the row where there is one.

// The table's title row is the circuit's column titles and its value rows are the rule's
// signals for the combinations in the circuit's row order.
void tableIsTheCircuit(const QWidget* window, const Circuit& circuit);
// Every input and box of the circuit shows its signal for the inputs given.
void compareWithInputs(const QWidget* window, const Circuit& circuit, const Inputs& in);
// Clicks the inputs that differ from the combination, then compares every input and box
// with the rule; the table stays as it was.
void reachByClicks(QWidget* window, const Circuit& circuit, const Inputs& in);
// A click on an input changes what the window shows, a second click on it brings every
// control back; each input in turn, the table unchanged.
void twoClicksRestoreEveryControl(QWidget* window, const Circuit& circuit);
// Opens the window as the launcher does (open() gives the window opened), clicks the named
// inputs, closes it and opens it again: the same window, every control as before.
void keptAcrossCloseAndReopen(const std::function<QWidget*()>& open, const QStringList& clicks);
// Each input over its wire's start, centred on its row within 1 pixel; each box across its
// wire, its middle within the circuit's allowance of the wire's row, with its label, if it has
// one, just above it and centred on it.
void controlsOnTheirWires(const QWidget* window, const Circuit& circuit);
// Each picture of the shown window read as a circuit by its gate cells and wires alone
// (pictureCircuit), driven by the inputs beside it that lie over its wires' free starts:
// for every combination of its toggle inputs, and at each after every click of a push button
// following every other, each value box beside it shows the signal of the wire it lies across.
void picturesWorkAsCircuits(QWidget* window);

} // namespace circuitChecks
