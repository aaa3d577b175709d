/*
 * Turns a number of inputs into ordered combinations, and those into rows of text, with the
 * caller's function supplying the result signals.
 */
#include "widgets/truthTableRows.h"

#include <algorithm>

#include "widgets/signalText.h"

namespace widgets {

namespace {
int inputsAtOne(const Inputs& inputs) { return int(std::count(inputs.begin(), inputs.end(), logic::Signal::one)); }
} // namespace

std::vector<Inputs> countingOrder(int inputs)
{
    std::vector<Inputs> order;
    for (int n = 0; n < 1 << inputs; ++n) {
        // Bit `input` of n becomes that input's signal: with two inputs, n = 2 gives (0, 1).
        Inputs combination;
        for (int input = 0; input < inputs; ++input)
            combination.push_back(logic::signalOf(n >> input & 1));
        order.push_back(combination);
    }
    return order;
}

std::vector<Inputs> byInputsAtOne(int inputs)
{
    std::vector<Inputs> order = countingOrder(inputs);
    // Stability keeps counting order among equal counts: (1, 1, 0), n = 3, stays before (1, 0, 1),
    // n = 5.
    std::stable_sort(order.begin(), order.end(),
                     [](const Inputs& a, const Inputs& b) { return inputsAtOne(a) < inputsAtOne(b); });
    return order;
}

QList<QStringList> truthTableCells(const QStringList& titles, const std::vector<Inputs>& order,
                                   const std::function<std::vector<logic::Signal>(const Inputs&)>& results)
{
    QList<QStringList> cells{titles};
    for (const Inputs& inputs : order) {
        QStringList row;
        // The braced list holds both vectors until the loop ends.
        for (const std::vector<logic::Signal>& part : {inputs, results(inputs)})
            for (const logic::Signal s : part)
                row << toQString(logic::text(s));
        cells << row;
    }
    return cells;
}

} // namespace widgets
