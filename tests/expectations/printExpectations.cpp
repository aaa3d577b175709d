// kvarbit-expectations: prints what the tests expect of each circuit window as JSON, for the
// tests that are not written in C++ (tests/a11y, tests/web): per window of the launcher's list
// its name, its launcher button's caption, its title and each circuit's control names and
// spoken names, its truth table's titles and, for every row of the table in order, what each
// input and box shows.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "app/circuitWindowList.h"
#include "logic/signal.h"
#include "windowExpectations.h"

namespace {

QString cell(logic::Signal s) { return QString::fromLatin1(logic::text(s).data(), qsizetype(logic::text(s).size())); }

// The controls' names, spoken names and labels.
QJsonArray spoken(const std::vector<expectations::Control>& controls)
{
    QJsonArray list;
    for (const expectations::Control& c : controls)
        list.append(QJsonObject{{"name", c.name}, {"spoken", c.spoken}, {"label", c.label}});
    return list;
}

// What the controls show for the values.
QJsonArray shown(const std::vector<expectations::Control>& controls, const expectations::Signals& values)
{
    QJsonArray list;
    for (const expectations::Control& c : controls)
        list.append(cell(values.at(c.signal)));
    return list;
}

QJsonObject circuitObject(const expectations::Circuit& circuit)
{
    QJsonArray titles, rows;
    for (const expectations::Column& column : circuit.columns)
        titles.append(column.title);
    for (const expectations::Inputs& in : expectations::rows(circuit)) {
        const expectations::Signals values = circuit.rule(in);
        rows.append(QJsonObject{{"inputs", shown(circuit.inputs, values)}, {"boxes", shown(circuit.boxes, values)}});
    }
    return {{"scope", circuit.scope},   {"table", circuit.tableSpoken}, {"titles", titles},
            {"image", circuit.imageSpoken}, {"inputs", spoken(circuit.inputs)}, {"boxes", spoken(circuit.boxes)},
            {"rows", rows}};
}

} // namespace

int main()
{
    QJsonArray windows;
    for (const CircuitWindowEntry& entry : circuitWindowList()) {
        const expectations::Window& expected = expectations::window(entry.name);
        QJsonArray circuits;
        for (const expectations::Circuit& circuit : expected.circuits)
            circuits.append(circuitObject(circuit));
        windows.append(QJsonObject{{"name", entry.name},
                                   {"button", QString::fromUtf8(entry.button.caption)},
                                   {"title", expected.title},
                                   {"circuits", circuits}});
    }
    std::fputs(QJsonDocument(windows).toJson().constData(), stdout);
    return 0;
}
