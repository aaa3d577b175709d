// Pixels of the rendered pictures: inks, fills, transparency, pins under wire ends, junctions,
// the same cell wherever it stands, and the screen images at each device pixel ratio.
#include <QLineF>
#include <QTest>
#include <cmath>

#include "pictures/circuitPictures.h"
#include "pictures/gateCells.h"
#include "pictures/paths.h"
#include "pictures/render.h"

using namespace pictures;
using logic::Gate;

// QtTest stores the values of a table's columns by their meta-type, which these declarations
// provide for the two types used as columns here.
Q_DECLARE_METATYPE(logic::Gate)
Q_DECLARE_METATYPE(const pictures::Picture*)

namespace {

// The ink of the wires. Its red and green are equal and its blue is a quarter of them, which
// isAllowedColour relies on.
const QColor olive(100, 100, 25);

// The pixel that contains a point given in the picture's logical coordinates.
QColor pixelAt(const QImage& image, QPointF p)
{
    // Points are logical and pixels are device pixels, so the ratio is applied before rounding
    // down: x = 102.6 lies in column 102 at ratio 1, and in column 153 at 1.5 (153.9).
    const double ratio = image.devicePixelRatio();
    return image.pixelColor(int(std::floor(p.x() * ratio)), int(std::floor(p.y() * ratio)));
}

// Lets the tests write a cell's origin plus an offset from their tables.
QPointF operator+(Point origin, QPointF offset) { return toQt(origin) + offset; }

// The tests compare these texts instead of the colours, so that a failure prints all four
// channels. Alpha is part of the text, so a comparison with white also demands full opacity.
QString describe(QColor c) { return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha()); }

// The export image of each picture, made once for the whole test.
const QImage& exported(const Picture& picture)
{
    // Keyed by the picture's address, so a picture must outlive the test run. A std::map does not
    // move its entries when others are added, so the returned references stay valid.
    static std::map<const Picture*, QImage> images;
    auto [it, inserted] = images.try_emplace(&picture);
    if (inserted)
        it->second = exportImage(picture, 1);
    return it->second;
}

// Gives a test one row for each picture; the _data function of every test that runs over all
// pictures calls it.
void addPictureRows()
{
    QTest::addColumn<const Picture*>("picture");
    for (const NamedPicture& named : allPictures)
        QTest::newRow(named.name) << named.picture;
}

// Every cell of a kind in every picture, with its picture.
std::vector<std::pair<const Picture*, Cell>> cellsOfKind(Gate kind)
{
    // The pictures are pointed to and the cells copied, so a cell's origin is at hand together
    // with the picture to look it up in.
    std::vector<std::pair<const Picture*, Cell>> cells;
    for (const NamedPicture& named : allPictures)
        for (const Cell& cell : named.picture->cells)
            if (cell.kind == kind)
                cells.emplace_back(named.picture, cell);
    return cells;
}

// Flattens the wires: each main route is followed by its branches, and which line belonged to
// which wire is lost.
std::vector<QPolygonF> centreLines(const Picture& picture)
{
    std::vector<QPolygonF> lines;
    for (const Wire& wire : picture.wires) {
        lines.push_back(centreLine(picture, wire.route));
        for (const Route& branch : wire.branches)
            lines.push_back(centreLine(picture, branch));
    }
    return lines;
}

// Straight RGBA: transparent; white or an opaque black-and-white grey; black at any alpha;
// olive at any alpha, or olive mixed with black where a wire's edge lies over a pin ring.
// The smallest rectangle of the image's pixels that holds every pixel with some ink.
QRect inkBounds(const QImage& image)
{
    // Starts as a null rectangle, which takes on the first inked pixel when united with it; an
    // image without ink returns it unchanged. Faint edge pixels count too, as any alpha above 0 is
    // ink.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Transparent pixels pass whatever their colour. Greys are settled next, and whatever is left must
// have the hue of the wires.
bool isAllowedColour(QRgb p)
{
    const int r = qRed(p), g = qGreen(p), b = qBlue(p), a = qAlpha(p);
    if (a == 0)
        return true;
    // An outline's soft edge is black with less alpha over nothing, but an opaque grey over the
    // white fill. A translucent grey would be neither.
    if (r == g && g == b)
        return r == 0 || a == 255;
    // Blue must be a quarter of red, give or take rounding: olive mixed half with black is about
    // 50, 50, 13, and 4 * 13 - 50 = 2 passes. Olive mixed half with white has a red of about 178
    // and fails the limit of 100.
    const bool oliveHue = std::abs(r - g) <= 1 && r <= 100 && std::abs(4 * b - r) <= 4;
    return oliveHue;
}

} // namespace

