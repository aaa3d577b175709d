#pragma once

#include <QWidget>

namespace widgets {

// The bevelled panel that holds a circuit's picture, inputs, value boxes and labels:
// a sunken edge 2 pixels wide, then on the border of the client area a lowered bevel
// and a raised bevel, 2 pixels each, on clBtnFace. Its client area starts 2 pixels in.
class DiagramPanel : public QWidget {
    Q_OBJECT

public:
    explicit DiagramPanel(QWidget* parent);

    static constexpr int edge = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace widgets
