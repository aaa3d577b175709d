// kvarbit-clicks: prints one scripted click per circuit window for the end-to-end tests, with
// what the logic core says the value boxes then show. For each window, in the launcher's order,
// a line "name<TAB>input<TAB>control<TAB>left top width height" for the first input whose click
// from the window's start changes a box (for the trigger, its Set button), then a line
// "name<TAB>box<TAB>control<TAB>left top width height<TAB>value" for each box of its circuit.
// Places are in the window's client area at zoom 1, as the windows build them offscreen.
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/circuitWindowList.h"
#include "logic/circuits.h"
#include "windowExpectations.h"

namespace {

void printControl(const char* window, const char* role, QWidget& form, const QString& name, const char* value = nullptr)
{
    const auto* control = form.findChild<QWidget*>(name);
    Q_ASSERT_X(control, qPrintable(name), "a control of the window");
    const QPoint at = control->mapTo(&form, QPoint(0, 0));
    std::printf("%s\t%s\t%s\t%d %d %d %d", window, role, qPrintable(name), at.x(), at.y(), control->width(), control->height());
    std::printf(value ? "\t%s\n" : "\n", value);
}

const char* shown(logic::Signal signal) { return signal == logic::Signal::one ? "1" : "0"; }

// The first input of the window whose click changes one of its circuit's boxes; prints it and
// the boxes. Every input starts at 0.
void printCircuitClick(const char* name, QWidget& form)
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
            printControl(name, "input", form, circuit.inputs[i].name);
            for (const expectations::Control& box : circuit.boxes)
                printControl(name, "box", form, box.name, shown(after.at(box.signal)));
            return;
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const CircuitWindowEntry& entry : circuitWindowList()) {
        const std::unique_ptr<widgets::CircuitWindow> form = entry.create();
        if (QLatin1String(entry.name) == QLatin1String("trigger")) {
            // The latch is never evaluated: a click on Set shows its Set state.
            printControl(entry.name, "input", *form, QStringLiteral("triggerButton1"));
            printControl(entry.name, "box", *form, QStringLiteral("triggerEditQ"), shown(logic::setState.Q));
            printControl(entry.name, "box", *form, QStringLiteral("triggerEditQ_"), shown(logic::setState.Qbar));
        } else {
            printCircuitClick(entry.name, *form);
        }
    }
    return 0;
}
