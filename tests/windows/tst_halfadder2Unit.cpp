// The half adder v2 window: its truth table against the logic core, every input combination
// reached by clicks and checked against that table, S and C never both 1, clicks that undo
// each other, the state kept while hidden, and each control on its wire.
#include <QTest>

#include "app/forms.h"
#include "logic/circuits.h"
#include "pictures/circuitPictures.h"
#include "windows/halfadder2Unit.h"
#include "circuitChecks.h"

using namespace circuitChecks;
using F = Thalfadder2Form;

namespace {

// The truth table's columns, named as the picture's wires are.
enum Column { a, b, S, C };
const Circuit circuit{"halfadder2StringGrid",
                      {{a, "halfadder2SpeedButton1", "a"}, {b, "halfadder2SpeedButton2", "b"}},
                      {{S, "halfadder2sumEdit", "S", "Label1"}, {C, "halfadder2carryEdit", "C", "Label2"}},
                      "halfadder2Image",
                      &pictures::halfadder2Picture};

} // namespace

class TestHalfadder2Unit : public QObject {
    Q_OBJECT

private slots:
    void atCreation()
    {
        F window;
        QCOMPARE(window.windowTitle(), "Полусумматор (Xor + And)");
        QCOMPARE(window.size(), QSize(508, 428));
        compareWithRow(&window, circuit, {"0", "0", "0", "0"});
        QVERIFY(window.halfadder2sumEdit->hasFrame() && window.halfadder2carryEdit->hasFrame());
    }

    // The oracle: the logic core's outputs for each (a, b).
    void truthTableIsTheCircuit()
    {
        F window;
        tableIsTheCircuit(&window, circuit, [](const Inputs& in) {
            const logic::HalfAdder2 r = logic::halfAdder2(in[0], in[1]);
            return QStringList{cell(in[0]), cell(in[1]), cell(r.S), cell(r.C)};
        });
    }

    void everyRowReachedByClicks_data() { addRowNumbers(4); }
    void everyRowReachedByClicks()
    {
        QFETCH(int, row);
        F window;
        window.open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        reachRowByClicks(&window, circuit, row);
        QVERIFY(!(window.halfadder2sumEdit->text() == "1" && window.halfadder2carryEdit->text() == "1"));
        twoClicksRestoreEveryControl(&window, circuit);
    }

    void stateKeptAcrossCloseAndReopen()
    {
        const auto open = [] { forms::openForm(halfadder2Form); return halfadder2Form; };
        keptAcrossCloseAndReopen(open, {"halfadder2SpeedButton1", "halfadder2SpeedButton2"});
        QCOMPARE(shown(halfadder2Form->halfadder2carryEdit), display("1"));
        forms::destroyForms();
    }

    // Each box across the free end of its wire, its middle within 0.3 pixels of the wire's row.
    void controlsLieOnTheirWires()
    {
        F window;
        controlsOnTheirWires(&window, circuit, 0.3);
    }

    void nothingClipped()
    {
        F window;
        QCOMPARE(clipped(&window), QStringList());
    }
};

QTEST_MAIN(TestHalfadder2Unit)
#include "tst_halfadder2Unit.moc"
