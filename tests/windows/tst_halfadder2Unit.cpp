// The half adder v2 window: its truth table against the logic core, every input combination
// reached by clicks and checked against that table, S and C never both 1, clicks that undo
// each other, and each control on its wire.
#include <QTest>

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
        QVERIFY(openAndWait(window));
        reachRowByClicks(&window, circuit, row);
        QVERIFY(!(window.halfadder2sumEdit->text() == "1" && window.halfadder2carryEdit->text() == "1"));
        twoClicksRestoreEveryControl(&window, circuit);
    }

    // Each box across the free end of its wire, its middle within 0.3 pixels of the wire's row.
    void controlsLieOnTheirWires()
    {
        F window;
        controlsOnTheirWires(&window, circuit, 0.3);
    }
};

QTEST_MAIN(TestHalfadder2Unit)
#include "tst_halfadder2Unit.moc"
