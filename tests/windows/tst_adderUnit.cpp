// The full adder window's own: its truth table as written out, rows by the number of inputs
// at 1 and columns not in the order of the boxes, and the adder's arithmetic in every row
// reached by clicks. What every circuit window keeps to is in tst_allCircuitWindows.
#include <QTest>

#include "windows/adderUnit.h"
#include "circuitChecks.h"

using namespace circuitChecks;

namespace {

const expectations::Circuit& circuit() { return expectations::window("adder").circuits.front(); }

} // namespace

class TestAdderUnit : public QObject {
    Q_OBJECT

private slots:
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
        QCOMPARE(cellsOf(&window, circuit()), expected);
    }

    // S + 2 C2 counts the inputs at 1; the two AND gates are never both 1.
    void arithmeticInEveryRow()
    {
        TadderForm window;
        QVERIFY(openAndWait(window));
        for (const Inputs& in : expectations::rows(circuit())) {
            reachByClicks(&window, circuit(), in);
            const int down = window.adderSpeedButton1->isChecked() + window.adderSpeedButton2->isChecked()
                             + window.addercarrySpeedButton->isChecked();
            QCOMPARE(window.addersumEdit->text().toInt() + 2 * window.addercarryEdit->text().toInt(), down);
            QVERIFY(!(window.adderand1Edit->text() == "1" && window.adderand2Edit->text() == "1"));
        }
    }
};

QTEST_MAIN(TestAdderUnit)
#include "tst_adderUnit.moc"
