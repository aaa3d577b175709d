// The gates window: every gate's truth table against the logic core, every input
// combination reached by clicks and checked against the gate's own truth table, the gates'
// independence, clicks that undo each other, each control on its wire and the group boxes
// apart.
#include <QTest>

#include "pictures/circuitPictures.h"
#include "windows/gatesUnit.h"
#include "circuitChecks.h"
#include "userEvents.h"

using namespace widgets;
using namespace circuitChecks;
using logic::Gate;
using logic::Signal;

Q_DECLARE_METATYPE(Gate)
Q_DECLARE_METATYPE(Circuit)

namespace {

struct TestedGate {
    const char* prefix;
    Gate gate;
    const pictures::Picture* picture;
};
const TestedGate gates[] = {
    {"and", Gate::And, &pictures::andPicture},    {"or", Gate::Or, &pictures::orPicture},
    {"xor", Gate::Xor, &pictures::xorPicture},    {"not", Gate::Not, &pictures::notPicture},
    {"nand", Gate::Nand, &pictures::nandPicture}, {"nor", Gate::Nor, &pictures::norPicture},
    {"nxor", Gate::Nxor, &pictures::nxorPicture},
};

// A gate's group box: its inputs a then b (NOT has a only), its value box at the end of
// the output wire.
Circuit circuitOf(const TestedGate& g)
{
    const QString prefix = g.prefix;
    QList<Circuit::Input> inputs{{0, prefix + "1SpeedButton", "a"}};
    if (g.gate != Gate::Not)
        inputs.append({1, prefix + "2SpeedButton", "b"});
    const int out = int(inputs.size());
    return {prefix + "StringGrid", inputs, {{out, prefix + "Edit", "out"}}, prefix + "Image", g.picture};
}

void addGateRows()
{
    QTest::addColumn<Gate>("gate");
    QTest::addColumn<Circuit>("circuit");
    for (const TestedGate& g : gates)
        QTest::newRow(g.prefix) << g.gate << circuitOf(g);
}

} // namespace

class TestGatesUnit : public QObject {
    Q_OBJECT

private slots:
    void atCreation_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("shows");
        for (const char* box : {"andEdit", "orEdit", "xorEdit"})
            QTest::newRow(box) << box << "0";
        for (const char* box : {"nandEdit", "norEdit", "nxorEdit", "notEdit"})
            QTest::newRow(box) << box << "1";
    }
    void atCreation()
    {
        QFETCH(QString, box);
        QFETCH(QString, shows);
        TgatesForm window;
        const QList<ToggleInput*> inputs = window.findChildren<ToggleInput*>();
        QCOMPARE(inputs.size(), 13);
        for (const ToggleInput* input : inputs) {
            QVERIFY(!input->isChecked());
            QCOMPARE(input->text(), "0");
        }
        QCOMPARE(shown(control<ValueBox>(&window, box)), display(shows));
    }

    // The oracle: the logic core's output for each (a, b), or each a for NOT.
    void truthTableIsTheGate_data() { addGateRows(); }
    void truthTableIsTheGate()
    {
        QFETCH(Gate, gate);
        QFETCH(Circuit, circuit);
        TgatesForm window;
        tableIsTheCircuit(&window, circuit, [&](const Inputs& in) {
            QStringList row;
            for (const Signal s : in)
                row << cell(s);
            return row << cell(logic::evaluate(gate, in[0], in.size() == 2 ? in[1] : Signal::zero));
        });
    }

    // Each row of the gate's own table in turn, reached by clicks from the one before.
    void everyCombinationByClicks_data() { addGateRows(); }
    void everyCombinationByClicks()
    {
        QFETCH(Circuit, circuit);
        TgatesForm window;
        QVERIFY(openAndWait(window));
        const qsizetype rows = cellsOf(&window, circuit).size();
        for (int row = 1; row < rows; ++row)
            reachRowByClicks(&window, circuit, row);
    }

    // From a state with every gate's first input down, a click changes its own input and at
    // most its own gate's box; a second click brings every control back.
    void aClickChangesOnlyItsOwnGate_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("box");
        for (const TestedGate& g : gates)
            for (const char* n : {"1", "2"})
                if (QString(g.prefix) != "not" || QString(n) == "1")
                    QTest::addRow("%s%s", g.prefix, n)
                        << QString(g.prefix) + n + "SpeedButton" << QString(g.prefix) + "Edit";
    }
    void aClickChangesOnlyItsOwnGate()
    {
        QFETCH(QString, input);
        QFETCH(QString, box);
        TgatesForm window;
        QVERIFY(openAndWait(window));
        for (const TestedGate& g : gates)
            userEvents::click(control<ToggleInput>(&window, QString(g.prefix) + "1SpeedButton"));

        const QMap<QString, QString> before = controlsOf(&window);
        userEvents::click(control<ToggleInput>(&window, input));
        const QStringList changes = changed(before, controlsOf(&window));
        QVERIFY2(changes.contains(input), qPrintable(changes.join(", ")));
        QVERIFY2(QSet<QString>(changes.begin(), changes.end()).subtract({input, box}).isEmpty(),
                 qPrintable(changes.join(", ")));

        userEvents::click(control<ToggleInput>(&window, input));
        QCOMPARE(controlsOf(&window), before);
    }

    // The value boxes sit on one row in every group box while the pictures' output rows lie
    // between 32.0 and 33.3, hence the wider allowance for them.
    void controlsLieOnTheirWires_data() { addGateRows(); }
    void controlsLieOnTheirWires()
    {
        QFETCH(Circuit, circuit);
        TgatesForm window;
        controlsOnTheirWires(&window, circuit, 1.3);
    }

    void groupBoxesApart()
    {
        TgatesForm window;
        const QList<GroupBox*> boxes = window.findChildren<GroupBox*>();
        QCOMPARE(boxes.size(), 7);
        for (const GroupBox* box : boxes)
            for (const GroupBox* other : boxes)
                QVERIFY(box == other || !box->geometry().intersects(other->geometry()));
    }
};

QTEST_MAIN(TestGatesUnit)
#include "tst_gatesUnit.moc"
