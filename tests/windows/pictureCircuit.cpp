#include "pictureCircuit.h"

#include <QLineF>
#include <algorithm>
#include <limits>
#include <map>
#include <numeric>

#include "pictures/gateCells.h"
#include "pictures/paths.h"

namespace pictureCircuit {

namespace {

// Points are given to 0.1 pixel; a branch starts exactly on its wire's centre line.
constexpr double onLine = 0.05;

double distance(QPointF p, QLineF segment)
{
    const QPointF d = segment.p2() - segment.p1();
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - segment.p1(), d) / length2, 0.0, 1.0) : 0;
    return QLineF(p, segment.p1() + t * d).length();
}

double distance(QPointF p, const QPolygonF& line)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (qsizetype i = 1; i < line.size(); ++i)
        nearest = std::min(nearest, distance(p, QLineF(line[i - 1], line[i])));
    return nearest;
}

bool crosses(const QPolygonF& line, QRectF r)
{
    const QLineF edges[] = {{r.topLeft(), r.topRight()}, {r.topRight(), r.bottomRight()},
                            {r.bottomRight(), r.bottomLeft()}, {r.bottomLeft(), r.topLeft()}};
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QLineF segment(line[i - 1], line[i]);
        if (r.contains(segment.p1()) || r.contains(segment.p2()))
            return true;
        for (const QLineF& edge : edges)
            if (segment.intersects(edge) == QLineF::BoundedIntersection)
                return true;
    }
    return false;
}

QString pointText(QPointF p) { return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 1).arg(p.y(), 0, 'f', 1); }

struct Route {
    QString name; // for the faults: "wire a", "branch 1 of wire a"
    const pictures::Route* points;
    QPolygonF line;
};

// Where a pin of the description lies, as one of its cell's pins by the cell's symbol: an
// input by its place among the symbol's inputs, or -1 for the output; nothing where the
// symbol has no pin there.
std::optional<int> pinAt(const pictures::Cell& cell, pictures::Pin pin)
{
    const pictures::CellGeometry& symbol = pictures::geometryOf(cell.kind);
    const pictures::Point at = pictures::pinCentre(cell, pin);
    const auto here = [&](pictures::Point local) {
        return QLineF(QPointF(at.x, at.y), QPointF(cell.origin.x + local.x, cell.origin.y + local.y)).length() < onLine;
    };
    if (pin == pictures::Pin::output)
        return here(symbol.outputPin) ? std::optional(-1) : std::nullopt;
    for (std::size_t i = 0; i < symbol.inputPins.size(); ++i)
        if (here(symbol.inputPins[i]))
            return int(i);
    return std::nullopt;
}

} // namespace

