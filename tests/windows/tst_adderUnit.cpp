// The full adder window: every input combination reached by clicks and checked against
// the window's own truth table, the adder's arithmetic, and clicks that undo each other.
#include <QTest>

#include "windows/adderUnit.h"
#include "userEvents.h"

using namespace widgets;

namespace {

const QColor oneColour(255, 255, 0);
const QColor zeroColour(238, 242, 251);

// The truth table's columns, and the value box each output column is shown in.
enum Column { a, b, C1, d, S, e, f, C2 };

struct Output {
    Column column;
    ValueBox* TadderForm::*box;
};
const Output outputs[] = {{d, &TadderForm::adderxorEdit},  {S, &TadderForm::addersumEdit},
                          {e, &TadderForm::adderand1Edit}, {f, &TadderForm::adderand2Edit},
                          {C2, &TadderForm::addercarryEdit}};

struct Input {
    Column column;
    ToggleInput* TadderForm::*button;
};
const Input inputs[] = {{a, &TadderForm::adderSpeedButton1},
                        {b, &TadderForm::adderSpeedButton2},
                        {C1, &TadderForm::addercarrySpeedButton}};

TruthTable* truthTable(TadderForm& window) { return window.findChild<TruthTable*>("adderStringGrid"); }

QList<QStringList> cellsOf(const TruthTable* table)
{
    QList<QStringList> cells{{}};
    for (int column = 0; column < table->columnCount(); ++column)
        cells[0] << table->horizontalHeaderItem(column)->text();
    for (int row = 0; row < table->rowCount(); ++row) {
        cells << QStringList{};
        for (int column = 0; column < table->columnCount(); ++column)
            cells.last() << table->item(row, column)->text();
    }
    return cells;
}

// What the user sees of the inputs and value boxes.
QStringList controlsOf(TadderForm& window)
{
    QStringList seen;
    for (const Input& input : inputs) {
        const ToggleInput* button = window.*input.button;
        seen << QString("%1 %2 %3").arg(button->objectName()).arg(button->isChecked()).arg(button->text());
    }
    for (const Output& output : outputs) {
        const ValueBox* box = window.*output.box;
        seen << QString("%1 %2 %3").arg(box->objectName(), box->text(),
                                         box->palette().color(QPalette::Base).name());
    }
    return seen;
}

} // namespace

class TestAdderUnit : public QObject {
    Q_OBJECT

private slots:
    void atCreation()
    {
        TadderForm window;
        QCOMPARE(window.windowTitle(), "Сумматор (2Xor + 2And + Or)");
        QCOMPARE(window.size(), QSize(1055, 573));
        for (const Input& input : inputs) {
            QVERIFY(!(window.*input.button)->isChecked());
            QCOMPARE((window.*input.button)->text(), "0");
        }
        for (const Output& output : outputs) {
            QCOMPARE((window.*output.box)->text(), "0");
            QCOMPARE((window.*output.box)->palette().color(QPalette::Base), zeroColour);
        }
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
        QCOMPARE(cellsOf(truthTable(window)), expected);
    }

    // Each row of the window's own truth table, set up by clicking the inputs it has at 1.
    void everyRowReachedByClicks_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < 8; ++row)
            QTest::addRow("row %d", row + 1) << row;
    }
    void everyRowReachedByClicks()
    {
        QFETCH(int, row);
        TadderForm window;
        window.open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<QStringList> table = cellsOf(truthTable(window));
        const QStringList& cells = table[row + 1];

        int down = 0;
        for (const Input& input : inputs)
            if (cells[input.column] == "1") {
                userEvents::click(window.*input.button);
                ++down;
            }
        for (const Input& input : inputs) {
            QCOMPARE((window.*input.button)->isChecked(), cells[input.column] == "1");
            QCOMPARE((window.*input.button)->text(), cells[input.column]);
        }
        for (const Output& output : outputs) {
            const ValueBox* box = window.*output.box;
            QCOMPARE(box->text(), cells[output.column]);
            QCOMPARE(box->palette().color(QPalette::Base), cells[output.column] == "1" ? oneColour : zeroColour);
        }

        const auto shows = [&](ValueBox* TadderForm::*box) { return (window.*box)->text().toInt(); };
        QCOMPARE(shows(&TadderForm::addersumEdit) + 2 * shows(&TadderForm::addercarryEdit), down);
        QVERIFY(!(shows(&TadderForm::adderand1Edit) && shows(&TadderForm::adderand2Edit)));

        // From here, two clicks on any input bring every control back; the table never changes.
        const QStringList before = controlsOf(window);
        for (const Input& input : inputs) {
            userEvents::click(window.*input.button);
            QVERIFY(controlsOf(window) != before);
            userEvents::click(window.*input.button);
            QCOMPARE(controlsOf(window), before);
        }
        QCOMPARE(cellsOf(truthTable(window)), table);
    }
};

QTEST_MAIN(TestAdderUnit)
#include "tst_adderUnit.moc"