// The tests look at two renderings: the export image, in straight RGBA, and the screen images,
// premultiplied and drawn at a device pixel ratio. Points are given in the picture's logical
// coordinates or relative to a cell's origin, and pixelAt finds the pixel for either rendering. A
// check for an exact colour needs a pixel that is covered wholly or not at all, since edges are
// soft; this is what the chosen points and offsets provide for.
class TestPictureRender : public QObject {
    Q_OBJECT

private slots:
    void pinCentresAreTransparent_data() { addPictureRows(); }
    // The ring round a pin is hollow and the wire stops short of its centre, so the background
    // shows through there.
    void pinCentresAreTransparent()
    {
        QFETCH(const Picture*, picture);
        for (const Cell& cell : picture->cells) {
            for (Pin pin : {Pin::upperInput, Pin::lowerInput, Pin::output}) {
                const QPointF centre = toQt(pinCentre(cell, pin));
                QCOMPARE(pixelAt(exported(*picture), centre).alpha(), 0);
                QCOMPARE(pixelAt(screenImage(*picture, 2), centre).alpha(), 0);
            }
        }
    }

    // Points relative to the cell's origin.
    void insideBodiesAndBubblesIsOpaqueWhite_data()
    {
        QTest::addColumn<Gate>("kind");
        QTest::addColumn<QPointF>("point");
        QTest::newRow("and body") << Gate::And << QPointF(66.9, 0.3);
        // Just inside the corner: the strokes centred at 36.9 and -29.7 reach 1 px further in, to
        // 37.9 and -28.7, so the pixel holding this point is clear of both wherever the cell
        // stands.
        QTest::newRow("and body near the back") << Gate::And << QPointF(39.5, -27);
        QTest::newRow("nand body") << Gate::Nand << QPointF(66.9, 0.3);
        QTest::newRow("nand bubble") << Gate::Nand << QPointF(102.6, -0.2);
        QTest::newRow("or body") << Gate::Or << QPointF(65, 0);
        QTest::newRow("or body near the tip") << Gate::Or << QPointF(92, -0.3);
        QTest::newRow("nor bubble") << Gate::Nor << QPointF(102.2, -0.2);
        QTest::newRow("xor body") << Gate::Xor << QPointF(65, 0);
        QTest::newRow("nxor bubble") << Gate::Nxor << QPointF(102.3, -0.3);
        QTest::newRow("not body") << Gate::Not << QPointF(55, 0);
        QTest::newRow("not bubble") << Gate::Not << QPointF(102.8, -0.1);
    }
    void insideBodiesAndBubblesIsOpaqueWhite()
    {
        QFETCH(Gate, kind);
        QFETCH(QPointF, point);
        for (const auto& [picture, cell] : cellsOfKind(kind)) {
            QCOMPARE(describe(pixelAt(exported(*picture), cell.origin + point)), describe(Qt::white));
            // At 1.5 the device pixels no longer line up with the logical ones, so the same point
            // is tried against another pixel grid.
            QCOMPARE(describe(pixelAt(screenImage(*picture, 1.5), cell.origin + point)), describe(Qt::white));
        }
    }

