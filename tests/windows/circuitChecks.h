#pragma once

#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include "pictures/picture.h"
#include "widgets/toggleInput.h"
#include "widgets/truthTable.h"
#include "widgets/valueBox.h"

// What the tests of the circuit windows read off a window: its truth table's cells (the
// oracle), what its inputs and value boxes show, and where its controls lie on its picture.
namespace circuitChecks {

// The title row, then the value rows.
QList<QStringList> cellsOf(const widgets::TruthTable* table);

// A value box's text and background, "1 on #ffff00".
QString shown(const widgets::ValueBox* box);
// How a value box shows the value written in a truth table cell: "1" on clYellow, "0" on
// the zero colour.
QString display(const QString& cell);

// Every toggle input's down state and caption and every value box's text and colour, by name.
QMap<QString, QString> controlsOf(const QWidget* window);
// The names whose entries differ.
QStringList changed(const QMap<QString, QString>& before, const QMap<QString, QString>& after);

// Brings a toggle input to the down state a truth table cell gives ("1" down) by a click
// on it, if it is not there already.
void clickTo(widgets::ToggleInput* input, const QString& cell);

// A control's rectangle in the picture coordinates of a picture in the same window.
QRectF inPicture(const QWidget* control, const QWidget* picture);
// How far a box's vertical middle lies from the row of the nearest horizontal stretch of
// the signal's wire that runs under the box, to 0.1 pixel; infinite if no such stretch does.
double offWire(const pictures::Picture& picture, const char* signal, QRectF box);
// Where the signal's main wire starts.
QPointF wireStart(const pictures::Picture& picture, const char* signal);

// The controls of a window that reach beyond their parent's rectangle.
QStringList clipped(const QWidget* window);

} // namespace circuitChecks
