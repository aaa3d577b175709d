/*
 * Predicts what each window of the program should show and reports where the real one disagrees.
 * The walk first lets the program act, then tells the model through calls such as `opened`,
 * `clicked` or `held`, and after each event asks `differences` for the result. The base class
 * checks existence, visibility, position and truth tables, then hands over to `compareControls`,
 * where the toggle and trigger models check their own controls. `programModel` builds the whole
 * set, launcher first, and needs the launcher's form to exist already.
 */
#include "windowModels.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTableWidget>

#include "app/aboutUnit.h"
#include "app/circuitWindowList.h"
#include "app/mainUnit.h"
#include "logic/circuits.h"
#include "widgets/pushButton.h"
#include "widgets/toggleInput.h"
#include "widgets/truthTable.h"
#include "widgets/valueBox.h"
#include "windowExpectations.h"

using logic::Signal;

namespace walk {

namespace {

// Text and colour in one string, such as "1 on #rrggbb", so that one comparison covers both.
// `compareBox` builds the shown side in the same format; change the two together.
QString display(Signal s)
{
    const logic::Rgb rgb = logic::colour(s);
    return QString::fromLatin1(logic::text(s).data(), 1) + QLatin1String(" on ") + QColor(rgb.r, rgb.g, rgb.b).name();
}

// Flattens the table, titles first and then row by row. Every title and cell must have an item, as
// none is checked for null.
QStringList cellsOf(const QTableWidget* table)
{
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells << table->horizontalHeaderItem(column)->text();
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
    return cells;
}

// Where a circuit or About window goes each time it is shown from hidden: centred on the
// desktop by its client size.
QPoint centred(const QWidget* window)
{
    // Halves are rounded down by the integer division: a window 201 high on a desktop 600 high
    // goes 199 below its top.
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    return desktop.topLeft()
           + QPoint((desktop.width() - window->width()) / 2, (desktop.height() - window->height()) / 2);
}

// Captures the global pointer by reference, so each call sees its present value: null until the
// form is created, the form afterwards.
template <class Form>
std::function<QWidget*()> global(Form*& form)
{
    return [&form]() -> QWidget* { return form; };
}

} // namespace

// The members are read here, not the parameters, which have been moved from by then. An empty
// button name marks the launcher, which starts out created and visible.
WindowModel::WindowModel(QString name, QString button, std::function<QWidget*()> window)
    : name_(std::move(name)), button_(std::move(button)), window_(std::move(window)), created_(button_.isEmpty()),
      visible_(button_.isEmpty())
{
    // `this->` is needed because the parameter `window` hides the method.
    if (created_)
        position_ = this->window()->pos();
}

// Must be called after the program has handled the click, since it reads the real window's tables
// and size.
void WindowModel::opened()
{
    // The tables are recorded once, at the first opening; later openings are still held to that
    // first record.
    if (!created_) {
        created_ = true;
        for (const QTableWidget* table : window()->findChildren<widgets::TruthTable*>())
            tables_.insert(table->objectName(), cellsOf(table));
    }
    // Tested before `visible_` is set below: a window already shown, even minimised, keeps its
    // place when its button is clicked again.
    if (!visible_)
        position_ = centred(window());
    visible_ = true;
    minimised_ = false;
}

void WindowModel::closed() { visible_ = false; }
void WindowModel::minimise() { minimised_ = true; }
void WindowModel::restore() { minimised_ = false; }
void WindowModel::moved(QPoint to) { position_ = to; }

// Remembers each pointer after the first search, a null one too, so the window must keep its
// controls for as long as the model lives.
QWidget* WindowModel::control(const QString& name)
{
    auto found = controls_.find(name);
    if (found == controls_.end())
        found = controls_.insert(name, window()->findChild<QWidget*>(name));
    return *found;
}

QStringList WindowModel::differences()
{
    QStringList out;
    const QWidget* w = window();
    if (!created_) {
        if (w)
            out << name_ + QLatin1String(" exists before its button was clicked");
        return out;
    }
    if (!w)
        return {name_ + QLatin1String(" does not exist")};
    if (w->isVisible() != visible_)
        out << name_ + (visible_ ? QLatin1String(" is hidden") : QLatin1String(" is shown"));
    // Minimised state and position count only while the window is shown; `opened` sets both afresh
    // for a hidden one.
    if (visible_ && w->isMinimized() != minimised_)
        out << name_ + (minimised_ ? QLatin1String(" is not minimised") : QLatin1String(" is minimised"));
    if (visible_ && w->pos() != position_)
        out << QStringLiteral("%1 at (%2, %3), expected (%4, %5)")
                   .arg(name_).arg(w->x()).arg(w->y()).arg(position_.x()).arg(position_.y());
    // Tables and controls are compared in a hidden window too, so closing it must not change what
    // they hold.
    for (auto table = tables_.cbegin(); table != tables_.cend(); ++table)
        if (cellsOf(static_cast<QTableWidget*>(control(table.key()))) != table.value())
            out << name_ + QLatin1Char('/') + table.key() + QLatin1String(" changed");
    compareControls(out);
    return out;
}

void WindowModel::compareBox(QStringList& out, const QString& name, Signal expected)
{
    const auto* box = static_cast<widgets::ValueBox*>(control(name));
    const QString shown = box->text() + QLatin1String(" on ") + box->palette().color(QPalette::Base).name();
    if (shown != display(expected))
        out << QStringLiteral("%1/%2 shows %3, expected %4").arg(this->name(), name, shown, display(expected));
}

ToggleCircuitModel::ToggleCircuitModel(QString name, QString button, std::function<QWidget*()> window,
                                       QStringList inputs, std::vector<Box> boxes)
    : WindowModel(std::move(name), std::move(button), std::move(window)), inputs_(std::move(inputs)),
      boxes_(std::move(boxes))
{
}

void ToggleCircuitModel::clicked(const QString& control)
{
    if (!inputs_.contains(control))
        return;
    // `remove` returns false when the name was absent, so the first click puts the input down and
    // the second brings it up again.
    if (!down_.remove(control))
        down_.insert(control);
}

void ToggleCircuitModel::compareControls(QStringList& out)
{
    for (const QString& name : inputs_) {
        const auto* input = static_cast<widgets::ToggleInput*>(control(name));
        const bool down = down_.contains(name);
        if (input->isChecked() != down || input->text() != QLatin1String(down ? "1" : "0"))
            out << QStringLiteral("%1/%2 is %3 reading \"%4\", expected %5 reading \"%6\"")
                       .arg(this->name(), name, input->isChecked() ? "down" : "up", input->text(),
                            down ? "down" : "up", down ? "1" : "0");
    }
    // Rules read their inputs through this function, so they get the model's signals and not what
    // the real inputs show.
    const Inputs in = [this](const QString& input) { return logic::signalOf(down_.contains(input)); };
    for (const Box& box : boxes_)
        compareBox(out, box.name, box.rule(in));
}

TriggerModel::TriggerModel(QString name, QString button, std::function<QWidget*()> window)
    : WindowModel(std::move(name), std::move(button), std::move(window))
{
}

void TriggerModel::clicked(const QString& control)
{
    // A click on any other control leaves the state as it was; before the first click the model
    // expects Reset.
    if (control == QLatin1String("triggerButton1"))
        set_ = true;
    else if (control == QLatin1String("triggerButton2"))
        set_ = false;
}

void TriggerModel::held(const QString& control, bool down)
{
    if (down)
        held_.insert(control);
    else
        held_.remove(control);
}

void TriggerModel::compareControls(QStringList& out)
{
    // One state feeds all six boxes: Q and Qbar are each expected in two of them, the two inner
    // gate inputs in one each.
    const logic::TriggerState& state = set_ ? logic::setState : logic::resetState;
    compareBox(out, "triggerEdit1", state.Qbar);
    compareBox(out, "triggerEdit4", state.lowerGateUpperInput);
    compareBox(out, "triggerEditQ_", state.Qbar);
    compareBox(out, "triggerEdit3", state.Q);
    compareBox(out, "triggerEdit2", state.upperGateLowerInput);
    compareBox(out, "triggerEditQ", state.Q);
    for (const char* name : {"triggerButton1", "triggerButton2"}) {
        const QString caption = static_cast<widgets::PushButton*>(control(name))->text();
        const QString expected = QLatin1String(held_.contains(name) ? "1" : "0");
        if (caption != expected)
            out << QStringLiteral("triggerForm/%1 reads \"%2\", expected \"%3\"").arg(name, caption, expected);
    }
}

namespace {

// A window of toggle inputs: each box shows its circuit's rule for its circuit's inputs, as
// the tests expect of the window.
std::unique_ptr<WindowModel> toggleModel(QString name, QString button, std::function<QWidget*()> window,
                                         const expectations::Window& expected)
{
    QStringList inputs;
    std::vector<ToggleCircuitModel::Box> boxes;
    for (const expectations::Circuit& circuit : expected.circuits) {
        QStringList own;
        for (const expectations::Control& input : circuit.inputs)
            own << input.name;
        inputs << own;
        // The rule takes its values by position, in the order of `circuit.inputs`. `own` is copied
        // into the function, but `circuit` is held by reference, so the expectations must outlive
        // the model.
        for (const expectations::Control& box : circuit.boxes)
            boxes.push_back({box.name, [&circuit, own, signal = box.signal](const ToggleCircuitModel::Inputs& in) {
                                 expectations::Inputs values;
                                 for (const QString& input : own)
                                     values.push_back(in(input));
                                 return circuit.rule(values).at(signal);
                             }});
    }
    return std::make_unique<ToggleCircuitModel>(name, button, window, inputs, boxes);
}

} // namespace

std::vector<std::unique_ptr<WindowModel>> programModel()
{
    std::vector<std::unique_ptr<WindowModel>> model;
    // Stays first: the walk restores the front model when no window can be reached.
    model.push_back(std::make_unique<WindowModel>("mainForm", QString(), global(mainForm)));
    // Every circuit window on the launcher: of toggle inputs as the tests expect them, or the
    // trigger with its push buttons.
    for (const CircuitWindowEntry& entry : circuitWindowList()) {
        // "trigger" becomes "triggerForm", the name by which the walk picks out that window for
        // its keys.
        const QString name = QLatin1String(entry.name) + QLatin1String("Form");
        const QString button = QLatin1String(entry.button.name);
        // Refers to the list's own entry, which must therefore outlive the model, and asks for the
        // form anew at each call.
        std::function<QWidget*()> window = [&entry]() -> QWidget* { return entry.global(); };
        model.push_back(qstrcmp(entry.name, "trigger") == 0
                            ? std::make_unique<TriggerModel>(name, button, window)
                            : toggleModel(name, button, window, expectations::window(entry.name)));
    }
    model.push_back(std::make_unique<WindowModel>("aboutForm", "aboutBitBtn", global(aboutForm)));
    return model;
}

} // namespace walk
