#include "pictures/render.h"

#include <cmath>
#include <map>
#include <utility>

namespace pictures {

QImage render(const Picture& picture, qreal ratio)
{
    QImage image(int(std::ceil(picture.width * ratio)), int(std::ceil(picture.height * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

const QImage& screenImage(const Picture& picture, qreal ratio)
{
    static std::map<std::pair<const Picture*, qreal>, QImage> cache;
    auto [it, inserted] = cache.try_emplace({&picture, ratio});
    if (inserted)
        it->second = render(picture, ratio);
    return it->second;
}

} // namespace pictures
