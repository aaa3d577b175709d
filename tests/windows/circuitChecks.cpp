#include "circuitChecks.h"

#include <cmath>
#include <limits>

#include <QTest>

#include "pictures/drawingRules.h"
#include "pictures/paths.h"
#include "widgets/signalText.h"
#include "widgets/truthTable.h"
#include "userEvents.h"

using widgets::ToggleInput;
using widgets::ValueBox;

namespace circuitChecks {

namespace {

const QColor oneColour(255, 255, 0);
const QColor zeroColour(238, 242, 251);

const pictures::Wire& wireOf(const pictures::Picture& picture, const char* signal)
{
    for (const pictures::Wire& wire : picture.wires)
        if (qstrcmp(wire.signal, signal) == 0)
            return wire;
    qFatal("the picture has no wire %s", signal);
}

} // namespace

QList<QStringList> cellsOf(const QWidget* window, const Circuit& circuit)
{
    const auto* table = control<widgets::TruthTable>(window, circuit.table);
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

QString shown(const ValueBox* box) { return box->text() + " on " + box->palette().color(QPalette::Base).name(); }

QString shown(const ToggleInput* input) { return (input->isChecked() ? "down " : "up ") + input->text(); }

QString display(const QString& cell) { return cell + " on " + (cell == "1" ? oneColour : zeroColour).name(); }

QString inputAt(const QString& cell) { return (cell == "1" ? "down " : "up ") + cell; }

QMap<QString, QString> controlsOf(const QWidget* window)
{
    QMap<QString, QString> seen;
    for (const auto* input : window->findChildren<ToggleInput*>())
        seen[input->objectName()] = shown(input);
    for (const auto* box : window->findChildren<ValueBox*>())
        seen[box->objectName()] = shown(box);
    return seen;
}

QStringList changed(const QMap<QString, QString>& before, const QMap<QString, QString>& after)
{
    QStringList names;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before.value(it.key()) != it.value())
            names << it.key();
    return names;
}

void clickTo(ToggleInput* input, const QString& cell)
{
    if (input->isChecked() != (cell == "1"))
        userEvents::click(input);
}

QRectF inPicture(const QWidget* control, const QWidget* picture)
{
    const QWidget* window = control->window();
    const QPoint offset = control->mapTo(window, QPoint()) - picture->mapTo(window, QPoint());
    return QRectF(offset, control->size());
}

double offWire(const pictures::Picture& picture, const char* signal, QRectF box)
{
    const pictures::Wire& wire = wireOf(picture, signal);
    std::vector<pictures::Route> routes = wire.branches;
    routes.push_back(wire.route);
    double nearest = std::numeric_limits<double>::infinity();
    for (const pictures::Route& route : routes) {
        const QPolygonF line = pictures::centreLine(picture, route);
        for (qsizetype i = 1; i < line.size(); ++i) {
            const QPointF from = line[i - 1], to = line[i];
            const bool horizontal = qAbs(from.y() - to.y()) < 0.01;
            const bool underBox = qMax(from.x(), to.x()) > box.left() && qMin(from.x(), to.x()) < box.right();
            if (horizontal && underBox)
                nearest = qMin(nearest, qAbs(from.y() - box.center().y()));
        }
    }
    return std::round(nearest * 10) / 10; // to 0.1 pixel, as the pictures give their points
}

QPointF wireStart(const pictures::Picture& picture, const char* signal)
{
    return pictures::centreLine(picture, wireOf(picture, signal).route).first();
}

bool openAndWait(WindowFrame& window, Until until)
{
    window.open();
    return until == Until::active ? QTest::qWaitForWindowActive(&window) : QTest::qWaitForWindowExposed(&window);
}

QStringList clipped(const QWidget* window)
{
    QStringList names;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        const bool ownPart = name.isEmpty() || name.startsWith("qt_"); // inside a Qt widget
        if (!ownPart && !control->parentWidget()->rect().contains(control->geometry()))
            names << name;
    }
    return names;
}

QString cell(logic::Signal signal) { return widgets::toQString(logic::text(signal)); }

std::vector<Inputs> countingOrder(int inputs)
{
    std::vector<Inputs> order(std::size_t(1) << inputs);
    for (std::size_t row = 0; row < order.size(); ++row)
        for (int input = 0; input < inputs; ++input)
            order[row].push_back(logic::signalOf(row & (std::size_t(1) << input)));
    return order;
}

