#pragma once

#include <QList>
#include <QStringList>

#include <functional>
#include <vector>

#include "logic/signal.h"

namespace widgets {

// One combination of a circuit's inputs, in the order of its truth table's columns.
using Inputs = std::vector<logic::Signal>;

// Every combination of that many inputs, the first input changing first: for two,
// (0, 0), (1, 0), (0, 1), (1, 1).
std::vector<Inputs> countingOrder(int inputs);

// Every combination by the number of inputs at 1, and within one number in counting order:
// for three, (0, 0, 0), (1, 0, 0), (0, 1, 0), (0, 0, 1), (1, 1, 0), (1, 0, 1), (0, 1, 1), (1, 1, 1).
std::vector<Inputs> byInputsAtOne(int inputs);

// A truth table's cells from the logic core: the title row, then a row for each combination
// in the given order, its inputs followed by the signals `results` gives for them.
QList<QStringList> truthTableCells(const QStringList& titles, const std::vector<Inputs>& order,
                                   const std::function<std::vector<logic::Signal>(const Inputs&)>& results);

} // namespace widgets
