// What every circuit window of the launcher's list keeps to, a row of expectations per window
// (tests/expectations): its title and client size; no control reaching beyond its parent;
// and for each circuit in it, its truth table against the logic core's rule, its inputs and
// boxes at creation, every row of the table reached by clicks, clicks that undo each other, a
// click changing no other circuit, each control on its wire, and its state kept while hidden;
// and each window's pictures, read as circuits, giving what its value boxes show.
#include <QTest>

#include "app/circuitWindowList.h"
#include "widgets/groupBox.h"
#include "circuitChecks.h"
#include "userEvents.h"

using namespace circuitChecks;

Q_DECLARE_METATYPE(const CircuitWindowEntry*)
Q_DECLARE_METATYPE(const expectations::Window*)
Q_DECLARE_METATYPE(const expectations::Circuit*)

namespace {

// A data row for each window of the list, its first column the window in the list, its
// second what the tests expect of it.
void addWindowRows()
{
    QTest::addColumn<const CircuitWindowEntry*>("window");
    QTest::addColumn<const expectations::Window*>("expected");
    for (const CircuitWindowEntry& entry : circuitWindowList())
        QTest::newRow(entry.name) << &entry << &expectations::window(entry.name);
}

// A data row for each window of the list, whatever the tests expect of it.
void addListRows()
{
    QTest::addColumn<const CircuitWindowEntry*>("window");
    for (const CircuitWindowEntry& entry : circuitWindowList())
        QTest::newRow(entry.name) << &entry;
}

// A data row for each circuit of each window of the list.
void addCircuitRows()
{
    QTest::addColumn<const CircuitWindowEntry*>("window");
    QTest::addColumn<const expectations::Circuit*>("circuit");
    for (const CircuitWindowEntry& entry : circuitWindowList())
        for (const expectations::Circuit& circuit : expectations::window(entry.name).circuits)
            QTest::addRow("%s %s", entry.name, qPrintable(circuit.table)) << &entry << &circuit;
}

// Every input in its first state: all up and reading "0".
Inputs allUp(const expectations::Circuit& circuit) { return Inputs(circuit.inputs.size(), logic::Signal::zero); }

} // namespace

class TestAllCircuitWindows : public QObject {
    Q_OBJECT

private slots:
    // The windows' globals, where a test opened them, go with it.
    void cleanup() { forms::destroyForms(); }

    void titleAndSize_data() { addWindowRows(); }
    void titleAndSize()
    {
        QFETCH(const CircuitWindowEntry*, window);
        QFETCH(const expectations::Window*, expected);
        const std::unique_ptr<widgets::CircuitWindow> created = window->create();
        QCOMPARE(created->windowTitle(), expected->title);
        QCOMPARE(created->size(), expected->size);
    }

    void nothingClippedNoGroupBoxesOverlap_data() { addWindowRows(); }
    void nothingClippedNoGroupBoxesOverlap()
    {
        QFETCH(const CircuitWindowEntry*, window);
        const std::unique_ptr<widgets::CircuitWindow> created = window->create();
        QCOMPARE(clipped(created.get()), QStringList());
        const QList<widgets::GroupBox*> boxes = created->findChildren<widgets::GroupBox*>();
        for (const widgets::GroupBox* box : boxes)
            for (const widgets::GroupBox* other : boxes)
                QVERIFY(box == other || !box->geometry().intersects(other->geometry()));
    }

    // Every input up, every box showing the circuit for them; the boxes at the outputs framed.
    void atCreation_data() { addCircuitRows(); }
    void atCreation()
    {
        QFETCH(const CircuitWindowEntry*, window);
        QFETCH(const expectations::Circuit*, circuit);
        const std::unique_ptr<widgets::CircuitWindow> created = window->create();
        compareWithInputs(created.get(), *circuit, allUp(*circuit));
        for (const expectations::Control& box : circuit->boxes)
            QVERIFY2(control<widgets::ValueBox>(created.get(), box.name)->hasFrame() == box.framed, qPrintable(box.name));
    }

