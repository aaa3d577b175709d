// The half adder v2 window: its truth table against the logic core, every input combination
// reached by clicks and checked against that table, S and C never both 1, clicks that undo
// each other, the state kept while hidden, and each control on its wire.
#include <QTest>

#include "app/forms.h"
#include "logic/circuits.h"
#include "pictures/circuitPictures.h"
#include "widgets/signalText.h"
#include "windows/halfadder2Unit.h"
#include "circuitChecks.h"
#include "userEvents.h"

using namespace widgets;
using namespace circuitChecks;
using F = Thalfadder2Form;

namespace {

// The truth table's columns, named as the picture's wires are.
enum Column { a, b, S, C };
const char* const wireOf[] = {"a", "b", "S", "C"};

struct Input {
    Column column;
    ToggleInput* F::*button;
};
const Input inputs[] = {{a, &F::halfadder2SpeedButton1}, {b, &F::halfadder2SpeedButton2}};

struct Output {
    Column column;
    ValueBox* F::*box;
    const char* label;
};
const Output outputs[] = {{S, &F::halfadder2sumEdit, "Label1"}, {C, &F::halfadder2carryEdit, "Label2"}};

TruthTable* tableOf(const F& window) { return window.findChild<TruthTable*>("halfadder2StringGrid"); }

} // namespace

class TestHalfadder2Unit : public QObject {
    Q_OBJECT

private slots:
    void atCreation()
    {
        F window;
        QCOMPARE(window.windowTitle(), "Полусумматор (Xor + And)");
        QCOMPARE(window.size(), QSize(508, 428));
        for (const Input& input : inputs) {
            QVERIFY(!(window.*input.button)->isChecked());
            QCOMPARE((window.*input.button)->text(), "0");
        }
        for (const Output& output : outputs) {
            QCOMPARE(shown(window.*output.box), display("0"));
            QVERIFY((window.*output.box)->hasFrame());
        }
    }

    // The oracle: (a, b) as (0, 0), (1, 0), (0, 1), (1, 1), and the circuit's outputs for them.
    void truthTableIsTheCircuit()
    {
        F window;
        const QList<QStringList> cells = cellsOf(tableOf(window));
        QCOMPARE(cells.size(), 5);
        const auto t = [](logic::Signal s) { return toQString(logic::text(s)); };
        for (int row = 0; row < 4; ++row) {
            const logic::Signal sa = logic::signalOf(row & 1), sb = logic::signalOf(row & 2);
            const logic::HalfAdder2 r = logic::halfAdder2(sa, sb);
            QCOMPARE(cells[row + 1], QStringList({t(sa), t(sb), t(r.S), t(r.C)}));
        }
    }

    void everyRowReachedByClicks_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 1; row <= 4; ++row)
            QTest::addRow("row %d", row) << row;
    }
    void everyRowReachedByClicks()
    {
        QFETCH(int, row);
        F window;
        window.open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<QStringList> table = cellsOf(tableOf(window));
        const QStringList& cells = table[row];

        for (const Input& input : inputs)
            clickTo(window.*input.button, cells[input.column]);
        for (const Input& input : inputs)
            QCOMPARE((window.*input.button)->text(), cells[input.column]);
        for (const Output& output : outputs)
            QCOMPARE(shown(window.*output.box), display(cells[output.column]));
        QVERIFY(!(window.halfadder2sumEdit->text() == "1" && window.halfadder2carryEdit->text() == "1"));

        // From here, two clicks on either input bring every control back.
        const QMap<QString, QString> before = controlsOf(&window);
        for (const Input& input : inputs) {
            userEvents::click(window.*input.button);
            QVERIFY(controlsOf(&window) != before);
            userEvents::click(window.*input.button);
            QCOMPARE(controlsOf(&window), before);
        }
        QCOMPARE(cellsOf(tableOf(window)), table);
    }

    void stateKeptAcrossCloseAndReopen()
    {
        forms::openForm(halfadder2Form);
        F* window = halfadder2Form;
        QVERIFY(QTest::qWaitForWindowExposed(window));
        userEvents::click(window->halfadder2SpeedButton1);
        userEvents::click(window->halfadder2SpeedButton2);
        const QMap<QString, QString> before = controlsOf(window);

        QVERIFY(window->close());
        forms::openForm(halfadder2Form);
        QCOMPARE(halfadder2Form, window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(controlsOf(window), before);
        QCOMPARE(shown(window->halfadder2carryEdit), display("1"));
        forms::destroyForms();
    }

    // Each box across the free end of its wire, its middle within 0.3 pixels of the wire's
    // row, with its label just above it and centred on it; each input over its wire's start.
    void controlsLieOnTheirWires()
    {
        F window;
        const auto* image = window.findChild<QWidget*>("halfadder2Image");
        for (const Input& input : inputs) {
            const QRectF button = inPicture(window.*input.button, image);
            const QPointF start = wireStart(pictures::halfadder2Picture, wireOf[input.column]);
            QVERIFY(button.contains(start));
            QVERIFY(qAbs(button.center().y() - start.y()) <= 1.0);
        }
        for (const Output& output : outputs) {
            const ValueBox* box = window.*output.box;
            QVERIFY2(offWire(pictures::halfadder2Picture, wireOf[output.column], inPicture(box, image)) <= 0.3,
                     qPrintable(box->objectName()));
            const QRect label = window.findChild<QWidget*>(output.label)->geometry();
            QVERIFY2(label.bottom() < box->y() + 2, output.label);
            QVERIFY2(qAbs(label.center().x() - box->geometry().center().x()) <= 3, output.label);
        }
    }

    void nothingClipped()
    {
        F window;
        QCOMPARE(clipped(&window), QStringList());
    }
};

QTEST_MAIN(TestHalfadder2Unit)
#include "tst_halfadder2Unit.moc"
