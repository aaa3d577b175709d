#pragma once

#include <QImage>

#include "pictures/picture.h"

namespace pictures {

// Draws a picture at the given device pixel ratio into a premultiplied RGBA image
// whose logical size is the picture's size.
QImage render(const Picture& picture, qreal ratio);

// The picture as the screen shows it: rendered once per ratio and kept.
const QImage& screenImage(const Picture& picture, qreal ratio);

} // namespace pictures
