#pragma once

#include "pictures/exportFiles.h"

class QIODevice;

namespace pictures {

// Writes a drawing as an SVG file, or is null in a build without Qt Svg: the Windows and web
// builds, whose Qt is built here from Debian's sources, and Debian serves none of Qt Svg's.
using VectorWriter = void (*)(QIODevice& out, QSize size, const QString& title, const Drawing& drawing);
VectorWriter svgWriter();

} // namespace pictures
