/*
 * Describes each circuit picture as data: its size, its gate cells at their origins, and its named
 * wires, each with a main route and, where it forks, a branch. An enumerator serves as its cell's
 * index, so enum and cell list must keep the same order. Routes name a pin by cell index and
 * centreLine in paths.cpp turns that into coordinates later, so a wire's end follows its cell
 * while the typed corners stay put.
 */
#include "pictures/circuitPictures.h"

// Each picture names its cells, in the order of its list of cells, in an enum of its own.
namespace pictures {

namespace {

using logic::Gate;

// A gate picture: one two-input cell, a lead-in from each start to its pin and a short output wire.
Picture twoInputGatePicture(Gate kind, Point origin, WirePoint upperStart, WirePoint lowerStart,
                            WirePoint outputEnd)
{
    // The only cell has index 0. The typed starts must fit the origin: for AND, x is 38.3 - 35 =
    // 3.3; the upper wire ends at y = 32.3 - 13.2 - 1 = 18.1, and a 10 degree slant over 29.5 px
    // rises 5.2 from there, to 12.9.
    return {210, 65, {{kind, origin}},
            {{"a", {upperStart, upperInput(0)}},
             {"b", {lowerStart, lowerInput(0)}},
             {"out", {output(0), outputEnd}}}};
}

} // namespace

// The seven gate pictures, 210 x 65: cell kind, origin, start of each lead-in, end of the output wire.
const Picture andPicture = twoInputGatePicture(Gate::And,    {38.3, 32.3}, {3.3, 12.9}, {3.3, 53.9}, {207.9, 32.3});
const Picture orPicture = twoInputGatePicture(Gate::Or,      {37.7, 33.3}, {2.7, 13.9}, {2.7, 54.9}, {207.3, 33.3});
const Picture xorPicture = twoInputGatePicture(Gate::Xor,    {37.7, 33.3}, {2.7, 13.9}, {2.7, 54.9}, {207.3, 33.3});
const Picture nandPicture = twoInputGatePicture(Gate::Nand,  {38.1, 32.0}, {3.1, 12.6}, {3.1, 53.6}, {207.7, 32.0});
const Picture norPicture = twoInputGatePicture(Gate::Nor,    {38.2, 32.9}, {3.2, 13.5}, {3.2, 54.5}, {207.8, 32.9});
const Picture nxorPicture = twoInputGatePicture(Gate::Nxor,  {37.8, 32.7}, {2.8, 13.3}, {2.8, 54.3}, {207.4, 32.7});
// The one input pin lies on the cell's own row, so both wires are level at 32.2, without a slanted
// lead-in. Each is 30 px long: the input runs from 1.9 to 37.4 - 5.5 = 31.9.
const Picture notPicture = {210, 65, {{Gate::Not, {37.4, 32.2}}},
                            {{"a", {{1.9, 32.2}, input(0)}}, {"out", {output(0), {207.4, 32.2}}}}};

// The lambda runs at once and keeps its enum local, so each picture can have its own CellName. The
// branch of a starts on a's row, 14.0, and crosses b's row at x = 101.9 without joining it.
const Picture halfadder1Picture = [] {
    enum CellName { orTopLeft, andBottomLeft, notCentre, andTopRight };
    return Picture{
        830, 300,
        {
            {Gate::Or, {166.3, 33.4}},   // top left, d
            {Gate::And, {166.3, 267.1}}, // bottom left, C
            {Gate::Not, {403.9, 160.1}}, // centre, e
            {Gate::And, {640.4, 52.6}},  // top right, S
        },
        {
            {"a", {{13.4, 14.0}, {131.3, 14.0}, upperInput(orTopLeft)},
             {{{101.9, 14.0}, {101.9, 247.9}, {132.4, 247.9}, upperInput(andBottomLeft)}}},
            {"b", {{13.4, 55.0}, {131.3, 55.0}, lowerInput(orTopLeft)},
             {{{51.5, 55.0}, {51.5, 288.8}, {130.7, 288.8}, lowerInput(andBottomLeft)}}},
            {"d", {output(orTopLeft), {606.5, 33.4}, upperInput(andTopRight)}},
            {"C", {output(andBottomLeft), {822.8, 267.1}}, {{{367.7, 267.1}, {367.7, 160.1}, input(notCentre)}}},
            {"e", {output(notCentre), {605.2, 160.1}, {605.2, 74.2}, lowerInput(andTopRight)}},
            {"S", {output(andTopRight), {821.3, 52.6}}},
        },
    };
}();

// The two branches never meet: b's drops at x = 45.5, left of a's at 95.9, and runs right on row
// 198.3, below a's on 157.4.
const Picture halfadder2Picture = [] {
    enum CellName { xorTop, andBottom };
    return Picture{
        350, 210,
        {
            {Gate::Xor, {160.3, 33.8}},  // top, S
            {Gate::And, {161.1, 176.6}}, // bottom, C
        },
        {
            {"a", {{7.4, 14.6}, {126.4, 14.6}, upperInput(xorTop)},
             {{{95.9, 14.6}, {95.9, 157.4}, {127.2, 157.4}, upperInput(andBottom)}}},
            {"b", {{7.4, 55.5}, {124.7, 55.5}, lowerInput(xorTop)},
             {{{45.5, 55.5}, {45.5, 198.3}, {125.5, 198.3}, lowerInput(andBottom)}}},
            {"S", {output(xorTop), {341.4, 33.8}}},
            {"C", {output(andBottom), {341.9, 176.6}}},
        },
    };
}();

// Outputs run level into the next gate, so the rows of the cells depend on each other. The first
// XOR's row, 57.2, lies 7.6 px below the second XOR's lower pin at 35.2 + 14.4 = 49.6, the upper
// limit of rowBelowLowerPin; moving either cell vertically changes that distance.
const Picture adderPicture = [] {
    enum CellName { firstXor, firstAnd, secondXor, secondAnd, orBottomRight };
    return Picture{
        870, 250,
        {
            {Gate::Xor, {154.2, 57.2}},  // top left, d
            {Gate::And, {155.4, 216.3}}, // bottom left, e
            {Gate::Xor, {462.7, 35.2}},  // top right, S
            {Gate::And, {462.9, 175.6}}, // middle right, f
            {Gate::Or, {697.6, 194.9}},  // bottom right, C2
        },
        {
            {"C1", {{2.2, 15.9}, {428.6, 15.9}, upperInput(secondXor)},
             {{{398.5, 15.9}, {398.5, 156.4}, {429.2, 156.4}, upperInput(secondAnd)}}},
            {"a", {{3.0, 37.7}, {118.9, 37.7}, upperInput(firstXor)},
             {{{93.7, 37.7}, {93.7, 197.1}, {121.5, 197.1}, upperInput(firstAnd)}}},
            {"b", {{2.3, 78.4}, {121.6, 78.4}, lowerInput(firstXor)},
             {{{41.8, 78.4}, {41.8, 238.0}, {120.5, 238.0}, lowerInput(firstAnd)}}},
            {"d", {output(firstXor), {426.4, 57.2}, lowerInput(secondXor)},
             {{{347.4, 57.2}, {347.4, 197.1}, {428.8, 197.1}, lowerInput(secondAnd)}}},
            {"e", {output(firstAnd), {663.7, 216.3}, lowerInput(orBottomRight)}},
            {"S", {output(secondXor), {866.5, 35.2}}},
            {"f", {output(secondAnd), {663.3, 175.6}, upperInput(orBottomRight)}},
            {"C2", {output(orBottomRight), {867.2, 194.9}}},
        },
    };
}();

// Each output's branch feeds the other gate: Q_ goes down to the lower gate's upper pin, Q up to
// the upper gate's lower pin. Their slanted stretches cross near x = 180, y = 126 without being
// joined.
const Picture triggerPicture = [] {
    enum CellName { upperNor, lowerNor };
    return Picture{
        380, 250,
        {
            {Gate::Nor, {127.4, 32.6}},  // upper, Q_ = nor(Set, Q)
            {Gate::Nor, {128.6, 218.2}}, // lower, Q = nor(Q_, Reset)
        },
        {
            {"Set", {{2.1, 13.5}, {94.3, 13.5}, upperInput(upperNor)}},
            {"Reset", {{3.1, 239.9}, {93.5, 239.9}, lowerInput(lowerNor)}},
            {"Q_", {output(upperNor), {377.5, 32.6}},
             {{{323.0, 32.6}, {323.0, 80.3}, {38.2, 170.5}, {38.2, 198.9}, {94.3, 198.9}, upperInput(lowerNor)}}},
            {"Q", {output(lowerNor), {378.8, 218.2}},
             {{{322.0, 218.2}, {322.0, 170.6}, {38.3, 80.8}, {38.3, 54.3}, {92.2, 54.3}, lowerInput(upperNor)}}},
        },
    };
}();

namespace {
// Holds addresses, not copies, so the table needs no picture to be initialised yet. Code that runs
// during static initialisation can use the names and addresses, but must not count on a picture's
// contents.
const NamedPicture namedPictures[] = {
    {"and", &andPicture},
    {"or", &orPicture},
    {"xor", &xorPicture},
    {"not", &notPicture},
    {"nand", &nandPicture},
    {"nor", &norPicture},
    {"nxor", &nxorPicture},
    {"halfadder1", &halfadder1Picture},
    {"halfadder2", &halfadder2Picture},
    {"adder", &adderPicture},
    {"trigger", &triggerPicture},
};
} // namespace

// Constant: the benchmarks' static registration reads it before any dynamic initialisation.
constinit const std::span<const NamedPicture> allPictures = namedPictures;

} // namespace pictures
