#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "logic/gates.h"

// A circuit picture as data: its size, its gate cells and its wires.
namespace pictures {

// A position in continuous pixel coordinates: pixel (i, j) covers (i, j) to (i + 1, j + 1).
struct Point {
    double x = 0;
    double y = 0;
};

// The pins of a gate cell. Two-input cells have the upper and lower inputs, NOT has the one input.
enum class Pin : std::uint8_t { upperInput, lowerInput, input, output };

// A gate cell, placed by its origin: the x of its input pin centres and the y of its output pin centre.
struct Cell {
    logic::Gate kind;
    Point origin;
};

// A pin of the cell at position `cell` in its picture's list of cells.
struct PinOf {
    int cell;
    Pin pin;
};

constexpr PinOf upperInput(int cell) { return {cell, Pin::upperInput}; }
constexpr PinOf lowerInput(int cell) { return {cell, Pin::lowerInput}; }
constexpr PinOf input(int cell) { return {cell, Pin::input}; }
constexpr PinOf output(int cell) { return {cell, Pin::output}; }

// A point of a wire's centre line: a position, or a pin where the wire starts (output) or ends
// (input). The point listed before an input pin is where the wire's lead-in begins.
struct WirePoint {
    WirePoint(double x, double y) : at{x, y} {}
    WirePoint(Point point) : at(point) {}
    WirePoint(PinOf pin) : pin(pin) {}

    Point at;
    std::optional<PinOf> pin;
};

using Route = std::vector<WirePoint>;

// One signal's wire: its route, and the branches that start on that route's centre line.
struct Wire {
    const char* signal = "";
    Route route;
    std::vector<Route> branches = {};
};

// A picture's width or height in pixels, a multiple of 5: at the export's 90 dpi a point (1/72
// inch) is 0.8 pixel, and a PDF page is a whole number of points, so only such a side gives a
// page exactly as large as the picture. Any other side fails to compile where the picture is
// declared.
class Side {
public:
    static constexpr int multiple = 5;
    consteval Side(int pixels) : pixels_(pixels)
    {
        if (pixels % multiple != 0)
            throw "a picture's width and height are multiples of 5 pixels, for a PDF page of whole points";
    }
    constexpr operator int() const { return pixels_; }

private:
    int pixels_;
};

struct Picture {
    Side width = 0;
    Side height = 0;
    std::vector<Cell> cells = {};
    std::vector<Wire> wires = {};
};

} // namespace pictures