    void betweenSecondBackArcAndBodyIsTransparent_data()
    {
        QTest::addColumn<Gate>("kind");
        QTest::addColumn<QPointF>("point");
        for (Gate kind : {Gate::Xor, Gate::Nxor}) {
            const char* name = kind == Gate::Xor ? "xor" : "nxor";
            // The gap follows the curve of the back, so its middle lies about 5 px further right
            // than its two ends.
            QTest::addRow("%s middle", name) << kind << QPointF(34.2, 0);
            QTest::addRow("%s upper end", name) << kind << QPointF(29.2, -25);
            QTest::addRow("%s lower end", name) << kind << QPointF(28.8, 25);
        }
    }
    void betweenSecondBackArcAndBodyIsTransparent()
    {
        QFETCH(Gate, kind);
        QFETCH(QPointF, point);
        for (const auto& [picture, cell] : cellsOfKind(kind))
            QCOMPARE(pixelAt(exported(*picture), cell.origin + point).alpha(), 0);
    }

    // The middle of every wire segment is covered all over by the 4 px pen.
    void fullyCoveredWirePixelsAreOlive_data() { addPictureRows(); }
    void fullyCoveredWirePixelsAreOlive()
    {
        QFETCH(const Picture*, picture);
        for (const QPolygonF& line : centreLines(*picture)) {
            for (qsizetype i = 0; i + 1 < line.size(); ++i) {
                // The pixel holding the middle reaches at most 1.42 px from it. The pen covers 2
                // px to either side, and a segment of 4 px or more covers as much along its
                // length, so the pixel is full at any slant. A shorter segment does not promise
                // this.
                if (QLineF(line[i], line[i + 1]).length() < 4)
                    continue;
                const QPointF middle = (line[i] + line[i + 1]) / 2;
                for (const QImage& image : {exported(*picture), screenImage(*picture, 1), screenImage(*picture, 2)})
                    QCOMPARE(describe(pixelAt(image, middle)), describe(olive));
            }
        }
    }

    // Pixels that lie wholly inside a 2 px horizontal or vertical stroke: the middle of each
    // terminal stub, the back and top of the AND body and the back of the triangle.
    void fullyCoveredOutlinePixelsAreBlack_data()
    {
        QTest::addColumn<Gate>("kind");
        for (Gate kind : {Gate::And, Gate::Or, Gate::Xor, Gate::Not, Gate::Nand, Gate::Nor, Gate::Nxor})
            QTest::addRow("%d", int(kind)) << kind;
    }
    void fullyCoveredOutlinePixelsAreBlack()
    {
        QFETCH(Gate, kind);
        const CellGeometry& geometry = geometryOf(kind);
        // The stroke covers centre - 1 to centre + 1, and the first whole pixel in it begins at
        // the rounded-up lower edge. For a centre of 77.2 the stroke runs from 76.2 to 78.2, and
        // the result is 77.5, the middle of the pixel from 77 to 78.
        const auto inside = [](double centre) { return std::ceil(centre - 1) + 0.5; }; // a pixel row or column
        for (const auto& [picture, cell] : cellsOfKind(kind)) {
            const QImage& image = exported(*picture);
            const Point o = cell.origin;
            // A stub is horizontal, so its row needs the whole-pixel rounding, while along its
            // length the middle is far enough from both ends.
            for (const Stub& stub : geometry.stubs)
                QCOMPARE(describe(pixelAt(image, {o.x + (stub.from + stub.to) / 2, inside(o.y + stub.y)})), describe(Qt::black));
            if (kind == Gate::And || kind == Gate::Nand) {
                // The back is vertical and the top horizontal, so each is rounded across its
                // stroke only; the other coordinate just picks a place along it.
                QCOMPARE(describe(pixelAt(image, {inside(o.x + 36.9), o.y + 1})), describe(Qt::black));
                QCOMPARE(describe(pixelAt(image, {o.x + 50, inside(o.y - 29.7)})), describe(Qt::black));
            }
            if (kind == Gate::Not)
                QCOMPARE(describe(pixelAt(image, {inside(o.x + 37.2), o.y + 20})), describe(Qt::black));
        }
    }

