// The program's command line: its own options, what it refuses, and Qt's options, which are
// Qt's to take before the program reads what is left.
#include <QApplication>
#include <QtTest>

#include <memory>
#include <vector>

#include "app/commandLine.h"

namespace {

// The argument a refusal names, between the quotes of its first line; empty for none.
QString named(const QString& refusal)
{
    const QString first = refusal.section(QLatin1Char('\n'), 0, 0);
    const qsizetype open = first.indexOf(QChar(u'«'));
    return open < 0 ? QString() : first.mid(open + 1, first.lastIndexOf(QChar(u'»')) - open - 1);
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void read_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("asked");   // "help", "version" or "" for neither
        QTest::addColumn<int>("percent");     // 0: no zoom taken
        QTest::addColumn<bool>("complains");  // about the zoom's value
        QTest::addColumn<QString>("refused"); // the argument the refusal names, or "" for none

        QTest::newRow("none") << QStringList{} << "" << 0 << false << "";
        QTest::newRow("zoom apart") << QStringList{"--zoom", "150"} << "" << 150 << false << "";
        QTest::newRow("zoom joined") << QStringList{"--zoom=200"} << "" << 200 << false << "";
        QTest::newRow("zoom, one dash") << QStringList{"-zoom", "125"} << "" << 125 << false << "";
        QTest::newRow("the bounds, the last taken") << QStringList{"--zoom", "50", "--zoom", "400"} << "" << 400 << false << "";
        QTest::newRow("zoom too small") << QStringList{"--zoom", "49"} << "" << 0 << true << "";
        QTest::newRow("zoom too big") << QStringList{"--zoom", "401"} << "" << 0 << true << "";
        QTest::newRow("zoom not whole") << QStringList{"--zoom", "150.5"} << "" << 0 << true << "";
        QTest::newRow("zoom not a number") << QStringList{"--zoom", "крупно"} << "" << 0 << true << "";
        QTest::newRow("zoom without a value") << QStringList{"--zoom"} << "" << 0 << true << "";
        QTest::newRow("help") << QStringList{"--help"} << "help" << 0 << false << "";
        QTest::newRow("help, short") << QStringList{"-h"} << "help" << 0 << false << "";
        QTest::newRow("version") << QStringList{"--version"} << "version" << 0 << false << "";
        QTest::newRow("version, short") << QStringList{"-v"} << "version" << 0 << false << "";
        QTest::newRow("a misspelt zoom") << QStringList{"--zom", "150"} << "" << 0 << false << "--zom";
        QTest::newRow("unknown, one dash, joined value") << QStringList{"-zom=150"} << "" << 0 << false << "-zom";
        QTest::newRow("the first unknown") << QStringList{"--zoom", "150", "--big", "--small"} << "" << 150 << false << "--big";
        QTest::newRow("a stray argument") << QStringList{"gates"} << "" << 0 << false << "gates";
        QTest::newRow("options end at --") << QStringList{"--", "--help"} << "" << 0 << false << "--help";
        QTest::newRow("help among unknowns") << QStringList{"--zom", "150", "--help"} << "help" << 0 << false << "--zom";
    }

    void read()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, asked);
        QFETCH(int, percent);
        QFETCH(bool, complains);
        QFETCH(QString, refused);
        const CommandLine line = readCommandLine(arguments);
        QCOMPARE(line.help, asked == QLatin1String("help"));
        QCOMPARE(line.version, asked == QLatin1String("version"));
        QCOMPARE(line.zoomPercent.value_or(0), percent);
        QCOMPARE(!line.zoomComplaint.isEmpty(), complains);
        if (refused.isEmpty()) {
            QCOMPARE(line.refusal, QString());
        } else {
            // Two lines on standard error: what was not understood, and where the help is.
            QCOMPARE(named(line.refusal), refused);
            QCOMPARE(line.refusal.section(QLatin1Char('\n'), 1), QStringLiteral("Справка: kvarbit --help\n"));
        }
    }

    // What QApplication leaves of a command line: its own options are gone, those of another
    // platform stay and are refused.
    void leftByQt_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("refused");

        QTest::newRow("Qt's own, the zoom kept")
            << QStringList{"-platform", "offscreen", "-style", "fusion", "-reverse", "-qwindowgeometry", "300x80+5+5",
                           "--qwindowtitle", "Другое", "-stylesheet=", "--zoom", "150"}
            << "";
        QTest::newRow("Qt's own among unknowns") << QStringList{"-style", "fusion", "--zom", "150"} << "--zom";
        QTest::newRow("an X11 option on another platform") << QStringList{"-display", ":1"} << "-display";
    }

    void leftByQt()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, refused);
        std::vector<QByteArray> bytes{QByteArrayLiteral("kvarbit")};
        for (const QString& argument : arguments)
            bytes.push_back(argument.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& argument : bytes)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        int argc = int(bytes.size());
        const auto application = std::make_unique<QApplication>(argc, argv.data());
        const CommandLine line = readCommandLine(QApplication::arguments().mid(1));
        QCOMPARE(named(line.refusal), refused);
    }

    // The teacher's zoom goes on top of the display scaling the system already asks of Qt.
    void multipliesTheSystemsScaling()
    {
        qunsetenv("QT_SCALE_FACTOR");
        zoomEverything(150);
        QCOMPARE(qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(), 1.5);
        qputenv("QT_SCALE_FACTOR", "1.25");
        zoomEverything(200);
        QCOMPARE(qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(), 2.5);
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandLine.moc"
