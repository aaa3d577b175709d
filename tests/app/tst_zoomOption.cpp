// The one option the program reads, --zoom PERCENT, among whatever else its command line holds.
#include <QtTest>

#include "app/zoomOption.h"

// The table-driven slot checks how readZoomOption treats a list of arguments. The other slot
// checks how zoomEverything alters the process environment, so it sets up the variable itself
// before each call.
class TestZoomOption : public QObject {
    Q_OBJECT

private slots:
    void read_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("percent"); // 0: none taken
        QTest::addColumn<bool>("complains");

        QTest::newRow("none") << QStringList{} << 0 << false;
        QTest::newRow("apart") << QStringList{"--zoom", "150"} << 150 << false;
        QTest::newRow("joined") << QStringList{"--zoom=200"} << 200 << false;
        // Both ends of the accepted range in one row: 50 must raise no complaint, and the later
        // 400 must win.
        QTest::newRow("the bounds") << QStringList{"--zoom", "50", "--zoom", "400"} << 400 << false;
        QTest::newRow("among Qt's options, ignored")
            << QStringList{"-title", "Другое", "-reverse", "--zoom", "125", "-style", "windows", "file"} << 125 << false;
        // 49 and 401 lie one step outside the range, so a bound moved by one shows up here or in
        // the row of the bounds.
        QTest::newRow("too small") << QStringList{"--zoom", "49"} << 0 << true;
        QTest::newRow("too big") << QStringList{"--zoom", "401"} << 0 << true;
        QTest::newRow("not whole") << QStringList{"--zoom", "150.5"} << 0 << true;
        QTest::newRow("not a number") << QStringList{"--zoom", "крупно"} << 0 << true;
        QTest::newRow("no value") << QStringList{"--zoom"} << 0 << true;
    }

    void read()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, percent);
        QFETCH(bool, complains);
        const ZoomOption option = readZoomOption(arguments);
        // An empty result compares as 0, which no accepted percentage can equal.
        QCOMPARE(option.percent.value_or(0), percent);
        QCOMPARE(!option.complaint.isEmpty(), complains);
    }

    // The teacher's zoom goes on top of the display scaling the system already asks of Qt.
    void multipliesTheSystemsScaling()
    {
        // A value inherited from the shell would be multiplied in; without one, 150 percent gives
        // 1.5.
        qunsetenv("QT_SCALE_FACTOR");
        zoomEverything(150);
        QCOMPARE(qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(), 1.5);
        // With a factor already present the two multiply: 1.25 * 200 / 100 = 2.5.
        qputenv("QT_SCALE_FACTOR", "1.25");
        zoomEverything(200);
        QCOMPARE(qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(), 2.5);
    }
};

QTEST_APPLESS_MAIN(TestZoomOption)
#include "tst_zoomOption.moc"
