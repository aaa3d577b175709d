// The gates window: every gate's truth table against the logic core, every input
// combination reached by clicks and checked against the gate's own truth table, the gates'
// independence, clicks that undo each other, the state kept while hidden, and each control
// on its wire.
#include <QTest>

#include "app/forms.h"
#include "pictures/circuitPictures.h"
#include "widgets/signalText.h"
#include "windows/gatesUnit.h"
#include "circuitChecks.h"
#include "userEvents.h"

using namespace widgets;
using namespace circuitChecks;
using logic::Gate;
using logic::Signal;

Q_DECLARE_METATYPE(Gate)
Q_DECLARE_METATYPE(const pictures::Picture*)

namespace {

struct TestedGate {
    const char* prefix;
    Gate gate;
    const pictures::Picture* picture;
};
const TestedGate gates[] = {
    {"and", Gate::And, &pictures::andPicture},    {"or", Gate::Or, &pictures::orPicture},
    {"xor", Gate::Xor, &pictures::xorPicture},    {"not", Gate::Not, &pictures::notPicture},
    {"nand", Gate::Nand, &pictures::nandPicture}, {"nor", Gate::Nor, &pictures::norPicture},
    {"nxor", Gate::Nxor, &pictures::nxorPicture},
};

template <class T>
T* control(const TgatesForm& window, const QString& name)
{
    T* found = window.findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// The gate's inputs, a then b; NOT has a only.
QList<ToggleInput*> inputsOf(const TgatesForm& window, const QString& prefix)
{
    QList<ToggleInput*> inputs{control<ToggleInput>(window, prefix + "1SpeedButton")};
    if (prefix != "not")
        inputs << control<ToggleInput>(window, prefix + "2SpeedButton");
    return inputs;
}

ValueBox* outputOf(const TgatesForm& window, const QString& prefix)
{
    return control<ValueBox>(window, prefix + "Edit");
}

TruthTable* tableOf(const TgatesForm& window, const QString& prefix)
{
    return control<TruthTable>(window, prefix + "StringGrid");
}

void addGateRows()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<Gate>("gate");
    QTest::addColumn<const pictures::Picture*>("picture");
    for (const TestedGate& g : gates)
        QTest::newRow(g.prefix) << QString(g.prefix) << g.gate << g.picture;
}

void openAndWait(TgatesForm& window)
{
    window.open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

} // namespace

class TestGatesUnit : public QObject {
    Q_OBJECT

private slots:
    void atCreation_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("shows");
        for (const char* box : {"andEdit", "orEdit", "xorEdit"})
            QTest::newRow(box) << box << "0";
        for (const char* box : {"nandEdit", "norEdit", "nxorEdit", "notEdit"})
            QTest::newRow(box) << box << "1";
    }
    void atCreation()
    {
        QFETCH(QString, box);
        QFETCH(QString, shows);
        TgatesForm window;
        QCOMPARE(window.windowTitle(), "Логические вентили");
        QCOMPARE(window.size(), QSize(1023, 822));
        const QList<ToggleInput*> inputs = window.findChildren<ToggleInput*>();
        QCOMPARE(inputs.size(), 13);
        for (const ToggleInput* input : inputs) {
            QVERIFY(!input->isChecked());
            QCOMPARE(input->text(), "0");
        }
        QCOMPARE(shown(control<ValueBox>(window, box)), display(shows));
    }

    // The oracle: each value row lists (a, b) as (0, 0), (1, 0), (0, 1), (1, 1), a changing
    // first, and the gate's output for them.
    void truthTableIsTheGate_data() { addGateRows(); }
    void truthTableIsTheGate()
    {
        QFETCH(QString, prefix);
        QFETCH(Gate, gate);
        TgatesForm window;
        const QList<QStringList> cells = cellsOf(tableOf(window, prefix));
        const qsizetype inputs = inputsOf(window, prefix).size();
        QCOMPARE(cells.size(), 1 + (1 << inputs));
        QCOMPARE(cells[0].size(), inputs + 1);
        for (int row = 0; row < cells.size() - 1; ++row) {
            const Signal a = logic::signalOf(row & 1), b = logic::signalOf(row & 2);
            QStringList expected{toQString(logic::text(a))};
            if (inputs == 2)
                expected << toQString(logic::text(b));
            expected << toQString(logic::text(logic::evaluate(gate, a, b)));
            QCOMPARE(cells[row + 1], expected);
        }
    }

