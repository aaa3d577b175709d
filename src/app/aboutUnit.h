#pragma once

#include "widgets/windowFrame.h"

// The About window: the program's title, version, web address and credit, and its icon.
// Everything in it is set up at creation; it has no behaviour of its own.
class TaboutForm : public WindowFrame {
public:
    TaboutForm();
};

extern TaboutForm* aboutForm;
