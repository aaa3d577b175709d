#pragma once

#include "widgets/circuitWindow.h"

namespace logic {
struct TriggerState;
}

// The set-reset latch of two NOR gates. It is never evaluated: a completed click on Set
// or Reset shows that state as a whole in six value boxes, on the two outputs and on the
// two feedback wires. The push buttons read "1" only while a mouse button holds them down.
class TtriggerForm : public widgets::CircuitWindow {
public:
    TtriggerForm();

    // The controls, in their order of creation.
    widgets::DiagramPanel* Panel1 = nullptr;
    widgets::PictureBox* triggerImage = nullptr;
    widgets::ValueBox* triggerEdit1 = nullptr;
    widgets::ValueBox* triggerEdit3 = nullptr;
    widgets::ValueBox* triggerEditQ_ = nullptr;
    widgets::ValueBox* triggerEditQ = nullptr;
    widgets::Label* Label1 = nullptr;
    widgets::Label* Label2 = nullptr;
    widgets::Label* Label3 = nullptr;
    widgets::ValueBox* triggerEdit4 = nullptr;
    widgets::ValueBox* triggerEdit2 = nullptr;
    widgets::PushButton* triggerButton1 = nullptr;
    widgets::PushButton* triggerButton2 = nullptr;
    widgets::Label* Label4 = nullptr;
    widgets::Label* Label5 = nullptr;

private:
    void logic1(); // the Set state
    void logic2(); // the Reset state
    void showState(const logic::TriggerState& state);

    void triggerButton1MouseDown();
    void triggerButton1MouseUp();
    void triggerButton1Click();
    void triggerButton2MouseDown();
    void triggerButton2MouseUp();
    void triggerButton2Click();
};

extern TtriggerForm* triggerForm;
