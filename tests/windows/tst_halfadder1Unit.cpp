// The half adder v1 window: its truth table against the logic core, every input combination
// reached by clicks and checked against that table, the boxes of C and e, clicks that undo
// each other, the state kept while hidden, and each control on its wire.
#include <QTest>

#include "app/forms.h"
#include "logic/circuits.h"
#include "pictures/circuitPictures.h"
#include "widgets/signalText.h"
#include "windows/halfadder1Unit.h"
#include "circuitChecks.h"
#include "userEvents.h"

using namespace widgets;
using namespace circuitChecks;
using F = Thalfadder1Form;

namespace {

// The truth table's columns, named as the picture's wires are.
enum Column { a, b, d, C, e, S };
const char* const wireOf[] = {"a", "b", "d", "C", "e", "S"};

struct Input {
    Column column;
    ToggleInput* F::*button;
};
const Input inputs[] = {{a, &F::halfadder1SpeedButton1}, {b, &F::halfadder1SpeedButton2}};

// Each output column with the boxes that show it; C has two.
struct Output {
    Column column;
    ValueBox* F::*box;
    const char* label;
};
const Output outputs[] = {{d, &F::halfadder1orEdit, "Label3"},
                          {C, &F::halfadder1andEdit, "Label4"},
                          {C, &F::halfadder1carryEdit, "Label2"},
                          {e, &F::halfadder1notEdit, "Label5"},
                          {S, &F::halfadder1sumEdit, "Label1"}};

TruthTable* tableOf(const F& window) { return window.findChild<TruthTable*>("halfadder1StringGrid"); }

} // namespace

class TestHalfadder1Unit : public QObject {
    Q_OBJECT

private slots:
    void atCreation()
    {
        F window;
        QCOMPARE(window.windowTitle(), "Полусумматор (2And + Or + Not)");
        QCOMPARE(window.size(), QSize(967, 514));
        for (const Input& input : inputs) {
            QVERIFY(!(window.*input.button)->isChecked());
            QCOMPARE((window.*input.button)->text(), "0");
        }
        QCOMPARE(shown(window.halfadder1orEdit), display("0"));
        QCOMPARE(shown(window.halfadder1andEdit), display("0"));
        QCOMPARE(shown(window.halfadder1carryEdit), display("0"));
        QCOMPARE(shown(window.halfadder1notEdit), display("1"));
        QCOMPARE(shown(window.halfadder1sumEdit), display("0"));
        QVERIFY(window.halfadder1sumEdit->hasFrame() && window.halfadder1carryEdit->hasFrame());
        QVERIFY(!window.halfadder1orEdit->hasFrame() && !window.halfadder1andEdit->hasFrame()
                && !window.halfadder1notEdit->hasFrame());
    }

    // The oracle: (a, b) as (0, 0), (1, 0), (0, 1), (1, 1), and the circuit's signals for them.
    void truthTableIsTheCircuit()
    {
        F window;
        const QList<QStringList> cells = cellsOf(tableOf(window));
        QCOMPARE(cells.size(), 5);
        const auto t = [](logic::Signal s) { return toQString(logic::text(s)); };
        for (int row = 0; row < 4; ++row) {
            const logic::Signal sa = logic::signalOf(row & 1), sb = logic::signalOf(row & 2);
            const logic::HalfAdder1 r = logic::halfAdder1(sa, sb);
            QCOMPARE(cells[row + 1], QStringList({t(sa), t(sb), t(r.d), t(r.C), t(r.e), t(r.S)}));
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
        QCOMPARE(window.halfadder1andEdit->text(), window.halfadder1carryEdit->text());
        QVERIFY(window.halfadder1notEdit->text() != window.halfadder1andEdit->text());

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
        forms::openForm(halfadder1Form);
        F* window = halfadder1Form;
        QVERIFY(QTest::qWaitForWindowExposed(window));
        userEvents::click(window->halfadder1SpeedButton2);
        const QMap<QString, QString> before = controlsOf(window);

        QVERIFY(window->close());
        forms::openForm(halfadder1Form);
        QCOMPARE(halfadder1Form, window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(controlsOf(window), before);
        QCOMPARE(shown(window->halfadder1sumEdit), display("1"));
        forms::destroyForms();
    }

    // Each box across its signal's wire, its middle within 1.1 pixels of the wire's row,
    // with its label just above it and centred on it; each input over its wire's start.
    void controlsLieOnTheirWires()
    {
        F window;
        const auto* image = window.findChild<QWidget*>("halfadder1Image");
        for (const Input& input : inputs) {
            const QRectF button = inPicture(window.*input.button, image);
            const QPointF start = wireStart(pictures::halfadder1Picture, wireOf[input.column]);
            QVERIFY(button.contains(start));
            QVERIFY(qAbs(button.center().y() - start.y()) <= 1.0);
        }
        for (const Output& output : outputs) {
            const ValueBox* box = window.*output.box;
            QVERIFY2(offWire(pictures::halfadder1Picture, wireOf[output.column], inPicture(box, image)) <= 1.1,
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

QTEST_MAIN(TestHalfadder1Unit)
#include "tst_halfadder1Unit.moc"
