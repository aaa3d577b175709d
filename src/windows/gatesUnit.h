#pragma once

#include "logic/gates.h"
#include "widgets/circuitWindow.h"

// The seven basic gates side by side, each in a group box of its own with its picture, a
// toggle input at each input, a value box at the output and its truth table. The gates
// are independent: a click recomputes only its own gate.
class TgatesForm : public widgets::CircuitWindow {
public:
    TgatesForm();

    // The controls, in their order of creation: each group box, then its contents.
    widgets::GroupBox* andGroupBox = nullptr;
    widgets::PictureBox* andImage = nullptr;
    widgets::ToggleInput* and1SpeedButton = nullptr;
    widgets::ToggleInput* and2SpeedButton = nullptr;
    widgets::ValueBox* andEdit = nullptr;
    widgets::TruthTable* andStringGrid = nullptr;
    widgets::GroupBox* orGroupBox = nullptr;
    widgets::PictureBox* orImage = nullptr;
    widgets::ToggleInput* or1SpeedButton = nullptr;
    widgets::ToggleInput* or2SpeedButton = nullptr;
    widgets::ValueBox* orEdit = nullptr;
    widgets::TruthTable* orStringGrid = nullptr;
    widgets::GroupBox* xorGroupBox = nullptr;
    widgets::PictureBox* xorImage = nullptr;
    widgets::ToggleInput* xor1SpeedButton = nullptr;
    widgets::ToggleInput* xor2SpeedButton = nullptr;
    widgets::ValueBox* xorEdit = nullptr;
    widgets::TruthTable* xorStringGrid = nullptr;
    widgets::GroupBox* nandGroupBox = nullptr;
    widgets::PictureBox* nandImage = nullptr;
    widgets::ToggleInput* nand1SpeedButton = nullptr;
    widgets::ToggleInput* nand2SpeedButton = nullptr;
    widgets::ValueBox* nandEdit = nullptr;
    widgets::TruthTable* nandStringGrid = nullptr;
    widgets::GroupBox* norGroupBox = nullptr;
    widgets::PictureBox* norImage = nullptr;
    widgets::ToggleInput* nor1SpeedButton = nullptr;
    widgets::ToggleInput* nor2SpeedButton = nullptr;
    widgets::ValueBox* norEdit = nullptr;
    widgets::TruthTable* norStringGrid = nullptr;
    widgets::GroupBox* nxorGroupBox = nullptr;
    widgets::PictureBox* nxorImage = nullptr;
    widgets::ToggleInput* nxor1SpeedButton = nullptr;
    widgets::ToggleInput* nxor2SpeedButton = nullptr;
    widgets::ValueBox* nxorEdit = nullptr;
    widgets::TruthTable* nxorStringGrid = nullptr;
    widgets::GroupBox* notGroupBox = nullptr;
    widgets::PictureBox* notImage = nullptr;
    widgets::ToggleInput* not1SpeedButton = nullptr;
    widgets::ValueBox* notEdit = nullptr;
    widgets::TruthTable* notStringGrid = nullptr;

private:
    // Each reads its own gate's inputs and shows the gate's output in its own value box.
    // The click handlers of its gate's inputs set the clicked input's caption by
    // captionchange, then call it: and1SpeedButtonClick, and2SpeedButtonClick (andgate),
    // or1SpeedButtonClick, or2SpeedButtonClick, xor1SpeedButtonClick, xor2SpeedButtonClick,
    // not1SpeedButtonClick, nand1SpeedButtonClick, nand2SpeedButtonClick, nor1SpeedButtonClick,
    // nor2SpeedButtonClick, nxor1SpeedButtonClick, nxor2SpeedButtonClick.
    void andgate();
    void orgate();
    void xorgate();
    void notgate();
    void nandgate();
    void norgate();
    void nxorgate();
    // b is null for the one-input NOT gate.
    static void showGate(logic::Gate gate, const widgets::ToggleInput* a, const widgets::ToggleInput* b,
                         widgets::ValueBox* output);
};

extern TgatesForm* gatesForm;
