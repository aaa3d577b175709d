#include "circuitChecks.h"

#include <cmath>
#include <limits>

#include <QTest>

#include "pictures/drawingRules.h"
#include "pictures/paths.h"
#include "pictureCircuit.h"
#include "widgets/label.h"
#include "widgets/pictureBox.h"
#include "widgets/pushButton.h"
#include "widgets/signalText.h"
#include "widgets/truthTable.h"
#include "widgets/zoom.h"
#include "userEvents.h"

using widgets::ToggleInput;
using widgets::ValueBox;

namespace circuitChecks {

namespace {

// In name() form these are #ffff00 and #eef2fb, which display() puts after " on ".
const QColor oneColour(255, 255, 0);
const QColor zeroColour(238, 242, 251);

// The reference points into the picture's own list, so the picture must outlive it. The first wire
// with that name wins.
const pictures::Wire& wireOf(const pictures::Picture& picture, const char* signal)
{
    for (const pictures::Wire& wire : picture.wires)
        if (qstrcmp(wire.signal, signal) == 0)
            return wire;
    qFatal("the picture has no wire %s", signal);
}

QString cell(logic::Signal signal) { return widgets::toQString(logic::text(signal)); }

// The label with that caption among the children of a parent.
const QWidget* labelCaptioned(const QWidget* parent, const QString& caption)
{
    // Direct children only, so a label with the same caption in another group box is not taken for
    // this one.
    for (const auto* label : parent->findChildren<widgets::Label*>(Qt::FindDirectChildrenOnly))
        if (label->text() == caption)
            return label;
    return nullptr;
}

// A picture read as a circuit with the controls beside it: the input over each of its free
// wire starts, in the circuit's order of inputs, and the net each value box lies across.
struct DrivenPicture {
    QString name;
    pictureCircuit::Circuit circuit;
    std::vector<QAbstractButton*> inputs;
    std::vector<std::pair<const ValueBox*, int>> boxes;
};

// Among the controls beside the picture (its parent's): an input over each free start and
// none over no start, and for each value box the net it lies across.
void readBeside(const widgets::PictureBox* image, DrivenPicture& driven)
{
    const pictureCircuit::Circuit& circuit = driven.circuit;
    QVERIFY2(circuit.faults.isEmpty(), qPrintable(driven.name + ": " + circuit.faults.join("; ")));
    const QWidget* beside = image->parentWidget();
    QList<QAbstractButton*> buttons;
    for (auto* input : beside->findChildren<ToggleInput*>(Qt::FindDirectChildrenOnly))
        buttons << input;
    for (auto* button : beside->findChildren<widgets::PushButton*>(Qt::FindDirectChildrenOnly))
        buttons << button;
    for (const QPointF start : circuit.inputStarts) {
        QAbstractButton* over = nullptr;
        for (QAbstractButton* button : buttons)
            if (inPicture(button, image).contains(start)) {
                if (over)
                    QFAIL(qPrintable(driven.name + ": " + over->objectName() + " and " + button->objectName()
                                     + " over one wire's start"));
                over = button;
            }
        QVERIFY2(over, qPrintable(QString("%1: no input over the wire that starts at (%2, %3)")
                                      .arg(driven.name).arg(start.x()).arg(start.y())));
        QVERIFY2(std::ranges::count(driven.inputs, over) == 0,
                 qPrintable(driven.name + ": " + over->objectName() + " over two wires' starts"));
        driven.inputs.push_back(over);
    }
    for (const QAbstractButton* button : buttons)
        QVERIFY2(std::ranges::count(driven.inputs, button) == 1,
                 qPrintable(driven.name + ": " + button->objectName() + " over no wire's start"));
    for (const ValueBox* box : beside->findChildren<ValueBox*>(Qt::FindDirectChildrenOnly)) {
        const std::optional<int> net = pictureCircuit::netAcross(circuit, inPicture(box, image));
        QVERIFY2(net, qPrintable(driven.name + ": " + box->objectName() + " across no wire"));
        driven.boxes.emplace_back(box, *net);
    }
}

void compareBoxes(const DrivenPicture& driven, const std::optional<pictureCircuit::Signals>& nets, const QString& when)
{
    QVERIFY2(nets, qPrintable(driven.name + ": the circuit never settles " + when));
    for (const auto& [box, net] : driven.boxes) {
        const QString seen = shown(box), expected = display((*nets)[std::size_t(net)]);
        QVERIFY2(seen == expected, qPrintable(QString("%1 shows %2 where the picture's circuit gives %3 %4")
                                                  .arg(box->objectName(), seen, expected, when)));
    }
}

// Every push button clicked after every one, the circuit's nets carried from click to click:
// each click holds its input at 1 and lets it go back to 0.
void clickEachAfterEach(const DrivenPicture& driven, pictureCircuit::Signals in,
                        const std::vector<std::size_t>& pushes, const QString& when)
{
    std::optional nets(pictureCircuit::Signals(driven.circuit.nets.size()));
    for (const std::size_t first : pushes)
        for (const std::size_t second : pushes)
            for (const bool afterFirst : {false, true}) {
                const std::size_t clicked = afterFirst ? second : first;
                userEvents::click(driven.inputs[clicked]);
                for (const logic::Signal held : {logic::Signal::one, logic::Signal::zero})
                    if (nets) {
                        in[clicked] = held;
                        nets = pictureCircuit::settle(driven.circuit, in, *nets);
                    }
                const QString following = afterFirst ? " following " + driven.inputs[first]->objectName() : "";
                compareBoxes(driven, nets, when + "after a click on " + driven.inputs[clicked]->objectName() + following);
                if (QTest::currentTestFailed())
                    return;
            }
}

void driveEveryCombination(const DrivenPicture& driven)
{
    std::vector<std::size_t> toggles, pushes;
    for (std::size_t i = 0; i < driven.inputs.size(); ++i)
        (qobject_cast<ToggleInput*>(driven.inputs[i]) ? toggles : pushes).push_back(i);
    for (std::size_t combination = 0; combination < (std::size_t(1) << toggles.size()); ++combination) {
        pictureCircuit::Signals in(driven.inputs.size(), logic::Signal::zero);
        QStringList set;
        for (std::size_t k = 0; k < toggles.size(); ++k) {
            QAbstractButton* input = driven.inputs[toggles[k]];
            in[toggles[k]] = logic::signalOf(combination & (std::size_t(1) << k));
            if (input->isChecked() != (in[toggles[k]] == logic::Signal::one))
                userEvents::click(input);
            set << input->objectName() + ' ' + cell(in[toggles[k]]);
        }
        for (const std::size_t t : toggles)
            QVERIFY2(driven.inputs[t]->isChecked() == (in[t] == logic::Signal::one),
                     qPrintable(driven.inputs[t]->objectName() + " did not stay as clicked with " + set.join(", ")));
        const QString when = set.isEmpty() ? QString() : "with " + set.join(", ") + ' ';
        const pictureCircuit::Signals zeros(driven.circuit.nets.size());
        if (pushes.empty())
            compareBoxes(driven, pictureCircuit::settle(driven.circuit, in, zeros), when.trimmed());
        else
            clickEachAfterEach(driven, in, pushes, when);
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace

QList<QStringList> cellsOf(const QWidget* window, const Circuit& circuit)
{
    const auto* table = control<widgets::TruthTable>(window, circuit.table);
    // Starts with one empty row for the titles, so cells[0] exists before the first append; table
    // row 0 then lands in cells[1].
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

// Must stay in step with display(): compareWithInputs() compares the two as text.
QString shown(const ValueBox* box) { return box->text() + " on " + box->palette().color(QPalette::Base).name(); }

QString shown(const ToggleInput* input) { return (input->isChecked() ? "down " : "up ") + input->text(); }

QString display(logic::Signal signal)
{
    return cell(signal) + " on " + (signal == logic::Signal::one ? oneColour : zeroColour).name();
}

QString inputAt(logic::Signal signal) { return (signal == logic::Signal::one ? "down " : "up ") + cell(signal); }

QMap<QString, QString> controlsOf(const QWidget* window)
{
    QMap<QString, QString> seen;
    // The search goes through all descendants, group boxes included. The object name is the key,
    // so of two controls with one name the later replaces the earlier.
    for (const auto* input : window->findChildren<ToggleInput*>())
        seen[input->objectName()] = shown(input);
    for (const auto* box : window->findChildren<ValueBox*>())
        seen[box->objectName()] = shown(box);
    return seen;
}

QStringList changed(const QMap<QString, QString>& before, const QMap<QString, QString>& after)
{
    QStringList names;
    // Walks the names in after; one missing from before counts as an empty string there, and so as
    // changed.
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before.value(it.key()) != it.value())
            names << it.key();
    return names;
}

QRectF inPicture(const QWidget* control, const QWidget* picture)
{
    const QWidget* window = control->window();
    // Both corners are taken in window coordinates, so the parents in between cancel out: a
    // control at (120, 50) and a picture at (20, 10) give (100, 40).
    const QPoint offset = control->mapTo(window, QPoint()) - picture->mapTo(window, QPoint());
    return QRectF(offset, control->size());
}

double offWire(const pictures::Picture& picture, const char* signal, QRectF box)
{
    const pictures::Wire& wire = wireOf(picture, signal);
    // A copy, so that the main route can join the branches and all are measured alike.
    std::vector<pictures::Route> routes = wire.branches;
    routes.push_back(wire.route);
    double nearest = std::numeric_limits<double>::infinity();
    for (const pictures::Route& route : routes) {
        const QPolygonF line = pictures::centreLine(picture, route);
        for (qsizetype i = 1; i < line.size(); ++i) {
            const QPointF from = line[i - 1], to = line[i];
            const bool horizontal = qAbs(from.y() - to.y()) < 0.01;
            // Strict on both sides, so a stretch that only touches the box's edge is left out: for
            // a box from x 100 to 140, a stretch from 60 to 110 counts, one from 140 to 180 does
            // not.
            const bool underBox = qMax(from.x(), to.x()) > box.left() && qMin(from.x(), to.x()) < box.right();
            if (horizontal && underBox)
                nearest = qMin(nearest, qAbs(from.y() - box.center().y()));
        }
    }
    // 1.26 becomes 1.3. Infinity passes through unchanged and so exceeds any finite allowance.
    return std::round(nearest * 10) / 10; // to 0.1 pixel, as the pictures give their points
}

QPointF wireStart(const pictures::Picture& picture, const char* signal)
{
    return pictures::centreLine(picture, wireOf(picture, signal).route).first();
}

namespace {
// The trigger's boxes in the order the window writes them, each with whether it shows Q̄.
const std::pair<const char*, bool> triggerBoxes[] = {{"triggerEdit1", true}, {"triggerEdit4", true},
                                                     {"triggerEdit3", false}, {"triggerEdit2", false},
                                                     {"triggerEditQ_", true}, {"triggerEditQ", false}};
} // namespace

QStringList triggerBoxesOf(const QWidget* window)
{
    QStringList boxes;
    for (const auto& [name, Qbar] : triggerBoxes)
        boxes << QString(name) + " " + shown(control<ValueBox>(window, name));
    return boxes;
}

QStringList triggerBoxesShowing(const logic::TriggerState& state)
{
    QStringList boxes;
    for (const auto& [name, Qbar] : triggerBoxes)
        boxes << QString(name) + " " + display(Qbar ? state.Qbar : state.Q);
    return boxes;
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
        // geometry() is in the parent's coordinates, as is rect(), so the two compare directly.
        // Touching the parent's edge is still inside.
        if (!ownPart && !control->parentWidget()->rect().contains(control->geometry()))
            names << name;
    }
    return names;
}

void tableIsTheCircuit(const QWidget* window, const Circuit& circuit)
{
    QList<QStringList> expected{{}};
    for (const expectations::Column& column : circuit.columns)
        expected[0] << column.title;
    for (const Inputs& in : expectations::rows(circuit)) {
        const expectations::Signals values = circuit.rule(in);
        expected << QStringList{};
        for (const expectations::Column& column : circuit.columns)
            expected.last() << cell(values.at(column.signal));
    }
    const QList<QStringList> cells = cellsOf(window, circuit);
    // Comes before the loop, which indexes expected by the rows of cells.
    QCOMPARE(cells.size(), expected.size());
    for (qsizetype row = 0; row < cells.size(); ++row)
        QCOMPARE(cells[row].join(" | "), expected[row].join(" | ")); // whole rows, so that a failure shows the row
}

void compareWithInputs(const QWidget* window, const Circuit& circuit, const Inputs& in)
{
    const expectations::Signals values = circuit.rule(in);
    QStringList row;
    for (const logic::Signal s : in)
        row << cell(s);
    // Gives, for instance, "sumEdit shows 0 on #eef2fb, not 1 on #ffff00 for the inputs 1 0".
    const auto differs = [&](const QString& name, const QString& seen, const QString& expected) {
        return QString("%1 shows %2, not %3 for the inputs %4").arg(name, seen, expected, row.join(' '));
    };
    for (const expectations::Control& input : circuit.inputs) {
        const QString seen = shown(control<ToggleInput>(window, input.name));
        const QString expected = inputAt(values.at(input.signal));
        QVERIFY2(seen == expected, qPrintable(differs(input.name, seen, expected)));
    }
    for (const expectations::Control& box : circuit.boxes) {
        const QString seen = shown(control<ValueBox>(window, box.name));
        const QString expected = display(values.at(box.signal));
        QVERIFY2(seen == expected, qPrintable(differs(box.name, seen, expected)));
    }
}

void reachByClicks(QWidget* window, const Circuit& circuit, const Inputs& in)
{
    const QList<QStringList> table = cellsOf(window, circuit);
    // in[i] belongs to circuit.inputs[i], so the combination must be in the order of the circuit's
    // inputs and no longer than them.
    for (std::size_t i = 0; i < in.size(); ++i) {
        auto* input = control<ToggleInput>(window, circuit.inputs[i].name);
        // A click toggles, so an input already in its wanted state is left alone: from 1 0 0 to 0
        // 1 0 takes two clicks.
        if (input->isChecked() != (in[i] == logic::Signal::one))
            userEvents::click(input);
    }
    compareWithInputs(window, circuit, in);
    QCOMPARE(cellsOf(window, circuit), table);
}

void twoClicksRestoreEveryControl(QWidget* window, const Circuit& circuit)
{
    const QList<QStringList> table = cellsOf(window, circuit);
    const QMap<QString, QString> before = controlsOf(window);
    for (const expectations::Control& input : circuit.inputs) {
        auto* button = control<ToggleInput>(window, input.name);
        userEvents::click(button);
        // Without this, an input that ignored clicks would pass the comparison after the second
        // one.
        QVERIFY2(controlsOf(window) != before, qPrintable(input.name + ": a click changed nothing"));
        userEvents::click(button);
        const QMap<QString, QString> after = controlsOf(window);
        // Each input has to bring back the starting state, which lets one before serve for the
        // whole loop.
        QVERIFY2(after == before, qPrintable(input.name + ": two clicks changed " + changed(before, after).join(", ")));
    }
    QCOMPARE(cellsOf(window, circuit), table);
}

void keptAcrossCloseAndReopen(const std::function<QWidget*()>& open, const QStringList& clicks)
{
    QWidget* window = open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // A name listed twice would be clicked back up.
    for (const QString& name : clicks)
        userEvents::click(control<ToggleInput>(window, name));
    const QMap<QString, QString> before = controlsOf(window);

    QVERIFY(window->close());
    QVERIFY(!window->isVisible());
    // This call is the reopening itself. The window has to survive close(), as the same pointer is
    // used on both sides of it.
    QCOMPARE(open(), window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QMap<QString, QString> after = controlsOf(window);
    QVERIFY2(after == before, qPrintable("changed while hidden: " + changed(before, after).join(", ")));
}

void controlsOnTheirWires(const QWidget* window, const Circuit& circuit)
{
    // The wires are given in picture coordinates, so every control is moved into those of this
    // image first. The circuit must have a picture, which is dereferenced below.
    const auto* image = control<QWidget>(window, circuit.image);
    for (const expectations::Control& input : circuit.inputs) {
        const QRectF button = inPicture(control<ToggleInput>(window, input.name), image);
        const QPointF start = wireStart(*circuit.picture, input.signal.c_str());
        QVERIFY2(button.contains(start), qPrintable(input.name));
        QVERIFY2(qAbs(button.center().y() - start.y()) <= pictures::rules::inputOffWireRow, qPrintable(input.name));
    }
    for (const expectations::Control& output : circuit.boxes) {
        const auto* box = control<ValueBox>(window, output.name);
        // A box with no horizontal stretch of its wire under it fails here too, its distance being
        // infinite.
        QVERIFY2(offWire(*circuit.picture, output.signal.c_str(), inPicture(box, image)) <= circuit.boxOffWire,
                 qPrintable(output.name));
        if (output.label.isEmpty())
            continue;
        // Looked up beside the box, so both geometries below are in the same parent's coordinates.
        const QWidget* label = labelCaptioned(box->parentWidget(), output.label);
        QVERIFY2(label, qPrintable(output.name + ": no label " + output.label));
        // bottom() is the label's last pixel row, y + height - 1, so the label may reach two rows
        // into the box: with the box at y 40, a bottom of 41 passes and 42 fails.
        QVERIFY2(label->geometry().bottom() < box->y() + 2, qPrintable(output.label));
        QVERIFY2(qAbs(label->geometry().center().x() - box->geometry().center().x()) <= 3, qPrintable(output.label));
    }
}

void picturesWorkAsCircuits(QWidget* window)
{
    // The controls' places over the pictures are those at zoom 1.
    QCOMPARE(widgets::zoomOf(window), 1.0);
    for (const auto* image : window->findChildren<widgets::PictureBox*>()) {
        DrivenPicture driven{image->objectName(), pictureCircuit::circuitOf(image->picture()), {}, {}};
        readBeside(image, driven);
        if (QTest::currentTestFailed())
            return;
        driveEveryCombination(driven);
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace circuitChecks
