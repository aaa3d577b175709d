// The gate cells' shapes and every picture's description against the drawing rules: extents of the
// symbols, smooth curves that keep to their points, lead-ins, branches and pins.
#include <QLineF>
#include <QTest>
#include <cmath>

#include "pictures/circuitPictures.h"
#include "pictures/drawingRules.h"
#include "pictures/gateCells.h"
#include "pictures/paths.h"

using namespace pictures;
using logic::Gate;

Q_DECLARE_METATYPE(logic::Gate)
Q_DECLARE_METATYPE(const pictures::Picture*)

namespace {

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    return QLineF(p, a + t * ab).length();
}

double distanceToPolyline(QPointF p, const QPolygonF& line)
{
    double best = INFINITY;
    for (qsizetype i = 0; i + 1 < line.size(); ++i)
        best = std::min(best, distanceToSegment(p, line[i], line[i + 1]));
    return best;
}

QPolygonF polygonOf(const std::vector<Point>& points)
{
    QPolygonF polygon;
    for (Point p : points)
        polygon << toQt(p);
    return polygon;
}

// Every route of a picture, branches included.
std::vector<const Route*> routesOf(const Picture& picture)
{
    std::vector<const Route*> routes;
    for (const Wire& wire : picture.wires) {
        routes.push_back(&wire.route);
        for (const Route& branch : wire.branches)
            routes.push_back(&branch);
    }
    return routes;
}

// Within the range, to the 0.1 px the pictures give their points.
bool within(double distance, rules::Range range) { return distance >= range.low - 0.05 && distance <= range.high + 0.05; }

// Described during static initialisation, as the pictures are, before anything asks for the cells.
const Point leadInPlacedEarly = rules::leadInStart({Gate::And, {100, 100}}, Pin::lowerInput);

void addPictureRows()
{
    QTest::addColumn<const Picture*>("picture");
    for (const NamedPicture& named : allPictures)
        QTest::newRow(named.name) << named.picture;
}

} // namespace

class TestPictureDescriptions : public QObject {
    Q_OBJECT

private slots:
    // Between stroke centres, relative to the cell's origin.
    void symbolExtents_data()
    {
        QTest::addColumn<Gate>("kind");
        QTest::addColumn<QRectF>("extent");
        QTest::newRow("and") << Gate::And << QRectF(QPointF(36.9, -29.7), QPointF(96.9, 30.3));
        QTest::newRow("nand") << Gate::Nand << QRectF(QPointF(36.9, -29.7), QPointF(107.3, 30.3));
        QTest::newRow("or") << Gate::Or << QRectF(QPointF(30.9, -30.1), QPointF(96.0, 29.9));
        QTest::newRow("nor") << Gate::Nor << QRectF(QPointF(30.9, -30.1), QPointF(106.9, 29.9));
        QTest::newRow("xor") << Gate::Xor << QRectF(QPointF(22.3, -30.2), QPointF(96.0, 30.2));
        QTest::newRow("nxor") << Gate::Nxor << QRectF(QPointF(22.3, -30.2), QPointF(107.0, 30.2));
        QTest::newRow("not") << Gate::Not << QRectF(QPointF(37.2, -29.7), QPointF(107.5, 30.1));
    }
    void symbolExtents()
    {
        QFETCH(Gate, kind);
        QFETCH(QRectF, extent);
        const CellGeometry& geometry = geometryOf(kind);
        QRectF drawn = outlinePath(geometry.body).boundingRect();
        if (!geometry.secondBackArc.empty())
            drawn |= smoothCurve(geometry.secondBackArc).boundingRect();
        if (geometry.bubble)
            drawn |= QRectF(geometry.bubble->x - 4.65, geometry.bubble->y - 4.65, 9.3, 9.3);
        const double tolerance = 0.1; // the extents are given to 0.1 px
        QVERIFY2(std::abs(drawn.left() - extent.left()) <= tolerance, qPrintable(QString::number(drawn.left())));
        QVERIFY2(std::abs(drawn.right() - extent.right()) <= tolerance, qPrintable(QString::number(drawn.right())));
        QVERIFY2(std::abs(drawn.top() - extent.top()) <= tolerance, qPrintable(QString::number(drawn.top())));
        QVERIFY2(std::abs(drawn.bottom() - extent.bottom()) <= tolerance, qPrintable(QString::number(drawn.bottom())));
    }

