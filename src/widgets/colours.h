#pragma once

#include <QColor>

// The fixed colours of the circuit windows. The system colours come from the palette:
// clBtnFace is QPalette::Button, clWindow QPalette::Base, clHighlight QPalette::Highlight
// and clHighlightText QPalette::HighlightedText.
namespace colours {

inline constexpr QColor clSilver{192, 192, 192}; // circuit window background, truth table lines
inline constexpr QColor clBlack{0, 0, 0};        // texts of toggle inputs, value boxes and tables
inline constexpr QColor tableAlternate{236, 244, 236}; // every second value row, TColor 15529196

} // namespace colours
