// The half adder v1 window: its truth table against the logic core, every input combination
// reached by clicks and checked against that table, the boxes of C and e, clicks that undo
// each other, the state kept while hidden, and each control on its wire.
#include <QTest>

#include "app/forms.h"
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
        QCOMPARE(window.windowTitle(), "Полусумматор (2And + Or + Not)");
        QCOMPARE(window.size(), QSize(967, 514));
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
        window.open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        reachRowByClicks(&window, circuit, row);
        QCOMPARE(window.halfadder1andEdit->text(), window.halfadder1carryEdit->text());
        QVERIFY(window.halfadder1notEdit->text() != window.halfadder1andEdit->text());
        twoClicksRestoreEveryControl(&window, circuit);
    }

    void stateKeptAcrossCloseAndReopen()
    {
        const auto open = [] { forms::openForm(halfadder1Form); return halfadder1Form; };
        keptAcrossCloseAndReopen(open, {"halfadder1SpeedButton2"});
        QCOMPARE(shown(halfadder1Form->halfadder1sumEdit), display("1"));
        forms::destroyForms();
    }

    // Each box's middle within 1.1 pixels of its wire's row.
    void controlsLieOnTheirWires()
    {
        F window;
        controlsOnTheirWires(&window, circuit, 1.1);
    }

    void nothingClipped()
    {
        F window;
        QCOMPARE(clipped(&window), QStringList());
    }
};

QTEST_MAIN(TestHalfadder1Unit)
#include "tst_halfadder1Unit.moc"