    // The oracle: the logic core's signals for every combination of the inputs.
    void truthTableIsTheCircuit_data() { addCircuitRows(); }
    void truthTableIsTheCircuit()
    {
        QFETCH(const CircuitWindowEntry*, window);
        QFETCH(const expectations::Circuit*, circuit);
        tableIsTheCircuit(window->create().get(), *circuit);
    }

    // Each row of the table in turn, reached by clicks from the one before; at each, a click on
    // any input and a second one on it bring every control back.
    void everyRowReachedByClicks_data() { addCircuitRows(); }
    void everyRowReachedByClicks()
    {
        QFETCH(const CircuitWindowEntry*, window);
        QFETCH(const expectations::Circuit*, circuit);
        const std::unique_ptr<widgets::CircuitWindow> created = window->create();
        QVERIFY(openAndWait(*created));
        for (const Inputs& in : expectations::rows(*circuit)) {
            reachByClicks(created.get(), *circuit, in);
            twoClicksRestoreEveryControl(created.get(), *circuit);
        }
    }

    // From a state with every circuit's first input down, a click changes its own input and at
    // most its own circuit's boxes; a second click brings every control back.
    void aClickChangesOnlyItsOwnCircuit_data() { addCircuitRows(); }
    void aClickChangesOnlyItsOwnCircuit()
    {
        QFETCH(const CircuitWindowEntry*, window);
        QFETCH(const expectations::Circuit*, circuit);
        const std::unique_ptr<widgets::CircuitWindow> created = window->create();
        QVERIFY(openAndWait(*created));
        for (const expectations::Circuit& each : expectations::window(window->name).circuits)
            userEvents::click(control<widgets::ToggleInput>(created.get(), each.inputs.front().name));

        QSet<QString> own;
        for (const expectations::Control& box : circuit->boxes)
            own << box.name;
        for (const expectations::Control& input : circuit->inputs) {
            const QMap<QString, QString> before = controlsOf(created.get());
            userEvents::click(control<widgets::ToggleInput>(created.get(), input.name));
            const QStringList changes = changed(before, controlsOf(created.get()));
            QVERIFY2(changes.contains(input.name), qPrintable(changes.join(", ")));
            QVERIFY2(QSet<QString>(changes.begin(), changes.end()).subtract(own).subtract({input.name}).isEmpty(),
                     qPrintable(changes.join(", ")));
            userEvents::click(control<widgets::ToggleInput>(created.get(), input.name));
            QCOMPARE(controlsOf(created.get()), before);
        }
    }

    void controlsLieOnTheirWires_data() { addCircuitRows(); }
    void controlsLieOnTheirWires()
    {
        QFETCH(const CircuitWindowEntry*, window);
        QFETCH(const expectations::Circuit*, circuit);
        if (!circuit->picture)
            QSKIP("its controls do not stand on its wires");
        controlsOnTheirWires(window->create().get(), *circuit);
    }

    // What the window shows against what its pictures' gates and wires make of its inputs.
    void picturesWorkAsCircuits_data() { addListRows(); }
    void picturesWorkAsCircuits()
    {
        QFETCH(const CircuitWindowEntry*, window);
        const std::unique_ptr<widgets::CircuitWindow> created = window->create();
        QVERIFY(openAndWait(*created));
        circuitChecks::picturesWorkAsCircuits(created.get());
    }

    // Each circuit's inputs all clicked down; the window opened, closed and opened again as the
    // launcher does: every control as before, each box showing the circuit for the inputs.
    void stateKeptAcrossCloseAndReopen_data() { addWindowRows(); }
    void stateKeptAcrossCloseAndReopen()
    {
        QFETCH(const CircuitWindowEntry*, window);
        QFETCH(const expectations::Window*, expected);
        QStringList clicks;
        for (const expectations::Circuit& circuit : expected->circuits)
            for (const expectations::Control& input : circuit.inputs)
                clicks << input.name;
        keptAcrossCloseAndReopen(window->open, clicks);
        for (const expectations::Circuit& circuit : expected->circuits)
            compareWithInputs(window->global(), circuit, Inputs(circuit.inputs.size(), logic::Signal::one));
    }
};

QTEST_MAIN(TestAllCircuitWindows)
#include "tst_allCircuitWindows.moc"
