#pragma once

#include "widgets/circuitWindow.h"

// The half adder in its short form: an XOR gate gives the sum S = a xor b and an AND gate
// the carry C = a and b, both shown at the outputs.
class Thalfadder2Form : public widgets::CircuitWindow {
public:
    Thalfadder2Form();

    // The controls, in their order of creation.
    widgets::DiagramPanel* Panel1 = nullptr;
    widgets::TruthTable* halfadder2StringGrid = nullptr;
    widgets::PictureBox* halfadder2Image = nullptr;
    widgets::ToggleInput* halfadder2SpeedButton1 = nullptr;
    widgets::ToggleInput* halfadder2SpeedButton2 = nullptr;
    widgets::ValueBox* halfadder2sumEdit = nullptr;
    widgets::ValueBox* halfadder2carryEdit = nullptr;
    widgets::Label* Label2 = nullptr;
    widgets::Label* Label1 = nullptr;

private:
    // Reads both inputs and shows S, then C. The inputs' click handlers
    // (halfadder2SpeedButton1Click, halfadder2SpeedButton2Click) set the clicked input's
    // caption by captionchange, then call it.
    void logic();
};

extern Thalfadder2Form* halfadder2Form;
