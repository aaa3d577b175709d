// The half adder v1 window: its truth table against the logic core, every input combination
// reached by clicks and checked against that table, the boxes of C and e, clicks that undo
// each other, and each control on its wire.
#include <QTest>

#include "logic/circuits.h"
#include "pictures/circuitPictures.h"
#include "windows/halfadder1Unit.h"
#include "circuitChecks.h"

using namespace circuitChecks;
using F = Thalfadder1Form;

namespace {

// The truth table's columns, named as the picture's wires are; C has two boxes.
enum Column { a, b, d, C, e, S };
const Circuit circuit{"halfadder1StringGrid",
                      {{a, "halfadder1SpeedButton1", "a"}, {b, "halfadder1SpeedButton2", "b"}},
                      {{d, "halfadder1orEdit", "d", "Label3"},
                       {C, "halfadder1andEdit", "C", "Label4"},
                       {C, "halfadder1carryEdit", "C", "Label2"},
                       {e, "halfadder1notEdit", "e", "Label5"},
                       {S, "halfadder1sumEdit", "S", "Label1"}},
                      "halfadder1Image",
                      &pictures::halfadder1Picture};

} // namespace

class TestHalfadder1Unit : public QObject {
    Q_OBJECT

private slots:
    void atCreation()
    {
        F window;
        compareWithRow(&window, circuit, {"0", "0", "0", "0", "1", "0"});
        QVERIFY(window.halfadder1sumEdit->hasFrame() && window.halfadder1carryEdit->hasFrame());
        QVERIFY(!window.halfadder1orEdit->hasFrame() && !window.halfadder1andEdit->hasFrame()
                && !window.halfadder1notEdit->hasFrame());
    }

    // The oracle: the logic core's signals for each (a, b).
    void truthTableIsTheCircuit()
    {
        F window;
        tableIsTheCircuit(&window, circuit, [](const Inputs& in) {
            const logic::HalfAdder1 r = logic::halfAdder1(in[0], in[1]);
            return QStringList{cell(in[0]), cell(in[1]), cell(r.d), cell(r.C), cell(r.e), cell(r.S)};
        });
    }

    void everyRowReachedByClicks_data() { addRowNumbers(4); }
    void everyRowReachedByClicks()
    {
        QFETCH(int, row);
        F window;
        QVERIFY(openAndWait(window));
        reachRowByClicks(&window, circuit, row);
        QCOMPARE(window.halfadder1andEdit->text(), window.halfadder1carryEdit->text());
        QVERIFY(window.halfadder1notEdit->text() != window.halfadder1andEdit->text());
        twoClicksRestoreEveryControl(&window, circuit);
    }

    // Each box's middle within 1.1 pixels of its wire's row.
    void controlsLieOnTheirWires()
    {
        F window;
        controlsOnTheirWires(&window, circuit, 1.1);
    }
};

QTEST_MAIN(TestHalfadder1Unit)
#include "tst_halfadder1Unit.moc"
