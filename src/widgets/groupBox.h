#pragma once

#include <QGroupBox>

namespace widgets {

// A thin etched frame with its caption set into the top edge at the left, on its parent's
// background, around a client area whose size is stored with the layout; its children
// are placed relative to that area.
class GroupBox : public QGroupBox {
    Q_OBJECT

public:
    GroupBox(const QString& caption, QWidget* parent);

    // Where a client area of this size lies in a box of the given size: the frame is
    // as wide on the left, right and bottom, and the caption band takes the rest above.
    static QPoint clientOrigin(QSize box, QSize client);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace widgets