    // Each row of the gate's own table in turn, reached by clicks from the one before.
    void everyCombinationByClicks_data() { addGateRows(); }
    void everyCombinationByClicks()
    {
        QFETCH(QString, prefix);
        TgatesForm window;
        openAndWait(window);
        const QList<ToggleInput*> inputs = inputsOf(window, prefix);
        const QList<QStringList> table = cellsOf(tableOf(window, prefix));
        for (const QStringList& row : table.mid(1)) {
            for (int i = 0; i < inputs.size(); ++i)
                clickTo(inputs[i], row[i]);
            for (int i = 0; i < inputs.size(); ++i)
                QCOMPARE(inputs[i]->text(), row[i]);
            QCOMPARE(shown(outputOf(window, prefix)), display(row.last()));
        }
        QCOMPARE(cellsOf(tableOf(window, prefix)), table);
    }

    // From a state with every gate's first input down, a click changes its own input and at
    // most its own gate's box; a second click brings every control back.
    void aClickChangesOnlyItsOwnGate_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("box");
        for (const TestedGate& g : gates)
            for (const char* n : {"1", "2"})
                if (QString(g.prefix) != "not" || QString(n) == "1")
                    QTest::addRow("%s%s", g.prefix, n)
                        << QString(g.prefix) + n + "SpeedButton" << QString(g.prefix) + "Edit";
    }
    void aClickChangesOnlyItsOwnGate()
    {
        QFETCH(QString, input);
        QFETCH(QString, box);
        TgatesForm window;
        openAndWait(window);
        for (const TestedGate& g : gates)
            userEvents::click(inputsOf(window, g.prefix).first());

        const QMap<QString, QString> before = controlsOf(&window);
        userEvents::click(control<ToggleInput>(window, input));
        const QStringList changes = changed(before, controlsOf(&window));
        QVERIFY2(changes.contains(input), qPrintable(changes.join(", ")));
        QVERIFY2(QSet<QString>(changes.begin(), changes.end()).subtract({input, box}).isEmpty(),
                 qPrintable(changes.join(", ")));

        userEvents::click(control<ToggleInput>(window, input));
        QCOMPARE(controlsOf(&window), before);
    }

    void stateKeptAcrossCloseAndReopen()
    {
        forms::openForm(gatesForm);
        TgatesForm* window = gatesForm;
        QVERIFY(QTest::qWaitForWindowExposed(window));
        for (const char* input : {"and1SpeedButton", "xor1SpeedButton", "xor2SpeedButton", "not1SpeedButton"})
            userEvents::click(control<ToggleInput>(*window, input));
        const QMap<QString, QString> before = controlsOf(window);

        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
        forms::openForm(gatesForm);
        QCOMPARE(gatesForm, window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(controlsOf(window), before);
        QCOMPARE(shown(window->xorEdit), display("0"));
        forms::destroyForms();
    }

    // Each input over the start of its wire, centred on its row; the value box across the
    // end of the output wire. The boxes sit on one row in every group box while the
    // pictures' output rows lie between 32.0 and 33.3, hence the wider allowance for them.
    void controlsLieOnTheirWires_data() { addGateRows(); }
    void controlsLieOnTheirWires()
    {
        QFETCH(QString, prefix);
        QFETCH(const pictures::Picture*, picture);
        TgatesForm window;
        const auto* image = control<QWidget>(window, prefix + "Image");
        const QList<ToggleInput*> inputs = inputsOf(window, prefix);
        for (int i = 0; i < inputs.size(); ++i) {
            const QRectF button = inPicture(inputs[i], image);
            const QPointF start = wireStart(*picture, i == 0 ? "a" : "b");
            QVERIFY(button.contains(start));
            QVERIFY(qAbs(button.center().y() - start.y()) <= 1.0);
        }
        QVERIFY(offWire(*picture, "out", inPicture(outputOf(window, prefix), image)) <= 1.3);
    }

    void nothingClipped()
    {
        TgatesForm window;
        QCOMPARE(clipped(&window), QStringList());
        const QList<GroupBox*> boxes = window.findChildren<GroupBox*>();
        QCOMPARE(boxes.size(), 7);
        for (const GroupBox* box : boxes)
            for (const GroupBox* other : boxes)
                QVERIFY(box == other || !box->geometry().intersects(other->geometry()));
    }
};

QTEST_MAIN(TestGatesUnit)
#include "tst_gatesUnit.moc"
