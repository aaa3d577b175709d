#pragma once

#include <QFont>

namespace widgets {

// A font named by family and character height in pixels (the em height, without internal
// leading). Where the family is missing, fontconfig substitutes another at the same height.
struct Font {
    const char* family = nullptr; // nullptr: the parent's font
    int pixelHeight = 0;
};

// Toggle input captions, value box texts, push buttons and the gate group boxes.
inline constexpr Font controlFont{"DejaVu Serif", 18};
// Truth tables, title row and value rows alike.
inline constexpr Font tableFont{"DejaVu Sans", 15};

QFont pixelFont(Font font);

} // namespace widgets
