#include "widgets/pictureBox.h"

#include <QPaintEngine>
#include <QPainter>

#include "pictures/render.h"
#include "widgets/zoom.h"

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
    const qreal zoom = zoomOf(this);
    if (painter.paintEngine()->type() != QPaintEngine::Raster) {
        painter.scale(zoom, zoom);
        pictures::paint(painter, picture_);
        return;
    }
    // Drawn from the description at the screen's ratio times the window's zoom, one image
    // pixel to one device pixel.
    const qreal ratio = devicePixelRatioF();
    const QImage image = pictures::screenImage(picture_, ratio * zoom);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size()) / ratio), image);
}

} // namespace widgets
