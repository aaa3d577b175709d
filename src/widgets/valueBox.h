#pragma once

#include <QLineEdit>

#include "logic/signal.h"

namespace widgets {

// A read-only one-line box that shows one signal: "1" on the one colour or "0" on the zero
// colour, centred. Framed at the outputs of a circuit, frameless on its wires. It keeps its
// given size, is not a Tab stop and does not select its text on focus; typing changes nothing.
// Its context menu offers what a read-only box can do, in Russian like all the program's text.
class ValueBox : public QLineEdit {
    Q_OBJECT

public:
    ValueBox(bool framed, logic::Signal signal, QWidget* parent);

    using QLineEdit::show;
    // Sets the text first, then the background colour. Only a text that changes is set, so
    // screen readers hear of the boxes that change and of no other.
    void show(logic::Signal signal);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

} // namespace widgets
