/*
 * Shows a half adder of one XOR and one AND gate, with no intermediate signals. The constructor
 * passes a list of rows to build, with the output boxes set to the result of logic::halfAdder2 for
 * inputs 0 and 0. Later clicks on either toggle run logic(), which calls that function again with
 * the current signals and refreshes both boxes.
 */
#include "windows/halfadder2Unit.h"

#include "logic/circuits.h"
#include "pictures/circuitPictures.h"
#include "widgets/truthTableRows.h"

Thalfadder2Form* halfadder2Form = nullptr;

using namespace widgets;

Thalfadder2Form::Thalfadder2Form() : CircuitWindow("Полусумматор (Xor + And)", {508, 428})
{
    using F = Thalfadder2Form;
    // The boxes start with the circuit at a = 0, b = 0.
    const logic::HalfAdder2 zero = logic::halfAdder2(logic::Signal::zero, logic::Signal::zero);
    // Panel1 comes before the rows that name it as parent, and the picture before the toggles and
    // boxes that overlap it: it ends at x 388, while the output boxes start at 377.
    const Layout<F> layout = {
        {"Panel1", Kind::diagramPanel, form, 32, 16, 448, 248, {}, &F::Panel1},
        {"halfadder2StringGrid", Kind::truthTable, form, 56, 280, 400, 128,
         {.cells = truthTableCells({"a", "b", "S = a xor b", "C = a and b"}, countingOrder(2),
                                   [](const Inputs& in) {
                                       const logic::HalfAdder2 r = logic::halfAdder2(in[0], in[1]);
                                       // S comes before C, as in the titles: a = 1, b = 1 gives S
                                       // = 0 and C = 1, while a = 1, b = 0 gives S = 1 and C = 0.
                                       return std::vector{r.S, r.C};
                                   }),
          .spoken = {.name = "Таблица истинности: полусумматор"}},
         &F::halfadder2StringGrid},
        {"halfadder2Image", Kind::picture, "Panel1", 38, 17, 350, 210,
         {.picture = &pictures::halfadder2Picture,
          .spoken = {.name = "Схема полусумматора",
                     .description = "Схема полусумматора: элемент исключающее ИЛИ и элемент И."}},
         &F::halfadder2Image},
        {"halfadder2SpeedButton1", Kind::toggleInput, "Panel1", 16, 17, 32, 30,
         {.group = 1, .spoken = {.name = "Вход a"}}, &F::halfadder2SpeedButton1, {.recompute = &F::logic}},
        {"halfadder2SpeedButton2", Kind::toggleInput, "Panel1", 16, 58, 32, 30,
         {.group = 2, .spoken = {.name = "Вход b"}}, &F::halfadder2SpeedButton2, {.recompute = &F::logic}},
        {"halfadder2sumEdit", Kind::framedValueBox, "Panel1", 377, 36, 32, 29,
         {.signal = zero.S, .spoken = {.name = "Сумма S"}}, &F::halfadder2sumEdit},
        {"halfadder2carryEdit", Kind::framedValueBox, "Panel1", 377, 179, 32, 29,
         {.signal = zero.C, .spoken = {.name = "Перенос C"}}, &F::halfadder2carryEdit},
        {"Label2", Kind::label, "Panel1", 356, 159, 78, 18,
         {.caption = "Перенос (C)", .spoken = {.labels = "halfadder2carryEdit"}}, &F::Label2},
        {"Label1", Kind::label, "Panel1", 360, 16, 65, 18,
         {.caption = "Сумма (S)", .spoken = {.labels = "halfadder2sumEdit"}}, &F::Label1},
    };
    build(*this, layout);
}

void Thalfadder2Form::logic()
{
    // Both inputs are read afresh, so it does not matter which of them was clicked.
    const logic::HalfAdder2 r = logic::halfAdder2(halfadder2SpeedButton1->signal(), halfadder2SpeedButton2->signal());
    halfadder2sumEdit->show(r.S);
    halfadder2carryEdit->show(r.C);
}
