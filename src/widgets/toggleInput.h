#pragma once

#include <QToolButton>

#include "logic/signal.h"

namespace widgets {

// A two-state button at an input of a circuit. Its down state is isChecked(). A left click
// released over it flips the state; if it went down, the other toggle inputs of the same
// parent and group number (1 or more) go up; only then is clicked() emitted, so the
// window's handler always sees the new state. A release off the button, the right and
// middle buttons and the keyboard change nothing; it never takes the focus. Assistive
// technologies operate it by its accessible Toggle action or by setting its accessible
// value, and either is the same click. It is up, with the caption "0", at creation; the
// window sets the caption afterwards.
class ToggleInput : public QToolButton {
    Q_OBJECT

public:
    ToggleInput(int group, QWidget* parent);

    int group() const { return group_; }
    // The input's signal: one while it is down.
    logic::Signal signal() const { return logic::signalOf(isChecked()); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void releaseGroup(bool down);

    int group_;
};

} // namespace widgets
