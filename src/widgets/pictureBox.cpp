#include "widgets/pictureBox.h"

#include <QPaintEngine>
#include <QPainter>

#include "pictures/render.h"

namespace widgets {

PictureBox::PictureBox(const pictures::Picture& picture, QWidget* parent)
    : QWidget(parent), picture_(picture)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(picture.width, picture.height);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A window drawn into a vector file (SVG, PDF) gets the picture's own paths, which stay
    // sharp on paper; pixels get the image kept for the screen.
    if (painter.paintEngine()->type() != QPaintEngine::Raster) {
        pictures::paint(painter, picture_);
        return;
    }
    // The image carries its ratio, so it is drawn at its logical size.
    painter.drawImage(QPoint(0, 0), pictures::screenImage(picture_, devicePixelRatioF()));
}

} // namespace widgets
