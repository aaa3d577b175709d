#pragma once

#include <QByteArray>
#include <QString>

#include "pictures/exportFiles.h"

class QWidget;

namespace widgets {

// A whole window's client area as a file: a PNG with the window's pixels as they show on
// screen, or an SVG or PDF of the same drawing in vectors, its text kept as text.
QByteArray windowFile(QWidget& window, pictures::FileFormat format);

} // namespace widgets
