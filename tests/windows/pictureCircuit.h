#pragma once

#include <optional>
#include <vector>

#include <QPolygonF>
#include <QRectF>
#include <QStringList>

#include "logic/gates.h"
#include "logic/signal.h"
#include "pictures/picture.h"

// A picture description read as a circuit, by its geometry alone: routes join into one net
// where one ends on another's centre line, and a wire at a pin joins the pin of its cell that
// the cell's symbol puts there. A route that starts on no other is an input of the circuit.
// The wires' signal names and the grouping of branches under them play no part.
namespace pictureCircuit {

struct Gate {
    logic::Gate kind;
    std::vector<int> inputs; // the net at each input pin, in the symbol's order (upper first)
    int output;
};

struct Circuit {
    std::vector<std::vector<QPolygonF>> nets; // each net's centre lines
    std::vector<QPointF> inputStarts;         // the free start of each input's route
    std::vector<int> inputNets;               // the net each input drives
    std::vector<Gate> gates;                  // in the picture's order of cells
    // Why it is no circuit: a pin with no wire or with two, a net with no source or with two.
    QStringList faults;
};

Circuit circuitOf(const pictures::Picture& picture);

using Signals = std::vector<logic::Signal>;

// Every net's signal once each gate's output agrees with its inputs through the logic core,
// reached step by step from the nets' signals `from` (all gates at once in a step) with the
// inputs held; nothing where it never settles.
std::optional<Signals> settle(const Circuit& circuit, const Signals& inputs, Signals from);

// The net whose centre line crosses the rectangle nearest its middle; nothing where none does.
std::optional<int> netAcross(const Circuit& circuit, QRectF rectangle);

} // namespace pictureCircuit
