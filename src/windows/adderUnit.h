#pragma once

#include "widgets/circuitWindow.h"

// The full adder: a and b into a first XOR and a first AND gate, their XOR output d with
// the carry input C1 into a second XOR and a second AND gate, and an OR gate joining the
// two AND outputs into the carry output C2. Three toggle inputs, five value boxes, the
// truth table of the eight input combinations.
class TadderForm : public widgets::CircuitWindow {
public:
    TadderForm();

    // The controls, in their order of creation.
    widgets::TruthTable* adderStringGrid = nullptr;
    widgets::DiagramPanel* Panel1 = nullptr;
    widgets::Label* Label1 = nullptr;
    widgets::Label* Label5 = nullptr;
    widgets::Label* Label3 = nullptr;
    widgets::Label* Label6 = nullptr;
    widgets::Label* Label4 = nullptr;
    widgets::Label* Label11 = nullptr;
    widgets::Label* Label10 = nullptr;
    widgets::Label* Label9 = nullptr;
    widgets::ValueBox* adderand2Edit = nullptr;
    widgets::ValueBox* addercarryEdit = nullptr;
    widgets::ValueBox* addersumEdit = nullptr;
    widgets::ValueBox* adderand1Edit = nullptr;
    widgets::ValueBox* adderxorEdit = nullptr;
    widgets::PictureBox* adderImage = nullptr;
    widgets::ToggleInput* addercarrySpeedButton = nullptr;
    widgets::ToggleInput* adderSpeedButton1 = nullptr;
    widgets::ToggleInput* adderSpeedButton2 = nullptr;

private:
    // Reads the three inputs and shows d, e, S, f and C2. The inputs' click handlers
    // (addercarrySpeedButtonClick, adderSpeedButton1Click, adderSpeedButton2Click) set the
    // clicked input's caption by captionchange, then call it.
    void logic();
};

extern TadderForm* adderForm;