Circuit circuitOf(const pictures::Picture& picture)
{
    std::vector<Route> routes;
    for (const pictures::Wire& wire : picture.wires) {
        routes.push_back(
            {QStringLiteral("wire %1").arg(wire.signal), &wire.route, pictures::centreLine(picture, wire.route)});
        for (std::size_t i = 0; i < wire.branches.size(); ++i)
            routes.push_back({QStringLiteral("branch %1 of wire %2").arg(i + 1).arg(wire.signal), &wire.branches[i],
                              pictures::centreLine(picture, wire.branches[i])});
    }

    // Routes joined where a free end of one lies on another.
    std::vector<std::size_t> joined(routes.size());
    std::iota(joined.begin(), joined.end(), 0);
    const auto root = [&](std::size_t r) {
        while (joined[r] != r)
            r = joined[r] = joined[joined[r]];
        return r;
    };
    std::vector<std::size_t> freeStarts;
    for (std::size_t r = 0; r < routes.size(); ++r)
        for (const bool start : {true, false}) {
            const pictures::WirePoint& end = start ? routes[r].points->front() : routes[r].points->back();
            if (end.pin)
                continue;
            const QPointF at = start ? routes[r].line.front() : routes[r].line.back();
            bool onAnother = false;
            for (std::size_t other = 0; other < routes.size(); ++other)
                if (other != r && distance(at, routes[other].line) < onLine) {
                    joined[root(r)] = root(other);
                    onAnother = true;
                }
            if (start && !onAnother)
                freeStarts.push_back(r);
        }

    Circuit circuit;
    std::map<std::size_t, int> netOfRoot;
    std::vector<int> netOf(routes.size());
    for (std::size_t r = 0; r < routes.size(); ++r) {
        const auto [it, added] = netOfRoot.try_emplace(root(r), int(circuit.nets.size()));
        if (added)
            circuit.nets.emplace_back();
        netOf[r] = it->second;
        circuit.nets[it->second].push_back(routes[r].line);
    }

    // The pins: each cell's inputs and output as its symbol has them.
    std::vector<std::vector<std::vector<int>>> inputWires(picture.cells.size());
    std::vector<std::vector<int>> outputWires(picture.cells.size());
    for (std::size_t c = 0; c < picture.cells.size(); ++c)
        inputWires[c].resize(pictures::geometryOf(picture.cells[c].kind).inputPins.size());
    for (std::size_t r = 0; r < routes.size(); ++r)
        for (const pictures::WirePoint& point : *routes[r].points) {
            if (!point.pin)
                continue;
            const pictures::Cell& cell = picture.cells[std::size_t(point.pin->cell)];
            const std::optional<int> pin = pinAt(cell, point.pin->pin);
            if (!pin)
                circuit.faults << routes[r].name + ": at a pin the symbol of cell " + QString::number(point.pin->cell)
                                      + " has not";
            else if (*pin < 0)
                outputWires[std::size_t(point.pin->cell)].push_back(netOf[r]);
            else
                inputWires[std::size_t(point.pin->cell)][std::size_t(*pin)].push_back(netOf[r]);
        }

    const auto one = [&](const std::vector<int>& nets, const QString& pin) {
        if (nets.size() != 1)
            circuit.faults << QStringLiteral("%1: %2 wires").arg(pin).arg(nets.size());
        return nets.empty() ? -1 : nets.front();
    };
    std::vector<int> sources(circuit.nets.size());
    for (std::size_t c = 0; c < picture.cells.size(); ++c) {
        Gate gate{picture.cells[c].kind, {}, one(outputWires[c], QStringLiteral("output of cell %1").arg(c))};
        for (std::size_t i = 0; i < inputWires[c].size(); ++i)
            gate.inputs.push_back(one(inputWires[c][i], QStringLiteral("input %1 of cell %2").arg(i + 1).arg(c)));
        for (const int net : outputWires[c])
            ++sources[std::size_t(net)];
        circuit.gates.push_back(gate);
    }
    for (const std::size_t r : freeStarts) {
        circuit.inputStarts.push_back(routes[r].line.front());
        circuit.inputNets.push_back(netOf[r]);
        ++sources[std::size_t(netOf[r])];
    }
    for (std::size_t r = 0; r < routes.size(); ++r)
        if (root(r) == r && sources[std::size_t(netOf[r])] != 1)
            circuit.faults << QStringLiteral("the net of %1 at %2: %3 sources (outputs and free starts)")
                                  .arg(routes[r].name, pointText(routes[r].line.front()))
                                  .arg(sources[std::size_t(netOf[r])]);
    return circuit;
}

std::optional<Signals> settle(const Circuit& circuit, const Signals& inputs, Signals from)
{
    for (std::size_t i = 0; i < inputs.size(); ++i)
        from[std::size_t(circuit.inputNets[i])] = inputs[i];
    // A circuit without loops settles within as many steps as it has gates.
    for (std::size_t step = 0; step <= 2 * circuit.gates.size() + 1; ++step) {
        Signals next = from;
        for (const Gate& gate : circuit.gates) {
            const logic::Signal a = from[std::size_t(gate.inputs.front())];
            const logic::Signal b = gate.inputs.size() > 1 ? from[std::size_t(gate.inputs[1])] : logic::Signal::zero;
            next[std::size_t(gate.output)] = logic::evaluate(gate.kind, a, b);
        }
        if (next == from)
            return from;
        from = std::move(next);
    }
    return std::nullopt;
}

std::optional<int> netAcross(const Circuit& circuit, QRectF rectangle)
{
    std::optional<int> nearest;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t net = 0; net < circuit.nets.size(); ++net)
        for (const QPolygonF& line : circuit.nets[net])
            if (crosses(line, rectangle) && distance(rectangle.center(), line) < nearestDistance) {
                nearest = int(net);
                nearestDistance = distance(rectangle.center(), line);
            }
    return nearest;
}

} // namespace pictureCircuit
