#include "pictures/gateCells.h"

#include <array>

#include "pictures/inks.h"

namespace pictures {

namespace {

using logic::Gate;

// The shapes are made when the cells are first asked for, so that a picture described
// during static initialisation may already place wires by its cells' pins.
std::vector<Curve> andBody()
{
    return {
        {Shape::lines, {{36.9, 30.3}, {36.9, -29.7}, {66.9, -29.7}}}, // back, top edge
        {Shape::arc, {{66.9, -29.7}, {96.9, 0.3}, {66.9, 30.3}}},     // front half circle
        {Shape::lines, {{66.9, 30.3}, {36.9, 30.3}}},                 // bottom edge
    };
}

std::vector<Curve> orBody()
{
    return {
        {Shape::smooth, // top edge, from the top back corner to the tip
         {{31.1, -30.1}, {44, -30.0}, {52, -29.8}, {56, -29.6}, {60, -29.1}, {64, -28.1}, {68, -26.8},
          {72, -25.2}, {76, -23.1}, {80, -20.3}, {84, -17.0}, {87.0, -14}, {90.3, -10}, {91.8, -8},
          {93.1, -6}, {94.3, -4}, {96.0, -0.3}}},
        {Shape::smooth, // bottom edge, from the tip to the bottom back corner
         {{96.0, -0.3}, {93.8, 4}, {92.7, 6}, {91.2, 8}, {89.6, 10}, {86.2, 14}, {84, 16.1}, {80, 19.5},
          {76, 22.3}, {72, 24.6}, {68, 26.4}, {64, 27.8}, {60, 28.8}, {56, 29.5}, {52, 29.7}, {44, 29.8},
          {30.9, 29.9}}},
        {Shape::smooth, // back, from the bottom back corner to the top back corner
         {{30.9, 29.9}, {32.3, 27}, {33.7, 24}, {35.2, 20}, {35.8, 18}, {37.5, 12}, {38.1, 8}, {38.5, 4},
          {38.7, 0}, {38.6, -4}, {38.4, -8}, {36.9, -16}, {35.8, -20}, {34.2, -24}, {32.7, -27},
          {31.1, -30.1}}},
    };
}

std::vector<Point> xorSecondBackArc()
{
    return {
        {22.3, -30.2}, {23.1, -28}, {24.2, -26}, {25.2, -24}, {26.1, -22}, {26.8, -20}, {28.0, -16},
        {29.4, -8},    {29.6, -4},  {29.8, 0},   {29.6, 4},   {29.2, 8},   {28.6, 12},  {26.9, 18},
        {26.3, 20},    {25.7, 22},  {24.8, 24},  {23.9, 26},  {22.9, 28},  {22.3, 30.2},
    };
}

std::vector<Curve> triangle()
{
    return {
        {Shape::lines, {{37.2, -29.7}, {97.5, 0.0}, {37.2, 30.1}, {37.2, -29.7}}},
    };
}

// A two-input cell. Its input stubs run from the pin rings to the body's back (at the row's
// x), its output stub from the body's front or the bubble's right side to the output pin's ring.
CellGeometry twoInputCell(const std::vector<Curve>& body, const std::vector<Point>& secondBackArc,
                          std::optional<Point> bubble, double upperBack, double lowerBack, double front)
{
    const Point outputPin{134.1, 0};
    const double outputFrom = bubble ? bubble->x + bubbleRadius : front;
    return {body,
            secondBackArc,
            bubble,
            {{0, -13.2}, {0, 14.4}},
            outputPin,
            {{-12.9, pinRadius, upperBack},
             {14.7, pinRadius, lowerBack},
             {0, outputFrom, outputPin.x - pinRadius}}};
}

CellGeometry notCell()
{
    const Point inputPin{0, 0}, outputPin{134.5, 0}, bubble{102.8, -0.1};
    return {triangle(),
            {},
            bubble,
            {inputPin},
            outputPin,
            {{0, pinRadius, 37.2}, {0, bubble.x + bubbleRadius, outputPin.x - pinRadius}}};
}

} // namespace

const CellGeometry& geometryOf(Gate kind)
{
    // In the order of logic::Gate.
    static const std::array<CellGeometry, 7> cells = {
        twoInputCell(andBody(), {}, {}, 36.9, 36.9, 96.9),                                // And
        twoInputCell(orBody(), {}, {}, 37.5, 36.9, 96.0),                                 // Or
        twoInputCell(orBody(), xorSecondBackArc(), {}, 37.5, 36.9, 96.0),                 // Xor
        notCell(),                                                                        // Not
        twoInputCell(andBody(), {}, Point{102.6, -0.2}, 36.9, 36.9, 96.9),                // Nand
        twoInputCell(orBody(), {}, Point{102.2, -0.2}, 37.5, 36.9, 96.0),                 // Nor
        twoInputCell(orBody(), xorSecondBackArc(), Point{102.3, -0.3}, 37.5, 36.9, 96.0), // Nxor
    };
    return cells[static_cast<std::size_t>(kind)];
}

Point pinCentre(const Cell& cell, Pin pin)
{
    const CellGeometry& geometry = geometryOf(cell.kind);
    const Point local = pin == Pin::output       ? geometry.outputPin
                        : pin == Pin::lowerInput ? geometry.inputPins.back()
                                                 : geometry.inputPins.front();
    return {cell.origin.x + local.x, cell.origin.y + local.y};
}

Point wireEnd(const Cell& cell, Pin pin)
{
    const Point centre = pinCentre(cell, pin);
    switch (pin) {
    case Pin::upperInput: return {centre.x - wireEndOffset, centre.y - 1.0};
    case Pin::lowerInput: return {centre.x - wireEndOffset, centre.y + 2.0};
    case Pin::input: return {centre.x - wireEndOffset, centre.y};
    case Pin::output: break;
    }
    return {centre.x + wireEndOffset, centre.y};
}

} // namespace pictures
