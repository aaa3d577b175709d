// Where a window goes and at what zoom, for the screens classrooms have: one row per case, the
// screens as data (Qt's logical pixels, the taskbar as the part of a screen left out of its
// available area).
#include <QtTest>

#include "widgets/placement.h"

using namespace widgets;

namespace {

constexpr QSize gates(1023, 822), adder(1055, 573), halfadder2(508, 428), launcher(1000, 80);
// A window manager's frame: a 4-pixel border and a title bar.
const QMargins frame(4, 27, 4, 4);

Screens oneScreen(QRect screen, int taskbar)
{
    return {screen, {screen.adjusted(0, 0, 0, -taskbar)}};
}

} // namespace

Q_DECLARE_METATYPE(Screens)
Q_DECLARE_METATYPE(PlaceRule)

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void place_data()
    {
        QTest::addColumn<Screens>("screens");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<PlaceRule>("rule");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<qreal>("zoom");

        const PlaceRule centred;
        const PlaceRule atTen{false, {10, 10}};
        // Where a window fits, its place is the desktop's middle by its client size, exactly.
        QTest::newRow("gates, 1920 x 1080: its own place") << oneScreen({0, 0, 1920, 1080}, 40) << gates << centred
                                                           << QPoint(448, 129) << 1.0;
        QTest::newRow("launcher, 1024 x 768: at (10, 10)") << oneScreen({0, 0, 1024, 768}, 40) << launcher << atTen
                                                           << QPoint(10, 10) << 1.0;
        // Too low: the height decides the zoom; the frame's top at the screen's top, centred
        // across as its rule puts it for the smaller size.
        QTest::newRow("gates, 1366 x 768, taskbar 40") << oneScreen({0, 0, 1366, 768}, 40) << gates << centred
                                                       << QPoint(249, 0) << (728 - 31 - 0.5) / 822;
        QTest::newRow("gates, 1280 x 800") << oneScreen({0, 0, 1280, 800}, 40) << gates << centred
                                           << QPoint(186, 0) << (760 - 31 - 0.5) / 822;
        // Too wide: the width decides.
        QTest::newRow("adder, 1024 x 768") << oneScreen({0, 0, 1024, 768}, 40) << adder << centred
                                           << QPoint(0, 108) << (1024 - 8 - 0.5) / 1055;
        // 1920 x 1080 at 125 %: 1536 x 864 in Qt's pixels, the taskbar 40 of them.
        QTest::newRow("gates, 1536 x 864 with a taskbar") << oneScreen({0, 0, 1536, 864}, 40) << gates << centred
                                                          << QPoint(275, 0) << (824 - 31 - 0.5) / 822;
        // A taskbar at the top: the title bar goes below it.
        QTest::newRow("gates, panel at the top") << Screens{{0, 0, 1366, 768}, {{0, 30, 1366, 738}}} << gates
                                                 << centred << QPoint(243, 30) << (738 - 31 - 0.5) / 822;
        // A launcher zoomed by the teacher beyond the screen keeps its corner where it fits.
        QTest::newRow("launcher, 683 x 384") << oneScreen({0, 0, 683, 384}, 20) << launcher << atTen
                                             << QPoint(0, 10) << (683 - 8 - 0.5) / 1000;
        // Not even the smallest zoom fits: the title bar and the left edge stay on the screen.
        QTest::newRow("gates, 200 x 150") << oneScreen({0, 0, 200, 150}, 0) << gates << centred << QPoint(0, 0)
                                          << smallestZoom;

        // A laptop with a projector beside it: the desktop's middle falls on the boundary. A
        // window goes whole onto the screen its own place has its middle on, moved the least.
        const Screens laptopAndProjector{{0, 0, 2390, 768}, {{0, 0, 1366, 728}, {1366, 0, 1024, 768}}};
        QTest::newRow("half adder v2, laptop and projector")
            << laptopAndProjector << halfadder2 << centred << QPoint(850, 170) << 1.0;
        QTest::newRow("gates, laptop and projector")
            << laptopAndProjector << gates << centred << QPoint(491, 0) << (728 - 31 - 0.5) / 822;
        // A wide screen over a narrow one: a middle off both goes to the nearer screen.
        const Screens stacked{{0, 0, 2560, 2160}, {{0, 0, 2560, 1080}, {0, 1080, 1024, 1080}}};
        QTest::newRow("half adder v2, between stacked screens")
            << stacked << halfadder2 << centred << QPoint(1026, 621) << 1.0;
    }

    void place()
    {
        QFETCH(Screens, screens);
        QFETCH(QSize, client);
        QFETCH(PlaceRule, rule);
        QFETCH(QPoint, position);
        QFETCH(qreal, zoom);

        const Placement placement = widgets::place(rule, client, frame, screens);
        QCOMPARE(placement.zoom, zoom);
        QCOMPARE(placement.position, position);

        // Whatever the case, the title bar's start is on a screen, and a window zoomed above
        // the smallest zoom lies wholly within the area it was fitted to.
        const QRect placed(placement.position, zoomedSize(client, placement.zoom).grownBy(frame));
        const QRect area = availableAreaFor(placed, screens.available);
        QVERIFY(area.contains(placed.topLeft()));
        if (placement.zoom > smallestZoom)
            QVERIFY2(area.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(placed.x()).arg(placed.y())
                                                           .arg(placed.width()).arg(placed.height())));
    }

    // Rounding the zoomed client area never takes it past the room it was fitted to.
    void zoomedSizeFits()
    {
        for (int height = 300; height <= 900; ++height) {
            const Placement placement = widgets::place({}, gates, frame, oneScreen({0, 0, 1366, height}, 0));
            QVERIFY2(zoomedSize(gates, placement.zoom).height() + frame.top() + frame.bottom() <= height,
                     qPrintable(QString::number(height)));
        }
    }
};

QTEST_APPLESS_MAIN(TestPlacement)
#include "tst_placement.moc"
