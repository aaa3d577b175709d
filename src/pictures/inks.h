#pragma once

#include <QRgb>

// The inks and pens of every circuit picture, in logical pixels.
namespace pictures {

inline constexpr QRgb wireOlive = qRgb(100, 100, 25);
inline constexpr QRgb black = qRgb(0, 0, 0);
inline constexpr QRgb white = qRgb(255, 255, 255);

inline constexpr double wireWidth = 4;
inline constexpr double pinWidth = 1;
inline constexpr double outlineWidth = 2; // bodies, second back arcs, bubble rings, terminal stubs

inline constexpr double pinRadius = 7.4;    // at the ring's stroke centre
inline constexpr double bubbleRadius = 4.65; // at the ring's stroke centre

// A wire ends this far from the centre of its pin, on the pin's outer side, over the ring.
inline constexpr double wireEndOffset = 5.5;

} // namespace pictures