    // The curves of the OR body and the second back arc pass through their points and keep
    // within 0.3 px of the lines between them, with no overshoot where the spacing changes.
    void smoothCurvesKeepToTheirPoints_data()
    {
        QTest::addColumn<int>("curve");
        const auto& body = geometryOf(Gate::Or).body;
        QCOMPARE(body.size(), std::size_t(3));
        QTest::newRow("or top edge") << 0;
        QTest::newRow("or bottom edge") << 1;
        QTest::newRow("or back") << 2;
        QTest::newRow("second back arc") << 3;
    }
    void smoothCurvesKeepToTheirPoints()
    {
        QFETCH(int, curve);
        const std::vector<Point>& points =
            curve < 3 ? geometryOf(Gate::Or).body[curve].points : geometryOf(Gate::Xor).secondBackArc;
        const QPolygonF given = polygonOf(points);
        const QList<QPolygonF> drawn = smoothCurve(points).toSubpathPolygons();
        QCOMPARE(drawn.size(), 1);
        for (QPointF p : drawn.front())
            QVERIFY2(distanceToPolyline(p, given) <= 0.3, qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
        for (QPointF p : given)
            QVERIFY(distanceToPolyline(p, drawn.front()) <= 0.01);
    }

    // Every input pin takes exactly one wire end and every output pin starts exactly one route.
    void everyPinHasOneWire_data() { addPictureRows(); }
    void everyPinHasOneWire()
    {
        QFETCH(const Picture*, picture);
        std::map<std::pair<int, Pin>, int> uses;
        for (const Route* route : routesOf(*picture)) {
            for (std::size_t i = 0; i < route->size(); ++i) {
                const auto& pin = (*route)[i].pin;
                if (!pin)
                    continue;
                QCOMPARE(pin->pin == Pin::output, i == 0); // outputs start routes, inputs end them
                QCOMPARE(i == 0 || i + 1 == route->size(), true);
                ++uses[{pin->cell, pin->pin}];
            }
        }
        std::size_t pins = 0;
        for (int cell = 0; cell < int(picture->cells.size()); ++cell) {
            const bool isNot = picture->cells[cell].kind == Gate::Not;
            for (Pin pin : isNot ? std::vector{Pin::input, Pin::output}
                                 : std::vector{Pin::upperInput, Pin::lowerInput, Pin::output}) {
                QCOMPARE(uses[std::pair(cell, pin)], 1);
                ++pins;
            }
        }
        QCOMPARE(uses.size(), pins); // and no pin that the cell lacks
    }

    // A lead-in is a 10-degree slant that begins 32 to 37 px left of its pin on a row 5.9 to
    // 6.4 px above an upper pin or 6.7 to 7.6 px below a lower one; the wire reaches its start
    // horizontally or vertically. A NOT's input and every output wire run along the pin's row.
    void leadInsAndPinRows_data() { addPictureRows(); }
    void leadInsAndPinRows()
    {
        QFETCH(const Picture*, picture);
        for (const Route* route : routesOf(*picture)) {
            const QPolygonF line = centreLine(*picture, *route);
            const auto& first = route->front().pin;
            if (first) { // an output
                QCOMPARE(line[1].y(), pinCentre(picture->cells[first->cell], first->pin).y);
                QVERIFY(line[1].x() > line[0].x());
            }
            const auto& last = route->back().pin;
            if (!last)
                continue;
            const Point centre = pinCentre(picture->cells[last->cell], last->pin);
            const QPointF start = line[line.size() - 2];
            if (last->pin == Pin::input) {
                QCOMPARE(start.y(), centre.y);
                continue;
            }
            const double slope = std::abs(line.back().y() - start.y()) / (line.back().x() - start.x());
            QVERIFY2(std::abs(slope - std::tan(rules::leadInDegrees * M_PI / 180)) <= 0.01,
                     qPrintable(QString::number(slope)));
            QVERIFY2(within(centre.x - start.x(), rules::leadInReach), qPrintable(QString::number(centre.x - start.x())));
            const double row = last->pin == Pin::upperInput ? centre.y - start.y() : start.y() - centre.y;
            const rules::Range rows = last->pin == Pin::upperInput ? rules::rowAboveUpperPin : rules::rowBelowLowerPin;
            QVERIFY2(within(row, rows), qPrintable(QString::number(row)));
            if (line.size() > 2) {
                const QPointF before = line[line.size() - 3];
                QVERIFY(before.x() == start.x() || before.y() == start.y());
            }
        }
    }

    // Where leadInStart says a lead-in 35 px long begins, as the lead-ins of the pictures
    // that begin 35 px left of their pin do.
    void leadInStartsWhereThePicturesBeginTheirs_data() { addPictureRows(); }
    void leadInStartsWhereThePicturesBeginTheirs()
    {
        QFETCH(const Picture*, picture);
        for (const Route* route : routesOf(*picture)) {
            const auto& last = route->back().pin;
            if (!last || last->pin == Pin::input)
                continue;
            const Cell& cell = picture->cells[last->cell];
            const QPointF start = centreLine(*picture, *route).at(qsizetype(route->size()) - 2);
            if (std::abs(pinCentre(cell, last->pin).x - start.x() - 35) > 0.05)
                continue;
            const Point expected = rules::leadInStart(cell, last->pin);
            QVERIFY2(QLineF(start, toQt(expected)).length() <= 0.05,
                     qPrintable(QStringLiteral("%1, %2").arg(start.x()).arg(start.y())));
        }
    }

    // A lead-in placed before the gate cells were first asked for: lower pin (100, 114.4),
    // wire end 5.5 px left and 2 px below it, 29.5 px of 10-degree slant further left.
    void leadInStartDuringStaticInitialisation()
    {
        QCOMPARE(leadInPlacedEarly.x, 65.0);
        QVERIFY(std::abs(leadInPlacedEarly.y - (116.4 + 29.5 * std::tan(M_PI / 18))) < 1e-9);
    }

    // A branch starts on its wire's centre line and leaves it at a right angle.
    void branchesStartOnTheirWire_data() { addPictureRows(); }
    void branchesStartOnTheirWire()
    {
        QFETCH(const Picture*, picture);
        for (const Wire& wire : picture->wires) {
            const QPolygonF main = centreLine(*picture, wire.route);
            for (const Route& branch : wire.branches) {
                const QPolygonF line = centreLine(*picture, branch);
                QVERIFY2(distanceToPolyline(line[0], main) <= 1e-9, wire.signal);
                qsizetype segment = 0;
                while (distanceToSegment(line[0], main[segment], main[segment + 1]) > 1e-9)
                    ++segment;
                const QPointF along = main[segment + 1] - main[segment], away = line[1] - line[0];
                QCOMPARE(QPointF::dotProduct(along, away), 0.0);
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestPictureDescriptions)
#include "tst_pictureDescriptions.moc"
