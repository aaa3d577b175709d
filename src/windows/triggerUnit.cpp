/*
 * Shows a latch of two cross-coupled NOR gates by switching between two ready-made states instead
 * of computing one. The constructor opens the window in logic::resetState. From then on a click on
 * Set goes through logic1 and a click on Reset through logic2 to showState, which writes a whole
 * TriggerState to the value boxes. Pressing and releasing a button changes its own text and
 * nothing else, so the displayed state lasts until the next click.
 */
#include "windows/triggerUnit.h"

#include "logic/circuits.h"
#include "pictures/circuitPictures.h"
#include "widgets/signalText.h"

TtriggerForm* triggerForm = nullptr;

using namespace widgets;

namespace {
// A push button reads "1" while a mouse button holds it down.
void showHeld(PushButton* button, bool held) { button->setText(toQString(logic::caption(held))); }
} // namespace

TtriggerForm::TtriggerForm() : CircuitWindow("Триггер (2Nor)", {560, 345})
{
    using F = TtriggerForm;
    // The same state that logic2 shows, so a click on Reset straight after opening changes no box.
    const logic::TriggerState& start = logic::resetState; // the state at creation
    // The numbers in the names do not follow the signals' path: triggerEdit1 and triggerEdit3 are
    // the gate outputs, triggerEdit4 and triggerEdit2 the feedback inputs of the opposite gates.
    const Layout<F> layout = {
        {"Panel1", Kind::diagramPanel, form, 24, 16, 512, 304, {}, &F::Panel1},
        {"triggerImage", Kind::picture, "Panel1", 81, 24, 380, 250,
         {.picture = &pictures::triggerPicture,
          .spoken = {.name = "Схема триггера",
                     .description = "Схема триггера: два элемента ИЛИ-НЕ, выход каждого подан на вход другого; "
                                    "Set входит в верхний элемент, Reset в нижний."}},
         &F::triggerImage},
        {"triggerEdit1", Kind::framelessValueBox, "Panel1", 367, 46, 32, 22,
         {.signal = start.Qbar, .spoken = {.name = "не Q на выходе верхнего элемента"}}, &F::triggerEdit1},
        {"triggerEdit3", Kind::framelessValueBox, "Panel1", 367, 232, 32, 22,
         {.signal = start.Q, .spoken = {.name = "Q на выходе нижнего элемента"}}, &F::triggerEdit3},
        {"triggerEditQ_", Kind::framedValueBox, "Panel1", 458, 42, 32, 29,
         {.signal = start.Qbar, .spoken = {.name = "не Q"}}, &F::triggerEditQ_},
        {"triggerEditQ", Kind::framedValueBox, "Panel1", 458, 227, 32, 29,
         {.signal = start.Q, .spoken = {.name = "Q"}}, &F::triggerEditQ},
        // The labels over the output boxes say no more than the boxes' names.
        {"Label1", Kind::label, "Panel1", 469, 23, 11, 18, {.caption = "Q", .spoken = {.silent = true}}, &F::Label1},
        {"Label2", Kind::label, "Panel1", 469, 209, 11, 18, {.caption = "Q", .spoken = {.silent = true}}, &F::Label2},
        {"Label3", Kind::label, "Panel1", 469, 8, 9, 18, {.caption = "_", .spoken = {.silent = true}}, // over "Q": Q̄
         &F::Label3},
        {"triggerEdit4", Kind::framelessValueBox, "Panel1", 141, 211, 32, 22,
         {.signal = start.lowerGateUpperInput, .spoken = {.name = "не Q на входе нижнего элемента"}}, &F::triggerEdit4},
        {"triggerEdit2", Kind::framelessValueBox, "Panel1", 141, 67, 32, 22,
         {.signal = start.upperGateLowerInput, .spoken = {.name = "Q на входе верхнего элемента"}}, &F::triggerEdit2},
        // Reset is the first Tab stop and has the focus at the first show.
        {"triggerButton1", Kind::pushButton, "Panel1", 56, 23, 32, 29,
         {.caption = "0", .tabOrder = 1, .spoken = {.name = "Вход Set"}},
         &F::triggerButton1,
         {.click = &F::triggerButton1Click, .mouseDown = &F::triggerButton1MouseDown,
          .mouseUp = &F::triggerButton1MouseUp}},
        {"triggerButton2", Kind::pushButton, "Panel1", 56, 249, 32, 29,
         {.caption = "0", .tabOrder = 0, .spoken = {.name = "Вход Reset"}},
         &F::triggerButton2,
         {.click = &F::triggerButton2Click, .mouseDown = &F::triggerButton2MouseDown,
          .mouseUp = &F::triggerButton2MouseUp}},
        {"Label4", Kind::label, "Panel1", 30, 23, 21, 18,
         {.caption = "Set", .spoken = {.labels = "triggerButton1"}}, &F::Label4},
        {"Label5", Kind::label, "Panel1", 16, 249, 35, 18,
         {.caption = "Reset", .spoken = {.labels = "triggerButton2"}}, &F::Label5},
    };
    build(*this, layout);
}

// Set at 1 forces the upper NOR gate, and so not Q, to 0; the lower gate then has 0 at both inputs
// and gives Q = 1. Q fed back keeps the upper gate at 0 after the button is released.
void TtriggerForm::logic1() { showState(logic::setState); }

void TtriggerForm::logic2() { showState(logic::resetState); }

// Replaces all six values together; a box left out would keep the signal of the previous state.
// Qbar and Q each go to two boxes, at the gate and at the output.
void TtriggerForm::showState(const logic::TriggerState& state)
{
    triggerEdit1->show(state.Qbar);
    triggerEdit4->show(state.lowerGateUpperInput);
    triggerEdit3->show(state.Q);
    triggerEdit2->show(state.upperGateLowerInput);
    triggerEditQ_->show(state.Qbar);
    triggerEditQ->show(state.Q);
}

// Only the text changes here: a press that ends without a click leaves the latch as it was.
void TtriggerForm::triggerButton1MouseDown() { showHeld(triggerButton1, true); }

void TtriggerForm::triggerButton1MouseUp() { showHeld(triggerButton1, false); }

// The click touches the value boxes and the release only the button's text, so their order makes
// no difference.
void TtriggerForm::triggerButton1Click() { logic1(); }

void TtriggerForm::triggerButton2MouseDown() { showHeld(triggerButton2, true); }

void TtriggerForm::triggerButton2MouseUp() { showHeld(triggerButton2, false); }

void TtriggerForm::triggerButton2Click() { logic2(); }
