#include "circuitChecks.h"

#include <cmath>
#include <limits>

#include "pictures/paths.h"
#include "userEvents.h"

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

QList<QStringList> cellsOf(const widgets::TruthTable* table)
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

QString shown(const widgets::ValueBox* box)
{
    return box->text() + " on " + box->palette().color(QPalette::Base).name();
}

QString display(const QString& cell) { return cell + " on " + (cell == "1" ? oneColour : zeroColour).name(); }

QMap<QString, QString> controlsOf(const QWidget* window)
{
    QMap<QString, QString> seen;
    for (const auto* input : window->findChildren<widgets::ToggleInput*>())
        seen[input->objectName()] = QString("%1 %2").arg(input->isChecked() ? "down" : "up", input->text());
    for (const auto* box : window->findChildren<widgets::ValueBox*>())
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

void clickTo(widgets::ToggleInput* input, const QString& cell)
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

} // namespace circuitChecks
