// What every circuit window of the launcher's list keeps to: its title and client size as
// created, no control reaching beyond its parent, and its state kept while it is hidden.
#include <QTest>

#include "app/circuitWindowList.h"
#include "circuitChecks.h"

using namespace circuitChecks;

Q_DECLARE_METATYPE(const CircuitWindowEntry*)

namespace {

// The window of that name in the list; the test run aborts where there is none.
const CircuitWindowEntry* listed(const char* name)
{
    for (const CircuitWindowEntry& entry : circuitWindowList())
        if (qstrcmp(entry.name, name) == 0)
            return &entry;
    qFatal("no circuit window %s", name);
}

// A data row named after a window of the list, its first column the window.
QTestData& windowRow(const char* name) { return QTest::newRow(name) << listed(name); }

} // namespace

class TestAllCircuitWindows : public QObject {
    Q_OBJECT

private slots:
    // The windows' globals, where a test opened them, go with it.
    void cleanup() { forms::destroyForms(); }

    void titleAndSize_data()
    {
        QTest::addColumn<const CircuitWindowEntry*>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        windowRow("gates") << "Логические вентили" << QSize(1023, 822);
        windowRow("halfadder1") << "Полусумматор (2And + Or + Not)" << QSize(967, 514);
        windowRow("halfadder2") << "Полусумматор (Xor + And)" << QSize(508, 428);
        windowRow("adder") << "Сумматор (2Xor + 2And + Or)" << QSize(1055, 573);
        windowRow("trigger") << "Триггер (2Nor)" << QSize(560, 345);
    }
    void titleAndSize()
    {
        QFETCH(const CircuitWindowEntry*, window);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        const std::unique_ptr<widgets::CircuitWindow> created = window->create();
        QCOMPARE(created->windowTitle(), title);
        QCOMPARE(created->size(), size);
    }

    void nothingClipped_data()
    {
        QTest::addColumn<const CircuitWindowEntry*>("window");
        for (const CircuitWindowEntry& entry : circuitWindowList())
            windowRow(entry.name);
    }
    void nothingClipped()
    {
        QFETCH(const CircuitWindowEntry*, window);
        QCOMPARE(clipped(window->create().get()), QStringList());
    }

    // The clicks leave the box showing the value given; the window is opened, closed and
    // opened again as the launcher does.
    void stateKeptAcrossCloseAndReopen_data()
    {
        QTest::addColumn<const CircuitWindowEntry*>("window");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("shows");
        windowRow("gates") << QStringList{"and1SpeedButton", "xor1SpeedButton", "xor2SpeedButton", "not1SpeedButton"}
                           << "xorEdit" << "0";
        windowRow("halfadder1") << QStringList{"halfadder1SpeedButton2"} << "halfadder1sumEdit" << "1";
        windowRow("halfadder2") << QStringList{"halfadder2SpeedButton1", "halfadder2SpeedButton2"}
                                << "halfadder2carryEdit" << "1";
    }
    void stateKeptAcrossCloseAndReopen()
    {
        QFETCH(const CircuitWindowEntry*, window);
        QFETCH(QStringList, clicks);
        QFETCH(QString, box);
        QFETCH(QString, shows);
        keptAcrossCloseAndReopen(window->open, clicks);
        QCOMPARE(shown(control<widgets::ValueBox>(window->global(), box)), display(shows));
    }
};

QTEST_MAIN(TestAllCircuitWindows)
#include "tst_allCircuitWindows.moc"
