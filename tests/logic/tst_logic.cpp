// The logic core against the truth tables the windows show.
#include <QTest>

#include "logic/circuits.h"
#include "logic/gates.h"

using namespace logic;

// Lets the test table hold values of this type, which QFETCH then reads back.
Q_DECLARE_METATYPE(logic::Gate)
Q_DECLARE_METATYPE(logic::TriggerState)

namespace {
Signal sig(int v) { return v ? Signal::one : Signal::zero; }
} // namespace

// Most slots run once per row of the matching _data slot. Besides comparing with written-out
// tables, they check relations that must hold between the signals of a circuit, so a mistake made
// in both the table and the core can still show.
class TestLogic : public QObject {
    Q_OBJECT

private slots:
    void gate_data()
    {
        QTest::addColumn<Gate>("gate");
        QTest::addColumn<QList<int>>("results"); // for (a, b) = (0,0), (1,0), (0,1), (1,1)
        QTest::newRow("and") << Gate::And << QList<int>{0, 0, 0, 1};
        QTest::newRow("or") << Gate::Or << QList<int>{0, 1, 1, 1};
        QTest::newRow("xor") << Gate::Xor << QList<int>{0, 1, 1, 0};
        QTest::newRow("nand") << Gate::Nand << QList<int>{1, 1, 1, 0};
        QTest::newRow("nor") << Gate::Nor << QList<int>{1, 0, 0, 0};
        QTest::newRow("nxor") << Gate::Nxor << QList<int>{1, 0, 0, 1};
        // Columns 1 and 3 have a = 0 and differ in b, as do 2 and 4 with a = 1; equal results in
        // each pair show that b has no effect.
        QTest::newRow("not ignores b") << Gate::Not << QList<int>{1, 0, 1, 0};
    }
    void gate()
    {
        QFETCH(Gate, gate);
        QFETCH(QList<int>, results);
        // Must keep the order in which the results column is written, with a changing first.
        const int rows[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(valueOf(evaluate(gate, sig(rows[i][0]), sig(rows[i][1]))), results[i]);
    }

    void namedOperationsAgreeWithEvaluate()
    {
        for (int a = 0; a < 2; ++a) {
            for (int b = 0; b < 2; ++b) {
                const Signal x = sig(a), y = sig(b);
                QCOMPARE(andGate(x, y), evaluate(Gate::And, x, y));
                QCOMPARE(orGate(x, y), evaluate(Gate::Or, x, y));
                QCOMPARE(xorGate(x, y), evaluate(Gate::Xor, x, y));
                QCOMPARE(nandGate(x, y), evaluate(Gate::Nand, x, y));
                QCOMPARE(norGate(x, y), evaluate(Gate::Nor, x, y));
                QCOMPARE(nxorGate(x, y), evaluate(Gate::Nxor, x, y));
                // The one operation here with a single operand; evaluate still receives y and must
                // ignore it.
                QCOMPARE(notGate(x), evaluate(Gate::Not, x, y));
            }
        }
    }

    void halfAdder1_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        // The signals in the order d, C, e, S. For 1 1: d = 1 or 1 = 1, C = 1 and 1 = 1, e = not 1
        // = 0, S = 1 and 0 = 0.
        QTest::addColumn<QList<int>>("dCeS");
        QTest::newRow("0 0") << 0 << 0 << QList<int>{0, 0, 1, 0};
        QTest::newRow("1 0") << 1 << 0 << QList<int>{1, 0, 1, 1};
        QTest::newRow("0 1") << 0 << 1 << QList<int>{1, 0, 1, 1};
        QTest::newRow("1 1") << 1 << 1 << QList<int>{1, 1, 0, 0};
    }
    void halfAdder1()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QList<int>, dCeS);
        // The qualification is needed: inside the class the plain name means this test slot, which
        // hides the function of the core.
        const HalfAdder1 r = logic::halfAdder1(sig(a), sig(b));
        QCOMPARE((QList<int>{valueOf(r.d), valueOf(r.C), valueOf(r.e), valueOf(r.S)}), dCeS);
        // Two bits add up to 2 at most, binary 10, so sum and carry cannot both be 1.
        QVERIFY(!(r.S == Signal::one && r.C == Signal::one));
        QVERIFY(r.e != r.C);
    }

    void halfAdder2_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QList<int>>("SC");
        QTest::newRow("0 0") << 0 << 0 << QList<int>{0, 0};
        QTest::newRow("1 0") << 1 << 0 << QList<int>{1, 0};
        QTest::newRow("0 1") << 0 << 1 << QList<int>{1, 0};
        QTest::newRow("1 1") << 1 << 1 << QList<int>{0, 1};
    }
    void halfAdder2()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QList<int>, SC);
        // Qualified for the same reason as in the first half adder's test.
        const HalfAdder2 r = logic::halfAdder2(sig(a), sig(b));
        QCOMPARE((QList<int>{valueOf(r.S), valueOf(r.C)}), SC);
        QVERIFY(!(r.S == Signal::one && r.C == Signal::one));
    }

    // Rows in the window's order: by the number of inputs at 1; columns a, b, C1, d, S, e, f, C2.
    void fullAdder_data()
    {
        QTest::addColumn<QList<int>>("row");
        QTest::newRow("000") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("100") << QList<int>{1, 0, 0, 1, 1, 0, 0, 0};
        QTest::newRow("010") << QList<int>{0, 1, 0, 1, 1, 0, 0, 0};
        QTest::newRow("001") << QList<int>{0, 0, 1, 0, 1, 0, 0, 0};
        QTest::newRow("110") << QList<int>{1, 1, 0, 0, 0, 1, 0, 1};
        // d = 1 xor 0 = 1, S = 1 xor 1 = 0, e = 1 and 0 = 0, f = 1 and 1 = 1, C2 = 0 or 1 = 1.
        QTest::newRow("101") << QList<int>{1, 0, 1, 1, 0, 0, 1, 1};
        QTest::newRow("011") << QList<int>{0, 1, 1, 1, 0, 0, 1, 1};
        QTest::newRow("111") << QList<int>{1, 1, 1, 0, 1, 1, 0, 1};
    }
    void fullAdder()
    {
        QFETCH(QList<int>, row);
        const FullAdder r = logic::fullAdder(sig(row[0]), sig(row[1]), sig(row[2]));
        // mid(3) skips the inputs a, b and C1, leaving the five computed signals in column order.
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE((QList<int>{valueOf(r.d), valueOf(r.S), valueOf(r.e), valueOf(r.f), valueOf(r.C2)}),
                 row.mid(3));
        // The outputs read as a binary number equal the count of ones put in: for 111, 1 + 2 * 1 =
        // 3.
        QCOMPARE(valueOf(r.S) + 2 * valueOf(r.C2), row[0] + row[1] + row[2]);
        // e needs a = b = 1, while f needs d = 1, that is a and b different, so the two exclude
        // each other.
        QVERIFY(!(r.e == Signal::one && r.f == Signal::one));
    }

    // Each trigger state is a stable state of the two NOR gates once both inputs are back at 0.
    void triggerStatesAreStableLatches_data()
    {
        QTest::addColumn<TriggerState>("state");
        QTest::newRow("set") << setState;
        QTest::newRow("reset") << resetState;
    }
    void triggerStatesAreStableLatches()
    {
        QFETCH(TriggerState, state);
        // With the outer inputs at 0 each gate inverts the other's output, and the state must
        // reproduce itself. For set, nor(0, 1) = 0 is Qbar and nor(0, 0) = 1 is Q.
        QCOMPARE(norGate(Signal::zero, state.Q), state.Qbar);
        QCOMPARE(norGate(state.Qbar, Signal::zero), state.Q);
        // The cross-coupling: each gate's inner input carries the output fed back to it.
        QCOMPARE(state.upperGateLowerInput, state.Q);
        QCOMPARE(state.lowerGateUpperInput, state.Qbar);
    }
    // The stability test would also pass with the two states swapped, so this one fixes which of
    // them has Q at 1.
    void triggerStates()
    {
        QCOMPARE(setState.Q, Signal::one);
        QCOMPARE(setState.Qbar, Signal::zero);
        QCOMPARE(resetState.Q, Signal::zero);
        QCOMPARE(resetState.Qbar, Signal::one);
    }

    void display()
    {
        QCOMPARE(text(Signal::one), std::string_view("1"));
        QCOMPARE(text(Signal::zero), std::string_view("0"));
        QVERIFY((colour(Signal::one) == Rgb{255, 255, 0}));
        QVERIFY((colour(Signal::zero) == Rgb{238, 242, 251}));
        QCOMPARE(caption(true), std::string_view("1"));
        QCOMPARE(caption(false), std::string_view("0"));
    }
};



QTEST_APPLESS_MAIN(TestLogic)
#include "tst_logic.moc"
