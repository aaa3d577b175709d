#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "pictures/picture.h"

class QImage;
class QPainter;

// Files of pictures and windows for print and slides: PNG pixels, or SVG and PDF vectors
// drawn with the same painter calls as the screen. Each file is made whole in memory, so
// that writing it out can only fail in the file system.
namespace pictures {

enum class FileFormat : std::uint8_t { png, svg, pdf };

// "png", "svg" or "pdf": the format's name on the command line and its file extension.
QString nameOf(FileFormat format);
std::optional<FileFormat> fileFormatNamed(const QString& name);
// Whether this build writes the format: SVG needs Qt Svg, which some builds lack.
bool isBuilt(FileFormat format);

// The image as a PNG file, with the physical resolution the image declares.
QByteArray pngFile(const QImage& image);

// Draws in the painter's coordinates, one unit a pixel.
using Drawing = std::function<void(QPainter&)>;

// An SVG or PDF file of a drawing `size` pixels large: as large on paper as a PNG of that
// size printed at its resolution, and transparent wherever the drawing leaves nothing. Only
// for a format this build writes.
QByteArray vectorFile(FileFormat format, QSize size, const QString& title, const Drawing& drawing);

// A picture's file: a PNG `scale` times its size, or an SVG or PDF of its size.
QByteArray pictureFile(const Picture& picture, const QString& title, FileFormat format, int scale);

} // namespace pictures
