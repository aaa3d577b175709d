// The full adder window: its truth table against the logic core, every input combination
// reached by clicks and checked against that table, the adder's arithmetic and clicks that
// undo each other.
#include <QTest>
#include <algorithm>

#include "logic/circuits.h"
#include "windows/adderUnit.h"
#include "circuitChecks.h"

using namespace circuitChecks;

namespace {

// The truth table's columns.
enum Column { a, b, C1, d, S, e, f, C2 };
const Circuit circuit{"adderStringGrid",
                      {{a, "adderSpeedButton1"}, {b, "adderSpeedButton2"}, {C1, "addercarrySpeedButton"}},
                      {{d, "adderxorEdit"}, {S, "addersumEdit"}, {e, "adderand1Edit"}, {f, "adderand2Edit"},
                       {C2, "addercarryEdit"}}};

} // namespace

class TestAdderUnit : public QObject {
    Q_OBJECT

private slots:
    void atCreation()
    {
        TadderForm window;
        compareWithRow(&window, circuit, QStringList(8, "0"));
    }

    // The rows by the number of inputs at 1, the columns not in the order of the boxes.
    void truthTableContents()
    {
        TadderForm window;
        const QList<QStringList> expected{
            {"a", "b", "C1", "d = a xor b", "S = C1 xor d", "e = a and b", "f = C1 and d", "C2 = e or f"},
            {"0", "0", "0", "0", "0", "0", "0", "0"},
            {"1", "0", "0", "1", "1", "0", "0", "0"},
            {"0", "1", "0", "1", "1", "0", "0", "0"},
            {"0", "0", "1", "0", "1", "0", "0", "0"},
            {"1", "1", "0", "0", "0", "1", "0", "1"},
            {"1", "0", "1", "1", "0", "0", "1", "1"},
            {"0", "1", "1", "1", "0", "0", "1", "1"},
            {"1", "1", "1", "0", "1", "1", "0", "1"}};
        QCOMPARE(cellsOf(&window, circuit), expected);
    }

    // The oracle: the logic core's signals for each (a, b, C1), by the number of inputs at 1.
    void truthTableIsTheCircuit()
    {
        TadderForm window;
        std::vector<Inputs> order = countingOrder(3);
        std::stable_sort(order.begin(), order.end(), [](const Inputs& x, const Inputs& y) {
            return std::count(x.begin(), x.end(), logic::Signal::one) < std::count(y.begin(), y.end(), logic::Signal::one);
        });
        tableIsTheCircuit(
            &window, circuit,
            [](const Inputs& in) {
                const logic::FullAdder r = logic::fullAdder(in[0], in[1], in[2]);
                return QStringList{cell(in[0]), cell(in[1]), cell(in[2]), cell(r.d), cell(r.S), cell(r.e), cell(r.f), cell(r.C2)};
            },
            order);
    }

    void everyRowReachedByClicks_data() { addRowNumbers(8); }
    void everyRowReachedByClicks()
    {
        QFETCH(int, row);
        TadderForm window;
        QVERIFY(openAndWait(window));
        reachRowByClicks(&window, circuit, row);

        // S + 2 C2 counts the inputs at 1; the two AND gates are never both 1.
        const int down = window.adderSpeedButton1->isChecked() + window.adderSpeedButton2->isChecked()
                         + window.addercarrySpeedButton->isChecked();
        QCOMPARE(window.addersumEdit->text().toInt() + 2 * window.addercarryEdit->text().toInt(), down);
        QVERIFY(!(window.adderand1Edit->text() == "1" && window.adderand2Edit->text() == "1"));

        twoClicksRestoreEveryControl(&window, circuit);
    }
};

QTEST_MAIN(TestAdderUnit)
#include "tst_adderUnit.moc"