void tableIsTheCircuit(const QWidget* window, const Circuit& circuit,
                       const std::function<QStringList(const Inputs&)>& rowOf, std::vector<Inputs> order)
{
    if (order.empty())
        order = countingOrder(int(circuit.inputs.size()));
    const QList<QStringList> cells = cellsOf(window, circuit);
    QCOMPARE(cells.size(), qsizetype(1 + order.size()));
    QCOMPARE(cells[0].size(), rowOf(order.front()).size()); // a title over each column
    for (std::size_t row = 0; row < order.size(); ++row) {
        const QStringList expected = rowOf(order[row]);
        QCOMPARE(cells[qsizetype(row) + 1].join(' '), expected.join(' ')); // whole rows, so that a failure shows the row
    }
}

void addRowNumbers(int count)
{
    QTest::addColumn<int>("row");
    for (int row = 1; row <= count; ++row)
        QTest::addRow("row %d", row) << row;
}

void compareWithRow(const QWidget* window, const Circuit& circuit, const QStringList& cells)
{
    const auto differs = [&](const QString& name, const QString& seen, const QString& expected) {
        return QString("%1 shows %2, not %3 as in the row %4").arg(name, seen, expected, cells.join(' '));
    };
    for (const Circuit::Input& input : circuit.inputs) {
        const QString seen = shown(control<ToggleInput>(window, input.name));
        const QString expected = inputAt(cells[input.column]);
        QVERIFY2(seen == expected, qPrintable(differs(input.name, seen, expected)));
    }
    for (const Circuit::Output& output : circuit.outputs) {
        const QString seen = shown(control<ValueBox>(window, output.name));
        const QString expected = display(cells[output.column]);
        QVERIFY2(seen == expected, qPrintable(differs(output.name, seen, expected)));
    }
}

void reachRowByClicks(QWidget* window, const Circuit& circuit, int row)
{
    const QList<QStringList> table = cellsOf(window, circuit);
    for (const Circuit::Input& input : circuit.inputs)
        clickTo(control<ToggleInput>(window, input.name), table[row][input.column]);
    compareWithRow(window, circuit, table[row]);
    QCOMPARE(cellsOf(window, circuit), table);
}

void twoClicksRestoreEveryControl(QWidget* window, const Circuit& circuit)
{
    const QList<QStringList> table = cellsOf(window, circuit);
    const QMap<QString, QString> before = controlsOf(window);
    for (const Circuit::Input& input : circuit.inputs) {
        auto* button = control<ToggleInput>(window, input.name);
        userEvents::click(button);
        QVERIFY2(controlsOf(window) != before, qPrintable(input.name + ": a click changed nothing"));
        userEvents::click(button);
        const QMap<QString, QString> after = controlsOf(window);
        QVERIFY2(after == before, qPrintable(input.name + ": two clicks changed " + changed(before, after).join(", ")));
    }
    QCOMPARE(cellsOf(window, circuit), table);
}

void keptAcrossCloseAndReopen(const std::function<QWidget*()>& open, const QStringList& clicks)
{
    QWidget* window = open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    for (const QString& name : clicks)
        userEvents::click(control<ToggleInput>(window, name));
    const QMap<QString, QString> before = controlsOf(window);

    QVERIFY(window->close());
    QVERIFY(!window->isVisible());
    QCOMPARE(open(), window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QMap<QString, QString> after = controlsOf(window);
    QVERIFY2(after == before, qPrintable("changed while hidden: " + changed(before, after).join(", ")));
}

void controlsOnTheirWires(const QWidget* window, const Circuit& circuit, double boxOffWire)
{
    const auto* image = control<QWidget>(window, circuit.image);
    for (const Circuit::Input& input : circuit.inputs) {
        const QRectF button = inPicture(control<ToggleInput>(window, input.name), image);
        const QPointF start = wireStart(*circuit.picture, input.wire);
        QVERIFY2(button.contains(start), qPrintable(input.name));
        QVERIFY2(qAbs(button.center().y() - start.y()) <= pictures::rules::inputOffWireRow, qPrintable(input.name));
    }
    for (const Circuit::Output& output : circuit.outputs) {
        const auto* box = control<ValueBox>(window, output.name);
        QVERIFY2(offWire(*circuit.picture, output.wire, inPicture(box, image)) <= boxOffWire, qPrintable(output.name));
        if (!output.label)
            continue;
        const QRect label = control<QWidget>(window, output.label)->geometry();
        QVERIFY2(label.bottom() < box->y() + 2, output.label);
        QVERIFY2(qAbs(label.center().x() - box->geometry().center().x()) <= 3, output.label);
    }
}

} // namespace circuitChecks
