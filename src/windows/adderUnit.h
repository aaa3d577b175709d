#pragma once

#include "widgets/circuitWindow.h"

// The full adder: a and b into a first XOR and a first AND gate, their XOR output d with
// the carry input C1 into a second XOR and a second AND gate, and an OR gate joining the
// two AND outputs into the carry output C2. Three toggle inputs, five value boxes, the
// truth table of the eight input combinations.
class TadderForm : public widgets::CircuitWindow {
public:
    TadderForm();

    widgets::ToggleInput* addercarrySpeedButton = nullptr;
    widgets::ToggleInput* adderSpeedButton1 = nullptr;
    widgets::ToggleInput* adderSpeedButton2 = nullptr;
    widgets::ValueBox* adderxorEdit = nullptr;
    widgets::ValueBox* adderand1Edit = nullptr;
    widgets::ValueBox* addersumEdit = nullptr;
    widgets::ValueBox* adderand2Edit = nullptr;
    widgets::ValueBox* addercarryEdit = nullptr;

private:
    // Reads the three inputs and shows d, e, S, f and C2.
    void logic();

    void addercarrySpeedButtonClick();
    void adderSpeedButton1Click();
    void adderSpeedButton2Click();
};

extern TadderForm* adderForm;
