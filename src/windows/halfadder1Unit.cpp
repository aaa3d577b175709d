/*
 * Builds the window of a half adder made of four gates and recomputes it on each click. The
 * constructor lists the controls as rows, with start values from logic::halfAdder1 at inputs 0 and
 * 0, and passes them to build. Afterwards both toggle inputs run logic(), which calls the same
 * function with the current signals and shows its four results in five value boxes. The truth
 * table is filled through that function too, so table, start values and clicks agree.
 */
#include "windows/halfadder1Unit.h"

#include "logic/circuits.h"
#include "pictures/circuitPictures.h"
#include "widgets/truthTableRows.h"

Thalfadder1Form* halfadder1Form = nullptr;

using namespace widgets;

Thalfadder1Form::Thalfadder1Form() : CircuitWindow("Полусумматор (2And + Or + Not)", {967, 514})
{
    using F = Thalfadder1Form;
    // The boxes start with the circuit at a = 0, b = 0.
    const logic::HalfAdder1 zero = logic::halfAdder1(logic::Signal::zero, logic::Signal::zero);
    // Rows refer to one another by name, as parent or in a label's .labels entry, so a renamed
    // control must be changed in those strings as well. The picture precedes the boxes and toggles
    // that lie over it, since Qt stacks later siblings on top: it spans x 31 to 861, and the sum
    // box starts at 848.
    const Layout<F> layout = {
        {"Panel1", Kind::diagramPanel, form, 24, 16, 920, 336, {}, &F::Panel1},
        {"halfadder1StringGrid", Kind::truthTable, form, 184, 368, 594, 128,
         {.cells = truthTableCells({"a", "b", "d = a or b", "C = a and b", "e = not C", "S = d and e"},
                                   countingOrder(2),
                                   [](const Inputs& in) {
                                       const logic::HalfAdder1 r = logic::halfAdder1(in[0], in[1]);
                                       // The order must match the titles after a and b. For a = 1,
                                       // b = 1 the row reads d = 1, C = 1, e = 0, S = 0.
                                       return std::vector{r.d, r.C, r.e, r.S};
                                   }),
          .spoken = {.name = "Таблица истинности: полусумматор"}},
         &F::halfadder1StringGrid},
        {"halfadder1Image", Kind::picture, "Panel1", 31, 17, 830, 300,
         {.picture = &pictures::halfadder1Picture,
          .spoken = {.name = "Схема полусумматора",
                     .description = "Схема полусумматора: элемент ИЛИ даёт d, элемент И даёт перенос C, "
                                    "элемент НЕ даёт e из C, второй элемент И даёт сумму S из d и e."}},
         &F::halfadder1Image},
        {"halfadder1SpeedButton1", Kind::toggleInput, "Panel1", 16, 16, 32, 30,
         {.group = 1, .spoken = {.name = "Вход a"}}, &F::halfadder1SpeedButton1, {.recompute = &F::logic}},
        {"halfadder1sumEdit", Kind::framedValueBox, "Panel1", 848, 54, 32, 29,
         {.signal = zero.S, .spoken = {.name = "Сумма S"}}, &F::halfadder1sumEdit},
        {"halfadder1carryEdit", Kind::framedValueBox, "Panel1", 848, 269, 32, 29,
         {.signal = zero.C, .spoken = {.name = "Перенос C"}}, &F::halfadder1carryEdit},
        {"halfadder1orEdit", Kind::framelessValueBox, "Panel1", 363, 39, 32, 22,
         {.signal = zero.d, .spoken = {.name = "Промежуточный сигнал d"}}, &F::halfadder1orEdit},
        {"halfadder1andEdit", Kind::framelessValueBox, "Panel1", 363, 273, 32, 22,
         {.signal = zero.C, .spoken = {.name = "Промежуточный сигнал C"}}, &F::halfadder1andEdit},
        {"halfadder1notEdit", Kind::framelessValueBox, "Panel1", 602, 166, 31, 22,
         {.signal = zero.e, .spoken = {.name = "Промежуточный сигнал e"}}, &F::halfadder1notEdit},
        {"halfadder1SpeedButton2", Kind::toggleInput, "Panel1", 16, 57, 32, 30,
         {.group = 2, .spoken = {.name = "Вход b"}}, &F::halfadder1SpeedButton2, {.recompute = &F::logic}},
        {"Label1", Kind::label, "Panel1", 831, 32, 65, 18,
         {.caption = "Сумма (S)", .spoken = {.labels = "halfadder1sumEdit"}}, &F::Label1},
        {"Label2", Kind::label, "Panel1", 825, 248, 78, 18,
         {.caption = "Перенос (C)", .spoken = {.labels = "halfadder1carryEdit"}}, &F::Label2},
        {"Label3", Kind::label, "Panel1", 374, 21, 9, 18,
         {.caption = "d", .spoken = {.labels = "halfadder1orEdit"}}, &F::Label3},
        {"Label4", Kind::label, "Panel1", 373, 254, 10, 18,
         {.caption = "C", .spoken = {.labels = "halfadder1andEdit"}}, &F::Label4},
        {"Label5", Kind::label, "Panel1", 614, 147, 8, 18,
         {.caption = "e", .spoken = {.labels = "halfadder1notEdit"}}, &F::Label5},
    };
    build(*this, layout);
}

void Thalfadder1Form::logic()
{
    // This method is called logic as well, but a name before :: is looked up only among namespaces
    // and types, so logic:: still reaches the namespace.
    const logic::HalfAdder1 r = logic::halfAdder1(halfadder1SpeedButton1->signal(), halfadder1SpeedButton2->signal());
    halfadder1orEdit->show(r.d);
    // C has two boxes, one on the wire and one at the carry output, and both must follow it.
    halfadder1andEdit->show(r.C);
    halfadder1carryEdit->show(r.C);
    halfadder1notEdit->show(r.e);
    halfadder1sumEdit->show(r.S);
}
