/*
 * Lays out the full adder's window and keeps its value boxes in step with the three toggle inputs.
 * The truth table is computed once, while the layout is put together, by the same adder function
 * that later feeds the boxes, so the two agree. From then on data flows one way: the inputs name
 * logic() as their recompute handler, and it reads all three afresh and writes every box. No
 * result is stored between calls.
 */
#include "windows/adderUnit.h"

#include "logic/circuits.h"
#include "pictures/circuitPictures.h"
#include "widgets/truthTableRows.h"

// Starts null and is not set by the constructor, so whoever creates the form has to assign it.
TadderForm* adderForm = nullptr;

using namespace widgets;
using logic::Signal;

namespace {

// The rows by the number of inputs at 1, and within one number a before b before C1; the
// columns not in the order in which the boxes are written.
QList<QStringList> truthTable()
{
    return truthTableCells({"a", "b", "C1", "d = a xor b", "S = C1 xor d", "e = a and b", "f = C1 and d", "C2 = e or f"},
                           byInputsAtOne(3), [](const Inputs& in) {
                               // in[0], in[1] and in[2] are a, b and C1, as in the first three
                               // titles. The combination (1, 1, 0), fifth in this order, gives the
                               // row 1 1 0 0 0 1 0 1.
                               const logic::FullAdder r = logic::fullAdder(in[0], in[1], in[2]);
                               // These match the last five titles by position alone, so a column
                               // moved in one list has to move in the other.
                               return std::vector{r.d, r.S, r.e, r.f, r.C2};
                           });
}

} // namespace

TadderForm::TadderForm() : CircuitWindow("Сумматор (2Xor + 2And + Or)", {1055, 573})
{
    using F = TadderForm;
    // Entries refer to one another by name: the parent and `labels` strings repeat another entry's
    // first field, so renaming a control means changing those too. Panel1 stands before the
    // controls it holds, as zooming places parents first.
    const Layout<F> layout = {
        {"adderStringGrid", Kind::truthTable, form, 104, 328, 850, 224,
         {.cells = truthTable(), .spoken = {.name = "Таблица истинности: сумматор"}}, &F::adderStringGrid},
        {"Panel1", Kind::diagramPanel, form, 24, 16, 1008, 292, {}, &F::Panel1},
        {"Label1", Kind::label, "Panel1", 903, 184, 86, 18,
         {.caption = "Перенос (C2)", .spoken = {.labels = "addercarryEdit"}}, &F::Label1},
        {"Label5", Kind::label, "Panel1", 912, 25, 65, 18,
         {.caption = "Сумма (S)", .spoken = {.labels = "addersumEdit"}}, &F::Label5},
        {"Label3", Kind::label, "Panel1", 699, 167, 5, 18,
         {.caption = "f", .spoken = {.labels = "adderand2Edit"}}, &F::Label3},
        {"Label6", Kind::label, "Panel1", 385, 209, 8, 18,
         {.caption = "e", .spoken = {.labels = "adderand1Edit"}}, &F::Label6},
        {"Label4", Kind::label, "Panel1", 384, 49, 9, 18,
         {.caption = "d", .spoken = {.labels = "adderxorEdit"}}, &F::Label4},
        {"Label11", Kind::label, "Panel1", 25, 81, 9, 18,
         {.caption = "b", .spoken = {.labels = "adderSpeedButton2"}}, &F::Label11},
        {"Label10", Kind::label, "Panel1", 24, 51, 8, 18,
         {.caption = "a", .spoken = {.labels = "adderSpeedButton1"}}, &F::Label10},
        {"Label9", Kind::label, "Panel1", 16, 17, 18, 18,
         {.caption = "C1", .spoken = {.labels = "addercarrySpeedButton"}}, &F::Label9},
        {"adderand2Edit", Kind::framelessValueBox, "Panel1", 686, 186, 32, 22,
         {.spoken = {.name = "Промежуточный сигнал f"}}, &F::adderand2Edit},
        {"addercarryEdit", Kind::framedValueBox, "Panel1", 929, 201, 32, 29,
         {.spoken = {.name = "Перенос C2"}}, &F::addercarryEdit},
        {"addersumEdit", Kind::framedValueBox, "Panel1", 929, 43, 32, 29,
         {.spoken = {.name = "Сумма S"}}, &F::addersumEdit},
        {"adderand1Edit", Kind::framelessValueBox, "Panel1", 373, 227, 32, 22,
         {.spoken = {.name = "Промежуточный сигнал e"}}, &F::adderand1Edit},
        {"adderxorEdit", Kind::framelessValueBox, "Panel1", 373, 68, 32, 22,
         {.spoken = {.name = "Промежуточный сигнал d"}}, &F::adderxorEdit},
        {"adderImage", Kind::picture, "Panel1", 64, 22, 870, 250,
         {.picture = &pictures::adderPicture,
          .spoken = {.name = "Схема сумматора",
                     .description = "Схема сумматора: элемент исключающее ИЛИ даёт d из a и b, второй такой "
                                    "элемент даёт сумму S из C1 и d, элементы И дают e из a и b и f из C1 и d, "
                                    "элемент ИЛИ даёт перенос C2 из e и f."}},
         &F::adderImage},
        {"addercarrySpeedButton", Kind::toggleInput, "Panel1", 37, 17, 32, 30,
         {.group = 3, .spoken = {.name = "Перенос C1"}}, &F::addercarrySpeedButton, {.recompute = &F::logic}},
        {"adderSpeedButton1", Kind::toggleInput, "Panel1", 37, 51, 32, 30,
         {.group = 1, .spoken = {.name = "Вход a"}}, &F::adderSpeedButton1, {.recompute = &F::logic}},
        {"adderSpeedButton2", Kind::toggleInput, "Panel1", 37, 81, 32, 30,
         {.group = 2, .spoken = {.name = "Вход b"}}, &F::adderSpeedButton2, {.recompute = &F::logic}},
    };
    build(*this, layout);
}

// Uses control pointers that are null until the layout is built, so it must not run before that.
void TadderForm::logic()
{
    // The arguments go a, b, C1, as for the table. With a = 1, b = 0 and C1 going from 0 to 1, d
    // stays 1 and e stays 0, while S turns 0 and f and C2 turn 1, so three boxes change their
    // text.
    const logic::FullAdder r = logic::fullAdder(adderSpeedButton1->signal(), adderSpeedButton2->signal(),
                                                addercarrySpeedButton->signal());
    adderxorEdit->show(r.d);
    adderand1Edit->show(r.e);
    addersumEdit->show(r.S);
    adderand2Edit->show(r.f);
    addercarryEdit->show(r.C2);
}
