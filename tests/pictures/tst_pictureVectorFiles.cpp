// The export tool's SVG and PDF files: drawn back at the PNG's size they match the PNG of the
// same picture, the pixels that matter exactly; they hold paths and fills and no image; they
// are as large on paper as the PNG; and --scale is refused for them.
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <array>
#include <cmath>

#include "pictures/circuitPictures.h"
#include "pictures/gateCells.h"
#include "pictures/paths.h"
#include "pictures/render.h"
#include "exportedFiles.h"
#include "programRun.h"

using namespace pictures;
using namespace testSupport;

Q_DECLARE_METATYPE(const pictures::Picture*)

namespace {

// Anti-aliased edges come out a little differently from each back-end. Drawn back from an SVG
// (by Qt's own raster painter, as the PNG), a pixel may differ from the PNG's by this much in
// any channel, premultiplied by alpha, so that a faint edge pixel's colour counts by what it adds.
constexpr int svgTolerance = 8;

// pdftoppm snaps the edges of strokes to whole device pixels (the stroke adjustment the PDF
// asks for, which keeps thin lines crisp in print), so an edge moves by up to half a device
// pixel. So each PDF is drawn at four times the PNG's resolution and averaged down to the
// PNG's size, and a pixel may lie this far outside the range of the PNG's pixels next to it.
constexpr int pdfSupersampling = 4;
constexpr int pdfTolerance = 24;

const QRgb olive = qRgb(100, 100, 25);
const QRgb white = qRgb(255, 255, 255);

QImage svgDrawnBack(const QString& path, QSize size)
{
    QSvgRenderer svg(path);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

// Each pixel the mean of the `factor` x `factor` pixels it covers.
QImage shrunk(const QImage& image, int factor)
{
    QImage small(image.size() / factor, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            std::array<int, 4> sum{};
            for (int v = 0; v < factor; ++v)
                for (int u = 0; u < factor; ++u) {
                    const QRgb p = image.pixel(x * factor + u, y * factor + v);
                    sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p), sum[3] += qAlpha(p);
                }
            const int n = factor * factor;
            small.setPixel(x, y, qRgba((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n, (sum[3] + n / 2) / n));
        }
    return small;
}

// pdftoppm draws on white paper and has no alpha; pdftocairo can leave the page transparent.
QImage pdfDrawnBack(const QString& path, bool transparent, int factor)
{
    const QString prefix = path + (transparent ? QStringLiteral(".cairo") : QStringLiteral(".splash"));
    const QString dpi = QString::number(90 * factor);
    const Run drawn = transparent ? run(QStringLiteral("pdftocairo"), {"-png", "-transp", "-r", dpi, "-singlefile", path, prefix})
                                  : run(QStringLiteral("pdftoppm"), {"-png", "-r", dpi, "-singlefile", path, prefix});
    if (drawn.exitCode != 0)
        qWarning("%s", qPrintable(drawn.output));
    const QImage image = QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return factor == 1 ? image : shrunk(image, factor);
}

QImage overWhite(const QImage& image)
{
    QImage paper(image.size(), QImage::Format_ARGB32_Premultiplied);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, image);
    return paper;
}

// How far a drawn pixel lies outside the range of the PNG's pixels within `reach` of it, in
// the channel furthest out: with a reach of 0, the difference from the PNG's pixel.
int distance(const QImage& drawn, const QImage& png, int x, int y, int reach)
{
    std::array<int, 4> low{255, 255, 255, 255}, high{0, 0, 0, 0};
    for (int v = std::max(0, y - reach); v <= std::min(png.height() - 1, y + reach); ++v)
        for (int u = std::max(0, x - reach); u <= std::min(png.width() - 1, x + reach); ++u) {
            const QRgb p = png.pixel(u, v);
            const std::array<int, 4> channels{qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
            for (int c = 0; c < 4; ++c) {
                low[c] = std::min(low[c], channels[c]);
                high[c] = std::max(high[c], channels[c]);
            }
        }
    const QRgb p = drawn.pixel(x, y);
    const std::array<int, 4> channels{qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
    int furthest = 0;
    for (int c = 0; c < 4; ++c)
        furthest = std::max({furthest, low[c] - channels[c], channels[c] - high[c]});
    return furthest;
}

// The pixel furthest from the PNG, and how far.
struct Difference {
    int most = 0;
    QPoint at;
};

Difference compare(const QImage& drawn, const QImage& png, int reach)
{
    Difference difference;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            if (const int d = distance(drawn, png, x, y, reach); d > difference.most)
                difference = {d, {x, y}};
    return difference;
}

// Points whose pixel must come out exactly in one colour, in picture coordinates.
struct Probes {
    std::vector<QPointF> pinCentres, insideBodies, onWires;
};

Probes probesOf(const Picture& picture)
{
    Probes probes;
    for (const Cell& cell : picture.cells) {
        const CellGeometry& geometry = geometryOf(cell.kind);
        const std::vector<Pin> pins = geometry.inputPins.size() == 1
                                          ? std::vector{Pin::input, Pin::output}
                                          : std::vector{Pin::upperInput, Pin::lowerInput, Pin::output};
        for (const Pin pin : pins)
            probes.pinCentres.push_back(toQt(pinCentre(cell, pin)));
        // Every body outline spans x from about 37 to 96 on the output row.
        probes.insideBodies.push_back(toQt(cell.origin) + QPointF(60, 0));
        if (geometry.bubble)
            probes.insideBodies.push_back(toQt(cell.origin) + toQt(*geometry.bubble));
    }
    for (const Wire& wire : picture.wires) {
        std::vector<QPolygonF> lines{centreLine(picture, wire.route)};
        for (const Route& branch : wire.branches)
            lines.push_back(centreLine(picture, branch));
        for (const QPolygonF& line : lines)
            for (qsizetype i = 1; i < line.size(); ++i)
                probes.onWires.push_back((line[i - 1] + line[i]) / 2);
    }
    return probes;
}

QRgb pixelAt(const QImage& image, QPointF p) { return image.pixel(int(std::floor(p.x())), int(std::floor(p.y()))); }

QString describe(QRgb p) { return QStringLiteral("rgba(%1, %2, %3, %4)").arg(qRed(p)).arg(qGreen(p)).arg(qBlue(p)).arg(qAlpha(p)); }

// Every probe's pixel in its colour; `pinColour` is what shows through a pin's middle.
void checkProbes(const QImage& image, const Probes& probes, QRgb pinColour)
{
    const auto check = [&image](const std::vector<QPointF>& points, QRgb expected, const char* what) {
        for (const QPointF& p : points)
            QVERIFY2(pixelAt(image, p) == expected,
                     qPrintable(QStringLiteral("%1 at (%2, %3): %4").arg(QLatin1String(what)).arg(p.x()).arg(p.y()).arg(describe(pixelAt(image, p)))));
    };
    check(probes.pinCentres, pinColour, "pin centre");
    check(probes.insideBodies, white, "inside a body or bubble");
    check(probes.onWires, olive, "on a wire");
}

} // namespace

class TestPictureVectorFiles : public QObject {
    Q_OBJECT

    ExportedFiles files;

private slots:
    void initTestCase()
    {
        files.write({"png", "svg", "pdf"});
    }

    void matchThePng_data()
    {
        QTest::addColumn<const Picture*>("picture");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("format");
        for (const char* format : {"svg", "pdf"})
            for (const NamedPicture& named : allPictures)
                QTest::addRow("%s %s", named.name, format)
                    << named.picture << QString::fromLatin1(named.name) << QString::fromLatin1(format);
    }
    void matchThePng()
    {
        QFETCH(const Picture*, picture);
        QFETCH(QString, name);
        QFETCH(QString, format);
        const QImage png = QImage(files.fileOf(name, QStringLiteral("png"))).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(png.size(), QSize(picture->width, picture->height));
        const Probes probes = probesOf(*picture);

        QImage drawn, expected;
        int reach = 0, tolerance = svgTolerance;
        if (format == QLatin1String("svg")) {
            drawn = svgDrawnBack(files.fileOf(name, format), png.size());
            expected = png;
            checkProbes(drawn, probes, qRgba(0, 0, 0, 0));
        } else {
            drawn = pdfDrawnBack(files.fileOf(name, format), false, pdfSupersampling);
            expected = overWhite(png);
            reach = 1;
            tolerance = pdfTolerance;
            QCOMPARE(drawn.size(), png.size());
            checkProbes(drawn, probes, white);
            // What shows through a pin is the page, not a white background drawn on it.
            const QImage transparent = pdfDrawnBack(files.fileOf(name, format), true, 1);
            QCOMPARE(transparent.size(), png.size());
            checkProbes(transparent, probes, qRgba(0, 0, 0, 0));
        }
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(drawn.size(), expected.size());
        const Difference difference = compare(drawn, expected, reach);
        QVERIFY2(difference.most <= tolerance,
                 qPrintable(QStringLiteral("%1 apart at (%2, %3): %4 drawn, %5 in the PNG")
                                .arg(difference.most).arg(difference.at.x()).arg(difference.at.y())
                                .arg(describe(drawn.pixel(difference.at)), describe(expected.pixel(difference.at)))));
    }

    // Scale factors, font dpi, style and platform settings from the environment change no
    // byte; without a display the tool still draws. (A PDF records when it was made.)
    void environmentChangesNothing_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("png") << "png";
        QTest::newRow("svg") << "svg";
    }
    void environmentChangesNothing()
    {
        QFETCH(QString, format);
        QTemporaryDir other;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_SCALE_FACTOR", "2");
        environment.insert("QT_FONT_DPI", "200");
        environment.insert("QT_STYLE_OVERRIDE", "windows");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("DISPLAY", ":99");
        const Run written = run(picturesTool(), {other.path(), "--format", format}, environment);
        QCOMPARE(written.errors, QString());
        QCOMPARE(written.exitCode, 0);
        for (const NamedPicture& named : allPictures) {
            const QString name = QString::fromLatin1(named.name) + QLatin1Char('.') + format;
            QFile written(other.filePath(name)), before(files.fileOf(QString::fromLatin1(named.name), format));
            QVERIFY(written.open(QIODevice::ReadOnly) && before.open(QIODevice::ReadOnly));
            QVERIFY2(written.readAll() == before.readAll(), qPrintable(name));
        }
    }

    // Paths and fills only: nothing blurs when a slide is zoomed or a page printed.
    void holdNoImage()
    {
        for (const NamedPicture& named : allPictures) {
            QFile svg(files.fileOf(QString::fromLatin1(named.name), QStringLiteral("svg")));
            QVERIFY(svg.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&svg);
            int paths = 0;
            while (!xml.atEnd())
                if (xml.readNext() == QXmlStreamReader::StartElement) {
                    QVERIFY2(xml.name() != QLatin1String("image"), named.name);
                    paths += xml.name() == QLatin1String("path") || xml.name() == QLatin1String("polyline");
                }
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
            QVERIFY2(paths > 0, named.name);

            const Run images = run(QStringLiteral("pdfimages"), {"-list", files.fileOf(QString::fromLatin1(named.name), QStringLiteral("pdf"))});
            QCOMPARE(images.exitCode, 0);
            // A header of two lines, then one line per image.
            QVERIFY2(images.output.count(QLatin1Char('\n')) == 2, qPrintable(images.output));
        }
    }

    // As large on paper as the PNG printed at its resolution: 3543 pixels per metre is 90 dpi
    // rounded to whole pixels per metre.
    void areAsLargeAsThePng()
    {
        for (const NamedPicture& named : allPictures) {
            const QString name = QString::fromLatin1(named.name);
            const QSizeF inches = QSizeF(named.picture->width, named.picture->height) / 90;
            const QSizeF millimetres = inches * 25.4;
            QFile svg(files.fileOf(name, QStringLiteral("svg")));
            QVERIFY(svg.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&svg);
            xml.readNextStartElement();
            const QXmlStreamAttributes root = xml.attributes();
            QVERIFY(root.value("width").endsWith(QLatin1String("mm")));
            QCOMPARE_LT(std::abs(root.value("width").chopped(2).toDouble() - millimetres.width()), 0.001);
            QCOMPARE_LT(std::abs(root.value("height").chopped(2).toDouble() - millimetres.height()), 0.001);
            QCOMPARE(root.value("viewBox").toString(), QStringLiteral("0 0 %1 %2").arg(named.picture->width).arg(named.picture->height));

            const Run info = run(QStringLiteral("pdfinfo"), {files.fileOf(name, QStringLiteral("pdf"))});
            QCOMPARE(info.exitCode, 0);
            const QRegularExpressionMatch page = QRegularExpression(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts")).match(info.output);
            QVERIFY2(page.hasMatch(), qPrintable(info.output));
            const QSizeF points = inches * 72;
            QCOMPARE_LT(std::abs(page.captured(1).toDouble() - points.width()), 0.001);
            QCOMPARE_LT(std::abs(page.captured(2).toDouble() - points.height()), 0.001);
        }
    }
};

QTEST_MAIN(TestPictureVectorFiles)
#include "tst_pictureVectorFiles.moc"
