#pragma once

#include <QWidget>

#include "pictures/picture.h"

namespace widgets {

// Shows one circuit picture at its logical size times its window's zoom, drawn crisp from its
// description at the screen's device pixel ratio, blended over whatever lies behind it. It
// takes the picture's size and lets the mouse through.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    PictureBox(const pictures::Picture& picture, QWidget* parent);

    // The description it draws.
    const pictures::Picture& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const pictures::Picture& picture_;
};

} // namespace widgets
