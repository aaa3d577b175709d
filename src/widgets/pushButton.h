#pragma once

#include <QPushButton>

namespace widgets {

// An ordinary push button that reports every mouse button: mouseDown() when one goes
// down over it, mouseUp() when it goes up (wherever the pointer is, as the button holds
// the mouse), and after that clicked() for a completed left click over it. The keyboard
// clicks it without mouseDown() or mouseUp(): the space bar and the Enter key, each on
// its release, Enter without modifiers. While it has the focus it is the default button.
class PushButton : public QPushButton {
    Q_OBJECT

public:
    PushButton(const QString& caption, QWidget* parent);

signals:
    void mouseDown();
    void mouseUp();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

} // namespace widgets
