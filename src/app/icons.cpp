#include "app/icons.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QResource>
#include <cstring>

namespace {

// Pixel rows and columns of the gate symbol; a pen centred on row r runs along r + 0.5.
constexpr qreal iconUnits = 48;
constexpr qreal backEdge = 11.5, topEdge = 9.5, bottomEdge = 38.5, frontTip = 39.5;
constexpr qreal inputRows[] = {17.5, 30.5};
constexpr qreal outputRow = 23.5;
constexpr qreal inputStart = 2, outputEnd = 47;
constexpr qreal strokeWidth = 1.5;

constexpr qreal glyphUnits = 16;

// A D shape: straight back, flat top and bottom, semicircular front.
QPainterPath gateBody()
{
    const qreal radius = (bottomEdge - topEdge) / 2;
    const qreal arcLeft = frontTip - 2 * radius;
    QPainterPath body;
    body.moveTo(backEdge, topEdge);
    body.lineTo(frontTip - radius, topEdge);
    body.arcTo(QRectF(arcLeft, topEdge, 2 * radius, 2 * radius), 90, -180);
    body.lineTo(backEdge, bottomEdge);
    body.closeSubpath();
    return body;
}

using Drawing = void (*)(QPainter&, qreal);

QImage drawnImage(Drawing draw, int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    draw(p, pixels);
    return image;
}

constexpr qsizetype bytesAt(int pixels) { return qsizetype(pixels) * pixels * 4; }

// The program icon at one of the window icon sizes as the build drew it, or a null image where
// the program carries none (the tests) or it is not of the expected length.
QImage drawnAtBuildTime(int pixels)
{
    static const QByteArray file = QResource(QStringLiteral(":/programIcon.argb")).uncompressedData();
    qsizetype expected = 0;
    for (int size : windowIconSizes)
        expected += bytesAt(size);
    if (file.size() != expected)
        return {};
    qsizetype at = 0;
    for (int size : windowIconSizes) {
        if (size == pixels) {
            QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
            std::memcpy(image.bits(), file.constData() + at, bytesAt(pixels));
            return image;
        }
        at += bytesAt(size);
    }
    return {};
}

// Whether QIcon gives QIconEngine::scaledPixmap the size in device pixels, as Qt 6.4 (Debian 12)
// does, or in device-independent pixels, as Qt 6.8 (Debian 13) does. The library the program
// runs with decides, not the one it was built against (a Debian 12 package runs on Debian 13),
// so the running Qt is asked once for a 1 x 1 pixmap at ratio 2.
bool qtAsksInDevicePixels()
{
    static const bool devicePixels = [] {
        class Probe final : public QIconEngine {
        public:
            explicit Probe(int& asked) : asked_(asked) {}
            void paint(QPainter*, const QRect&, QIcon::Mode, QIcon::State) override {}
            QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal) override
            {
                asked_ = size.width();
                return {};
            }
            QIconEngine* clone() const override { return new Probe(asked_); }

        private:
            int& asked_;
        };
        int asked = 0;
        QIcon(new Probe(asked)).pixmap(QSize(1, 1), 2.0);
        return asked == 2;
    }();
    return devicePixels;
}

// Hands out the picture drawn at the very number of pixels asked, so no size of it is ever a
// scaled bitmap: drawn in advance where it was, else when first asked. Each one is kept: Qt
// hands a window's icon to the window manager twice as it makes the window, every size each
// time, and a button repaints its icon often.
class DrawnIconEngine final : public QIconEngine {
public:
    // readyMade gives the picture drawn in advance at a number of pixels, or a null image.
    DrawnIconEngine(Drawing draw, QImage (*readyMade)(int pixels) = nullptr)
        : draw_(draw)
        , readyMade_(readyMade)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        const qreal ratio = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, drawn(qRound(qMin(rect.width(), rect.height()) * ratio), ratio));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return drawn(qMin(size.width(), size.height()), 1);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        const int asked = qMin(size.width(), size.height());
        return drawn(qtAsksInDevicePixels() ? asked : qRound(asked * scale), scale);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int pixels : windowIconSizes)
            sizes.append({pixels, pixels});
        return sizes;
    }

    QIconEngine* clone() const override { return new DrawnIconEngine(draw_, readyMade_); }

private:
    QPixmap drawn(int pixels, qreal ratio)
    {
        QPixmap& pixmap = drawn_[{pixels, ratio}];
        if (pixmap.isNull()) {
            QImage image = readyMade_ ? readyMade_(pixels) : QImage();
            pixmap = QPixmap::fromImage(image.isNull() ? drawnImage(draw_, pixels) : std::move(image));
            pixmap.setDevicePixelRatio(ratio);
        }
        return pixmap;
    }

    Drawing draw_;
    QImage (*readyMade_)(int pixels);
    QMap<std::pair<int, qreal>, QPixmap> drawn_; // by pixels and device pixel ratio
};

} // namespace

void paintProgramIcon(QPainter& p, qreal size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / iconUnits, size / iconUnits);

    const QPen black(Qt::black, strokeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(black);
    for (qreal row : inputRows)
        p.drawLine(QPointF(inputStart, row), QPointF(backEdge, row));
    p.drawLine(QPointF(frontTip, outputRow), QPointF(outputEnd, outputRow));

    const QPainterPath body = gateBody();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 96, 104, 160));
    p.drawPath(body.translated(0.5, 1.5)); // the shadow shows below the bottom edge

    QLinearGradient shade(backEdge, topEdge, frontTip, bottomEdge);
    shade.setColorAt(0, Qt::white);
    shade.setColorAt(0.55, QColor(222, 222, 225));
    shade.setColorAt(1, QColor(206, 206, 211));
    p.setPen(black);
    p.setBrush(shade);
    p.drawPath(body);
    p.restore();
}

QImage programIconImage(int pixels) { return drawnImage(paintProgramIcon, pixels); }

QIcon programIcon() { return QIcon(new DrawnIconEngine(paintProgramIcon, drawnAtBuildTime)); }

QByteArray programIconFile()
{
    QByteArray file;
    for (int pixels : windowIconSizes) {
        const QImage image = programIconImage(pixels);
        file.append(reinterpret_cast<const char*>(image.constBits()), bytesAt(pixels));
    }
    return file;
}

void paintHelpGlyph(QPainter& p, qreal size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / glyphUnits, size / glyphUnits);
    p.setPen(QPen(QColor(16, 64, 160), 1));
    p.setBrush(QColor(40, 110, 220));
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));

    // The question mark is stroked rather than set in a font: no font to load at start-up.
    QPainterPath hook;
    hook.arcMoveTo(QRectF(5.4, 3.4, 5.2, 5.2), 180);
    hook.arcTo(QRectF(5.4, 3.4, 5.2, 5.2), 180, -240);
    hook.lineTo(8, 9.2);
    hook.lineTo(8, 10.2);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 12.4), 1.15, 1.15);
    p.restore();
}

QImage helpGlyphImage(int pixels) { return drawnImage(paintHelpGlyph, pixels); }

QIcon helpGlyph() { return QIcon(new DrawnIconEngine(paintHelpGlyph)); }
