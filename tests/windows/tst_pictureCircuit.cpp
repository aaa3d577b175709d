// Reading a picture description as a circuit, on small descriptions with what the pictures of
// the windows cannot show: the faults that keep one from being a circuit, and a loop that
// never settles.
#include <QTest>

#include "pictureCircuit.h"

using logic::Gate;
using namespace pictures;

Q_DECLARE_METATYPE(pictures::Picture)

namespace {

// An AND cell with the wires given and its output wire.
Picture andCell(std::vector<Wire> inputs)
{
    inputs.push_back({"out", {output(0), {195, 50}}});
    return {200, 100, {{Gate::And, {40, 50}}}, inputs};
}

} // namespace

class TestPictureCircuit : public QObject {
    Q_OBJECT

private slots:
    void faults_data()
    {
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("sound") << andCell({{"a", {{5, 31}, upperInput(0)}}, {"b", {{5, 71}, lowerInput(0)}}})
                               << QStringList();
        QTest::newRow("a pin without a wire") << andCell({{"a", {{5, 31}, upperInput(0)}}})
                                              << QStringList{"input 2 of cell 0: 0 wires"};
        QTest::newRow("two wires at a pin")
            << andCell({{"a", {{5, 31}, upperInput(0)}},
                        {"b", {{5, 71}, lowerInput(0)}},
                        {"c", {{5, 81}, lowerInput(0)}}})
            << QStringList{"input 2 of cell 0: 2 wires"};
        // The lower output's wire ends on the upper one's.
        QTest::newRow("two outputs on one wire")
            << Picture{200, 100,
                       {{Gate::Not, {10, 20}}, {Gate::Not, {10, 70}}},
                       {{"a", {{2, 20}, input(0)}},
                        {"b", {{2, 70}, input(1)}},
                        {"c", {output(0), {195, 20}}},
                        {"d", {output(1), {170, 70}, {170, 20}}}}}
            << QStringList{"the net of wire c at (150.0, 20.0): 2 sources (outputs and free starts)"};
    }
    void faults()
    {
        QFETCH(Picture, picture);
        QFETCH(QStringList, faults);
        QCOMPARE(pictureCircuit::circuitOf(picture).faults, faults);
    }

    // A NOT gate whose output runs back to its input has no stable state.
    void aLoopWithoutAStableStateNeverSettles()
    {
        const Picture ring{200, 100, {{Gate::Not, {20, 50}}},
                           {{"a", {output(0), {190, 50}, {190, 90}, {5, 90}, {5, 50}, input(0)}}}};
        const pictureCircuit::Circuit circuit = pictureCircuit::circuitOf(ring);
        QCOMPARE(circuit.faults, QStringList());
        QVERIFY(circuit.inputNets.empty());
        QVERIFY(!pictureCircuit::settle(circuit, {}, pictureCircuit::Signals(circuit.nets.size())));
    }
};

QTEST_MAIN(TestPictureCircuit)
#include "tst_pictureCircuit.moc"
