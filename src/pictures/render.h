#pragma once

#include <QImage>

class QPainter;

#include "pictures/picture.h"

namespace pictures {

// The physical resolution that exported picture files declare.
inline constexpr int exportDotsPerMetre = 3543;
// The same in whole dots per inch, as the SVG and PDF writers take it: 3543 is 90 dpi in
// whole dots per metre.
inline constexpr int exportDotsPerInch = 90;

// Draws a picture with the painter, in the painter's coordinates: one logical pixel of the
// picture is one unit. Every target draws through this, the screen and every file format.
void paint(QPainter& painter, const Picture& picture);

// Draws a picture at the given device pixel ratio into an 8-bit premultiplied RGBA image
// whose logical size is the picture's size.
QImage render(const Picture& picture, qreal ratio);

// The picture as the screen shows it: rendered once per ratio and kept while that ratio is
// among the last ones asked for.
QImage screenImage(const Picture& picture, qreal ratio);

// The picture for a file: `scale` times its size, 8-bit straight RGBA at 3543 pixels per metre.
// Drawn at 16 bits per channel first, so that faint edge pixels keep their ink's colour.
QImage exportImage(const Picture& picture, int scale);

} // namespace pictures
