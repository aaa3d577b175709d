#pragma once

#include <functional>
#include <vector>

#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include "logic/signal.h"
#include "pictures/picture.h"
#include "widgets/toggleInput.h"
#include "widgets/valueBox.h"
#include "widgets/windowFrame.h"

// What the tests of the circuit windows read off a window: its truth table's cells (the
// oracle), what its inputs and value boxes show, and where its controls lie on its picture;
// and the checks that every circuit window passes, each given the window's circuit.
namespace circuitChecks {

// The window's control of that name and kind; the test run aborts where there is none.
template <class T>
T* control(const QWidget* window, const QString& name)
{
    T* found = window->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// A circuit of a window, by its controls' names: its truth table, which column of the table
// each toggle input and value box stands for, and, for controlsOnTheirWires, the picture
// they lie on.
struct Circuit {
    struct Input {
        int column;
        QString name;
        const char* wire = nullptr; // the picture's wire that starts under the input
    };
    struct Output {
        int column;
        QString name;
        const char* wire = nullptr;  // the picture's wire the box lies across
        const char* label = nullptr; // the label just above the box, if it has one
    };

    QString table;
    QList<Input> inputs;
    QList<Output> outputs;
    QString image = {};
    const pictures::Picture* picture = nullptr;
};

// The title row, then the value rows.
QList<QStringList> cellsOf(const QWidget* window, const Circuit& circuit);

// A value box's text and background, "1 on #ffff00".
QString shown(const widgets::ValueBox* box);
// A toggle input's state and caption, "down 1".
QString shown(const widgets::ToggleInput* input);
// How a value box shows the value written in a truth table cell: "1" on clYellow, "0" on
// the zero colour.
QString display(const QString& cell);
// How a toggle input stands for a truth table cell: down with "1", up with "0".
QString inputAt(const QString& cell);

// Every toggle input's and value box's shown(), by name.
QMap<QString, QString> controlsOf(const QWidget* window);
// The names whose entries differ.
QStringList changed(const QMap<QString, QString>& before, const QMap<QString, QString>& after);

// Brings a toggle input to the down state a truth table cell gives ("1" down) by a click
// on it, if it is not there already.
void clickTo(widgets::ToggleInput* input, const QString& cell);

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

// A signal as a truth table cell gives it, "0" or "1".
QString cell(logic::Signal signal);
// One combination of the circuit's inputs, in the order of their columns.
using Inputs = std::vector<logic::Signal>;
// Every combination of the circuit's inputs, the first changing first: for two inputs
// (a, b) as (0, 0), (1, 0), (0, 1), (1, 1).
std::vector<Inputs> countingOrder(int inputs);
// The table's value rows are the rows that rowOf gives for the combinations in this order
// (by default the counting order), under a title row as wide.
void tableIsTheCircuit(const QWidget* window, const Circuit& circuit,
                       const std::function<QStringList(const Inputs&)>& rowOf, std::vector<Inputs> order = {});
// A "row" column of the table rows 1 to count (row 0 is the title row).
void addRowNumbers(int count);
// Every input and box of the circuit shows its column's cell of the row.
void compareWithRow(const QWidget* window, const Circuit& circuit, const QStringList& cells);
// Clicks the inputs that differ from the table's row, then compares every input and box
// with the row; the table stays as it was.
void reachRowByClicks(QWidget* window, const Circuit& circuit, int row);
// A click on an input changes what the window shows, a second click on it brings every
// control back; each input in turn, the table unchanged.
void twoClicksRestoreEveryControl(QWidget* window, const Circuit& circuit);
// Opens the window as the launcher does (open() gives the window opened), clicks the named
// inputs, closes it and opens it again: the same window, every control as before.
void keptAcrossCloseAndReopen(const std::function<QWidget*()>& open, const QStringList& clicks);
// Each input over its wire's start, centred on its row within 1 pixel; each box across its
// wire, its middle within boxOffWire pixels of the wire's row, with its label, if any,
// just above it and centred on it.
void controlsOnTheirWires(const QWidget* window, const Circuit& circuit, double boxOffWire);

} // namespace circuitChecks
