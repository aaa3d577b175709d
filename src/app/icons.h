#pragma once

#include <QImage>
#include <QPixmap>

// The program's icon: a 48 x 48 AND gate symbol on a transparent background.
// Drawn on first use and kept, so every window and the About picture share one image.
const QImage& programIcon();

// The 16 x 16 help glyph of the launcher's help button: a blue disc with a white question mark.
QPixmap helpGlyph();
