#pragma once

#include "widgets/circuitWindow.h"

// The half adder of four gates: an OR gate gives d = a or b, a first AND gate the carry
// C = a and b, a NOT gate e = not C and a second AND gate the sum S = d and e. Value boxes
// show d, C and e on the wires and S and C at the outputs.
class Thalfadder1Form : public widgets::CircuitWindow {
public:
    Thalfadder1Form();

    // The controls, in their order of creation.
    widgets::DiagramPanel* Panel1 = nullptr;
    widgets::TruthTable* halfadder1StringGrid = nullptr;
    widgets::PictureBox* halfadder1Image = nullptr;
    widgets::ToggleInput* halfadder1SpeedButton1 = nullptr;
    widgets::ValueBox* halfadder1sumEdit = nullptr;
    widgets::ValueBox* halfadder1carryEdit = nullptr;
    widgets::ValueBox* halfadder1orEdit = nullptr;
    widgets::ValueBox* halfadder1andEdit = nullptr;
    widgets::ValueBox* halfadder1notEdit = nullptr;
    widgets::ToggleInput* halfadder1SpeedButton2 = nullptr;
    widgets::Label* Label1 = nullptr;
    widgets::Label* Label2 = nullptr;
    widgets::Label* Label3 = nullptr;
    widgets::Label* Label4 = nullptr;
    widgets::Label* Label5 = nullptr;

private:
    // Reads both inputs and shows d, C (twice), e and S. The inputs' click handlers
    // (halfadder1SpeedButton1Click, halfadder1SpeedButton2Click) set the clicked input's
    // caption by captionchange, then call it.
    void logic();
};

extern Thalfadder1Form* halfadder1Form;
