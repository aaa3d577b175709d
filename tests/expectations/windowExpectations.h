#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "logic/signal.h"
#include "pictures/picture.h"

// What the tests expect of each circuit window, written once for all of them: its title and
// size, and for each circuit in it (a gate's group box, a whole window) its inputs and value
// boxes by control name, the signal each stands for, what a screen reader calls them, its
// truth table's columns and the logic core's rule it must follow. This is test data: the
// windows are checked against it, so it is written from the circuits, not read off the windows.
namespace expectations {

using logic::Signal;
// One combination of a circuit's inputs, in the order of its inputs.
using Inputs = std::vector<Signal>;
// Every signal of a circuit by name, as the picture's wires are named: "a", "d", "out".
using Signals = std::map<std::string, Signal>;

// A toggle input or a value box: its control, the signal it stands for, its spoken name, the
// caption of the label that names it beside it, if one does, and for a box whether it is
// framed (at an output) or not (on a wire inside the circuit).
struct Control {
    QString name;
    std::string signal;
    QString spoken;
    QString label = {};
    bool framed = false;
};

struct Column {
    QString title;
    std::string signal;
};

// The order of a truth table's value rows: the first input changing first, or by the number
// of inputs at 1 and within one number in the counting order.
enum class RowOrder { counting, byInputsAtOne };

struct Circuit {
    QString scope = {}; // the group box it lies in, by spoken name; empty for the window itself
    QString table;      // its truth table, by control name
    QString tableSpoken;
    std::vector<Column> columns;
    std::vector<Control> inputs;
    std::vector<Control> boxes; // a box may show a signal that no column holds
    // The signals of the circuit for a combination of its inputs, the inputs among them.
    std::function<Signals(const Inputs&)> rule;
    QString image; // its picture, by control name
    QString imageSpoken;
    // Where the picture is given, each input lies over its wire's start and each box across
    // its wire, its middle within boxOffWire pixels of the wire's row, its label just above it.
    const pictures::Picture* picture;
    double boxOffWire = 0;
    RowOrder order = RowOrder::counting;
};

struct Window {
    const char* name; // as in the launcher's list: "gates"
    QString title;
    QSize size;
    std::vector<Circuit> circuits;
};

// Every circuit window in the launcher's order; the trigger, whose push buttons are its own,
// has no circuits here.
const std::vector<Window>& windows();

// The window of that name; the test run aborts where there is none.
const Window& window(const char* name);

// The combinations of a circuit's inputs in the order of its truth table's rows.
std::vector<Inputs> rows(const Circuit& circuit);

} // namespace expectations
