/*
 * Saves a window either by grabbing its pixels for PNG or by having it paint itself through a
 * vector painter.
 */
#include "widgets/windowFiles.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "pictures/render.h"

namespace widgets {

QByteArray windowFile(QWidget& window, pictures::FileFormat format)
{
    if (format == pictures::FileFormat::png) {
        QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB888);
        // On a scaled screen the grab carries that scale; at 1, image size and pixel count agree.
        image.setDevicePixelRatio(1);
        image.setDotsPerMeterX(pictures::exportDotsPerMetre);
        image.setDotsPerMeterY(pictures::exportDotsPerMetre);
        return pictures::pngFile(image);
    }
    return pictures::vectorFile(format, window.size(), window.windowTitle(),
                                [&window](QPainter& painter) { window.render(&painter); });
}

} // namespace widgets
