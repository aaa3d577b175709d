#pragma once

#include <optional>
#include <vector>

#include "logic/gates.h"
#include "pictures/picture.h"

// The seven gate cells as drawn, relative to a cell's origin; the same in every picture.
namespace pictures {

// One stretch of a body outline, starting where the previous one ended: straight lines
// through its points, a smooth curve through them, or the circular arc through its three points.
enum class Shape : std::uint8_t { lines, smooth, arc };

struct Curve {
    Shape shape;
    std::vector<Point> points;
};

// A horizontal terminal stub on row y, running from x = from to x = to.
struct Stub {
    double y, from, to;
};

struct CellGeometry {
    std::vector<Curve> body;          // closed outline, filled white
    std::vector<Point> secondBackArc; // XOR and NXOR only: an open smooth curve behind the back
    std::optional<Point> bubble;      // centre of the inversion bubble
    std::vector<Point> inputPins;     // upper then lower; NOT has one
    Point outputPin;
    std::vector<Stub> stubs;
};

const CellGeometry& geometryOf(logic::Gate kind);

// The centre of a cell's pin, in picture coordinates.
Point pinCentre(const Cell& cell, Pin pin);

// Where a wire at that pin ends, 5.5 px out from its centre: an upper input's lead-in ends
// 1 px above the centre's row (so it points at the centre), a lower input's 2 px below it.
Point wireEnd(const Cell& cell, Pin pin);

} // namespace pictures
