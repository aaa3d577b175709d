#include "widgets/pictureBox.h"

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
    // The image carries its ratio, so it is drawn at its logical size.
    QPainter(this).drawImage(QPoint(0, 0), pictures::screenImage(picture_, devicePixelRatioF()));
}

} // namespace widgets