    void noOtherHue_data() { addPictureRows(); }
    void noOtherHue()
    {
        QFETCH(const Picture*, picture);
        const QImage& image = exported(*picture);
        // With straight alpha the colour of a half-covered pixel reads as the ink itself, which
        // isAllowedColour expects.
        QCOMPARE(image.format(), QImage::Format_RGBA8888);
        // Counts every stray pixel, because the increment runs whenever the colour is not allowed,
        // but just the first five are printed.
        int stray = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!isAllowedColour(image.pixel(x, y)) && stray++ < 5)
                    qWarning("%d, %d: %s", x, y, qPrintable(describe(image.pixelColor(x, y))));
        QCOMPARE(stray, 0);
    }

    // A free end is cut square at its listed point; a right-angle bend is filled out square.
    void wireEndsAndCorners_data()
    {
        QTest::addColumn<const Picture*>("picture");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("inked");
        // The points before and after an end lie on either side of it, far enough apart to miss
        // the pixel that the end may cover in part.
        QTest::newRow("start of a, before") << &halfadder1Picture << QPointF(12.2, 14.0) << false;
        QTest::newRow("start of a, after") << &halfadder1Picture << QPointF(14.6, 14.0) << true;
        QTest::newRow("end of C, before") << &halfadder1Picture << QPointF(821.6, 267.1) << true;
        QTest::newRow("end of C, after") << &halfadder1Picture << QPointF(824.0, 267.1) << false;
        QTest::newRow("end of S, after") << &adderPicture << QPointF(867.7, 35.2) << false;
        // The branch runs down at x = 101.9, so its pen covers 99.9 to 103.9 and the column from
        // 100 to 101 lies wholly inside. A rounded or bevelled bend would leave this corner pixel
        // short of full olive.
        QTest::newRow("outer corner of a's branch") << &halfadder1Picture << QPointF(100.5, 248.5) << true;
        QTest::newRow("outer corner of b's branch") << &halfadder1Picture << QPointF(50.5, 289.5) << true;
        QTest::newRow("outer corner of e") << &halfadder1Picture << QPointF(606.6, 161.6) << true;
    }
    void wireEndsAndCorners()
    {
        QFETCH(const Picture*, picture);
        QFETCH(QPointF, point);
        QFETCH(bool, inked);
        const QColor pixel = pixelAt(exported(*picture), point);
        QCOMPARE(describe(pixel), describe(inked ? olive : QColor(0, 0, 0, 0)));
    }

    // The wire's last 2.4 px lie over the ring: olive there with no black mixed in, and the
    // ring shows above and below the pin.
    void ringHiddenUnderWireEnd_data() { addPictureRows(); }
    void ringHiddenUnderWireEnd()
    {
        QFETCH(const Picture*, picture);
        const QImage& image = exported(*picture);
        for (const Wire& wire : picture->wires) {
            // Branches are included because they can end at pins of their own.
            std::vector<const Route*> routes{&wire.route};
            for (const Route& branch : wire.branches)
                routes.push_back(&branch);
            for (const Route* route : routes) {
                const QPolygonF line = centreLine(*picture, *route);
                for (bool atStart : {true, false}) {
                    // Free ends, and the places where branches leave their wire, have no pin and
                    // are passed over.
                    const auto& pin = atStart ? route->front().pin : route->back().pin;
                    if (!pin)
                        continue;
                    const QPointF end = atStart ? line[0] : line.back();
                    const QPointF next = atStart ? line[1] : line[line.size() - 2];
                    // A unit vector from the wire's end back along the wire, so the distances
                    // below are in pixels whatever the slant. The end and its neighbour must not
                    // coincide.
                    const QPointF inward = (next - end) / QLineF(end, next).length();
                    for (double back : {1.5, 2.2})
                        QCOMPARE(describe(pixelAt(image, end + back * inward)), describe(olive));
                    const QPointF centre = toQt(pinCentre(picture->cells[pin->cell], pin->pin));
                    for (double dy : {-7.4, 7.4}) {
                        const QColor ring = pixelAt(image, centre + QPointF(0, dy));
                        // The ring may be cut by the pixel's edge, so a soft black is enough;
                        // olive from the wire would show up in red and green.
                        QVERIFY2(ring.red() == 0 && ring.green() == 0 && ring.alpha() > 100, qPrintable(describe(ring)));
                    }
                }
            }
        }
    }

    // Two cells of one kind whose origins differ by whole pixels differ only by that shift.
    void sameCellWhereverItStands_data()
    {
        QTest::addColumn<Gate>("kind");
        QTest::addColumn<qreal>("ratio");
        // Seven kinds at three ratios make 21 rows.
        for (Gate kind : {Gate::And, Gate::Or, Gate::Xor, Gate::Not, Gate::Nand, Gate::Nor, Gate::Nxor})
            for (qreal ratio : {1.0, 1.5, 2.0})
                QTest::addRow("%d at %g", int(kind), ratio) << kind << ratio;
    }
    void sameCellWhereverItStands()
    {
        QFETCH(Gate, kind);
        QFETCH(qreal, ratio);
        // Must be whole device pixels at every ratio tested: 170 and 90 become 255 and 135 at 1.5,
        // and 340 and 180 at 2. A fractional shift would change the soft edges, and the two copies
        // would differ.
        const QPoint shift(170, 90);
        const Picture picture{360, 190, {{kind, {40.3, 40.2}}, {kind, {40.3 + shift.x(), 40.2 + shift.y()}}}};
        const QImage image = render(picture, ratio);
        // Holds the first cell alone: its symbol ends near y = 71.5, and the second one's starts
        // near 99, below the 95 rows compared. Shifted by 170 and 90, the rectangle reaches x =
        // 360 and y = 185, still inside the picture.
        const QRect first(QPoint(0, 0), QSize(190, 95) * ratio);
        QCOMPARE(image.copy(first.translated(shift * ratio)), image.copy(first));
        QImage empty(first.size(), image.format());
        empty.setDevicePixelRatio(ratio);
        // A new QImage has undefined pixels, so it must be filled before it can stand for a blank
        // area.
        empty.fill(Qt::transparent);
        QVERIFY(image.copy(first) != empty); // the cell is inside the compared area
    }

    // Around a T-junction or a crossing there is no dot: only the two wires' own pixels.
    void junctionsWithoutDots_data()
    {
        QTest::addColumn<const Picture*>("picture");
        QTest::addColumn<QPointF>("junction");
        QTest::addColumn<QList<QPointF>>("clear"); // offsets from the junction that no wire covers
        // The wires reach 2 px to each side of their centre lines. The pixel holding a point 3.2
        // px away begins at least 2.2 px away, so it is clear of both wires, while a dot wider
        // than the wires would ink it.
        const QList<QPointF> diagonals{{-3.2, -3.2}, {3.2, -3.2}, {-3.2, 3.2}, {3.2, 3.2}};
        QTest::newRow("halfadder1 branch of a") << &halfadder1Picture << QPointF(101.9, 14.0) << diagonals;
        QTest::newRow("halfadder1 branch of b") << &halfadder1Picture << QPointF(51.5, 55.0) << diagonals;
        QTest::newRow("halfadder1 branch of C") << &halfadder1Picture << QPointF(367.7, 267.1) << diagonals;
        QTest::newRow("halfadder1 a crosses b") << &halfadder1Picture << QPointF(101.9, 55.0) << diagonals;
        QTest::newRow("halfadder2 branch of a") << &halfadder2Picture << QPointF(95.9, 14.6) << diagonals;
        QTest::newRow("halfadder2 a crosses b") << &halfadder2Picture << QPointF(95.9, 55.5) << diagonals;
        QTest::newRow("adder branch of C1") << &adderPicture << QPointF(398.5, 15.9) << diagonals;
        QTest::newRow("adder branch of d") << &adderPicture << QPointF(347.4, 57.2) << diagonals;
        QTest::newRow("adder a crosses b") << &adderPicture << QPointF(93.7, 78.4) << diagonals;
        QTest::newRow("adder C1 crosses d") << &adderPicture << QPointF(398.5, 57.2) << diagonals;
        QTest::newRow("trigger branch of Q_") << &triggerPicture << QPointF(323.0, 32.6) << diagonals;
        QTest::newRow("trigger branch of Q") << &triggerPicture << QPointF(322.0, 218.2) << diagonals;
        // These two wires are slanted, so the places between them lie above, below and beside the
        // crossing, not on the diagonals.
        QTest::newRow("trigger feedbacks cross") << &triggerPicture << QPointF(179.9, 125.6)
                                                 << QList<QPointF>{{0, -5}, {0, 5}, {-12, 0}, {12, 0}};
    }
    void junctionsWithoutDots()
    {
        QFETCH(const Picture*, picture);
        QFETCH(QPointF, junction);
        QFETCH(QList<QPointF>, clear);
        for (const QImage& image : {exported(*picture), screenImage(*picture, 2)}) {
            // The junction itself must be plain olive, so wires that overlap there do not darken
            // each other.
            QCOMPARE(describe(pixelAt(image, junction)), describe(olive));
            for (QPointF offset : clear)
                QCOMPARE(pixelAt(image, junction + offset).alpha(), 0);
        }
    }

    void imageSizes_data()
    {
        QTest::addColumn<const Picture*>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("and") << &andPicture << QSize(210, 65);
        QTest::newRow("or") << &orPicture << QSize(210, 65);
        QTest::newRow("xor") << &xorPicture << QSize(210, 65);
        QTest::newRow("not") << &notPicture << QSize(210, 65);
        QTest::newRow("nand") << &nandPicture << QSize(210, 65);
        QTest::newRow("nor") << &norPicture << QSize(210, 65);
        QTest::newRow("nxor") << &nxorPicture << QSize(210, 65);
        QTest::newRow("halfadder1") << &halfadder1Picture << QSize(830, 300);
        QTest::newRow("halfadder2") << &halfadder2Picture << QSize(350, 210);
        QTest::newRow("adder") << &adderPicture << QSize(870, 250);
        QTest::newRow("trigger") << &triggerPicture << QSize(380, 250);
    }
    void imageSizes()
    {
        QFETCH(const Picture*, picture);
        QFETCH(QSize, size);
        QCOMPARE(QSize(picture->width, picture->height), size);
        QCOMPARE(exportImage(*picture, 3).size(), size * 3);
        const QRect inkAtOne = inkBounds(screenImage(*picture, 1));
        for (qreal ratio : {0.5, 0.8, 1.0, 1.25, 1.5, 2.0}) {
            const QImage image = screenImage(*picture, ratio);
            // Drawn at the ratio, below 1 too (a window shown smaller), not cut from ratio 1:
            // the ink ends where it ends at 1, times the ratio, give or take its soft edge.
            const QRect ink = inkBounds(image);
            // QRect's right and bottom are the last inked column and row, so 1 is added to get the
            // edge before scaling. An edge at 200 must land between 98 and 102 at ratio 0.5.
            QVERIFY2(qAbs(ink.right() + 1 - (inkAtOne.right() + 1) * ratio) <= 2
                         && qAbs(ink.bottom() + 1 - (inkAtOne.bottom() + 1) * ratio) <= 2,
                     qPrintable(QString::number(ratio)));
            QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(image.devicePixelRatio(), ratio);
            // Rounded up so that no part of the picture is cut off: 210 by 65 at 1.25 is 262.5 by
            // 81.25 and takes 263 by 82 pixels.
            QCOMPARE(image.size(), QSize(std::ceil(size.width() * ratio), std::ceil(size.height() * ratio)));
            const QSizeF over = image.deviceIndependentSize() - size.toSizeF(); // less than a device pixel
            // For that example the image measures 210.4 by 65.6 logical pixels, an excess of 0.4
            // and 0.6, under the 0.8 that one device pixel is worth.
            QVERIFY(over.width() >= 0 && over.width() < 1 / ratio && over.height() >= 0 && over.height() < 1 / ratio);
            // Images have equal cache keys when they share the same pixel data, so a second
            // rendering would fail here even if it were identical.
            QCOMPARE(screenImage(*picture, ratio).cacheKey(), image.cacheKey()); // rendered once per ratio
        }
    }
};

// Runs the tests without an application object; drawing into a QImage does not need one here.
QTEST_APPLESS_MAIN(TestPictureRender)
#include "tst_pictureRender.moc"
