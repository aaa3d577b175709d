#pragma once

#include "pictures/picture.h"

// What every picture keeps to, beyond its gate cells: how its wires come into the input pins
// and where a window may lay its controls over it. The pictures' tests check each picture
// against these.
namespace pictures::rules {

// A closed range of distances in pixels.
struct Range {
    double low, high;
};

// A wire into an input pin of a two-input gate ends in its lead-in: a straight slant at
// 10 degrees from the horizontal, down onto an upper pin or up onto a lower one (the wire's
// end at the pin is wireEnd). It begins 32 to 37 px left of the pin's centre, on the row the
// wire comes in on: 5.9 to 6.4 px above an upper pin's centre, 6.7 to 7.6 px below a lower
// one's. The wire reaches that point horizontally from the left, or vertically.
inline constexpr double leadInDegrees = 10;
inline constexpr Range leadInReach{32, 37};
inline constexpr Range rowAboveUpperPin{5.9, 6.4};
inline constexpr Range rowBelowLowerPin{6.7, 7.6};

// Where a lead-in into a two-input cell's pin begins that starts 35 px left of the pin's
// centre, as in the gate pictures: 6.2 px above an upper pin's row, 7.2 px below a lower one's.
Point leadInStart(const Cell& cell, Pin pin);

// A toggle input lies over the start of its wire, its middle within this of the wire's row.
// A value box lies across a horizontal stretch of its wire, as near its row as its window's
// layout puts it.
inline constexpr double inputOffWireRow = 1.0;

} // namespace pictures::rules
