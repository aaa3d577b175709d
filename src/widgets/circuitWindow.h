#pragma once

#include "widgets/layout.h"
#include "widgets/windowFrame.h"

namespace widgets {

// A circuit window: a silver frame of fixed client size, built from its layout table by
// build(*this, layout) in the constructor of the window class.
class CircuitWindow : public WindowFrame {
public:
    CircuitWindow(const QString& caption, QSize clientSize);

    // Sets a toggle input's caption from its down state: "1" down, "0" up.
    void captionchange(ToggleInput* button);
};

} // namespace widgets
