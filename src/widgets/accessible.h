#pragma once

#include <QAccessible>

class QWidget;

// How the program's own control kinds appear to assistive technologies (screen readers
// through AT-SPI), where Qt's defaults do not fit them:
// - a toggle input is a check box whose value is its signal, and every way of
//   operating it (its Toggle or Press action, setting its value) is a real click;
// - a window is a frame (a dialog where it says so), not a filler; any control may be given
//   its role where Qt's default for its class is wrong;
// - a picture is a graphic; a diagram panel is a panel that leaves out the labels marked
//   silent (those that say no more than the name of the control beside them);
// - a truth table is a table of its value rows, its title row the column headers
//   (accessibleTruthTable.h).
namespace widgets {

// Installs the interfaces; once per process, any later call does nothing.
void installAccessibleInterfaces();

// The role assistive technologies take the control for, in place of Qt's default for its
// class. A control given a role before Qt first makes its interface takes any later role too.
void setAccessibleRole(QWidget* control, QAccessible::Role role);

// Leaves a control out of the tree that assistive technologies see.
void setSilent(QWidget* control);

} // namespace widgets
