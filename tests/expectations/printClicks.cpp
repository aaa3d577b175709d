// kvarbit-clicks: one scripted click per circuit window for the tests that drive the real
// windows (the screens of tests/e2e, the web page), with what the logic core says the value
// boxes then show. For each window, in the launcher's order, a line "name<TAB>input<TAB>control"
// for the first input whose click from the window's start (every input at 0) changes a box of
// its circuit (for the trigger, its Set button), then "name<TAB>box<TAB>control<TAB>value" for
// each box of that circuit. Where the controls lie, kvarbit-windows --controls tells.
#include <algorithm>
#include <cstdio>

#include "app/circuitWindowList.h"
#include "logic/circuits.h"
#include "windowExpectations.h"

namespace {

const char* shown(logic::Signal signal) { return signal == logic::Signal::one ? "1" : "0"; }

void printClick(const char* window, const QString& input)
{
    std::printf("%s\tinput\t%s\n", window, qPrintable(input));
}

void printBox(const char* window, const QString& box, logic::Signal value)
{
    std::printf("%s\tbox\t%s\t%s\n", window, qPrintable(box), shown(value));
}

void printCircuitClick(const char* name)
{
    for (const expectations::Circuit& circuit : expectations::window(name).circuits) {
        const expectations::Inputs start(circuit.inputs.size(), logic::Signal::zero);
        const expectations::Signals before = circuit.rule(start);
        for (std::size_t i = 0; i < circuit.inputs.size(); ++i) {
            expectations::Inputs flipped = start;
            flipped[i] = logic::Signal::one;
            const expectations::Signals after = circuit.rule(flipped);
            const auto changes = [&](const expectations::Control& box) {
                return before.at(box.signal) != after.at(box.signal);
            };
            if (std::none_of(circuit.boxes.begin(), circuit.boxes.end(), changes))
                continue;
            printClick(name, circuit.inputs[i].name);
            for (const expectations::Control& box : circuit.boxes)
                printBox(name, box.name, after.at(box.signal));
            return;
        }
    }
}

} // namespace

int main()
{
    for (const CircuitWindowEntry& entry : circuitWindowList()) {
        if (QLatin1String(entry.name) != QLatin1String("trigger")) {
            printCircuitClick(entry.name);
            continue;
        }
        // The latch is never evaluated: a click on Set shows its Set state.
        printClick(entry.name, QStringLiteral("triggerButton1"));
        printBox(entry.name, QStringLiteral("triggerEditQ"), logic::setState.Q);
        printBox(entry.name, QStringLiteral("triggerEditQ_"), logic::setState.Qbar);
    }
    return 0;
}
