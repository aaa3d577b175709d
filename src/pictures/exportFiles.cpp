/*
 * Turns a picture or any drawing callback into the bytes of a file, and maps formats to their
 * names and back. pictureFile sends PNG through an image and the other formats through vectorFile,
 * which hands the same paint call to the SVG writer or to drawPdf.
 */
#include "pictures/exportFiles.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <array>
#include <cmath>

#include "pictures/render.h"
#include "pictures/svgWriter.h"

namespace pictures {

namespace {

constexpr std::array<std::pair<FileFormat, const char*>, 3> formatNames{
    {{FileFormat::png, "png"}, {FileFormat::svg, "svg"}, {FileFormat::pdf, "pdf"}}};

void drawPdf(QIODevice& out, QSize size, const QString& title, const Drawing& drawing)
{
    QPdfWriter pdf(&out);
    pdf.setResolution(exportDotsPerInch);
    // A page is a whole number of points (1/72 inch, 0.8 px): rounded up, so nothing is cut off.
    const QSize points(int(std::ceil(size.width() * 72.0 / exportDotsPerInch)),
                       int(std::ceil(size.height() * 72.0 / exportDotsPerInch)));
    // ExactMatch keeps Qt from substituting a standard paper size of nearly the same dimensions.
    // Portrait leaves width and height unswapped even for a wide picture, and zero margins put the
    // drawing's origin in the page corner.
    pdf.setPageLayout(QPageLayout(QPageSize(points, QString(), QPageSize::ExactMatch), QPageLayout::Portrait,
                                  QMarginsF()));
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Kvarbit"));
    // Declared after pdf, so it is destroyed first: that ends the painting and completes the
    // document while the writer and its device still exist.
    QPainter painter(&pdf);
    drawing(painter);
}

} // namespace

QString nameOf(FileFormat format)
{
    for (const auto& [each, name] : formatNames)
        if (each == format)
            return QString::fromLatin1(name);
    return {};
}

bool isBuilt(FileFormat format) { return format != FileFormat::svg || svgWriter() != nullptr; }

// The match is exact and case-sensitive: "svg" is found, "SVG" gives nullopt.
std::optional<FileFormat> fileFormatNamed(const QString& name)
{
    for (const auto& [format, each] : formatNames)
        if (name == QLatin1String(each))
            return format;
    return std::nullopt;
}

QByteArray pngFile(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// PNG takes neither branch and would give empty bytes, so pictureFile handles it before calling
// here.
QByteArray vectorFile(FileFormat format, QSize size, const QString& title, const Drawing& drawing)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Q_ASSERT(isBuilt(format));
    if (format == FileFormat::svg)
        svgWriter()(buffer, size, title, drawing);
    else if (format == FileFormat::pdf)
        drawPdf(buffer, size, title, drawing);
    return bytes;
}

QByteArray pictureFile(const Picture& picture, const QString& title, FileFormat format, int scale)
{
    // Only PNG uses scale; the vector formats keep the picture's own size.
    if (format == FileFormat::png)
        return pngFile(exportImage(picture, scale));
    return vectorFile(format, QSize(picture.width, picture.height), title,
                      [&picture](QPainter& painter) { paint(painter, picture); });
}

} // namespace pictures
