#include "windows/gatesUnit.h"

#include "pictures/circuitPictures.h"

TgatesForm* gatesForm = nullptr;

using namespace widgets;
using logic::Gate;
using logic::Signal;
using F = TgatesForm;

namespace {

// What sets one gate's group box apart; the controls inside are the same for every gate,
// named after its prefix: andGroupBox, andImage, and1SpeedButton, and2SpeedButton,
// andEdit, andStringGrid.
struct GateBox {
    // The window's members that receive the box, its picture, value box and truth table.
    struct Members {
        GroupBox* F::*box;
        PictureBox* F::*image;
        ValueBox* F::*output;
        TruthTable* F::*truthTable;
    };
    // A toggle input's member and click handler.
    struct Input {
        ToggleInput* F::*member = nullptr;
        void (F::*click)() = nullptr;
    };
    QString prefix;
    QString caption;
    QString spoken; // the gate as a screen reader names it: "И", "исключающее ИЛИ"
    QPoint position;
    Gate gate;
    const pictures::Picture* picture;
    QList<QStringList> truthTable; // the title row, then the value rows
    Members members;
    Input first;
    Input second = {}; // none for the one-input NOT gate
};

// The box of a two-input gate and the shorter box of NOT, whose one input is taller and
// centred on its single wire.
struct BoxShape {
    QSize size, client;
    QRect firstInput, truthTable;
};
constexpr BoxShape twoInputBox{{313, 264}, {309, 246}, {22, 16, 32, 30}, {46, 112, 210, 128}};
constexpr BoxShape oneInputBox{{313, 208}, {309, 190}, {22, 33, 32, 34}, {47, 104, 210, 80}};
constexpr QRect imageAt{47, 18, 210, 65};
constexpr QRect secondInputAt{22, 57, 32, 30};
constexpr QRect outputAt{254, 34, 32, 32};

Control<F> row(const QString& name, Kind kind, const QString& parent, QRect at, Settings settings = {},
               Member<F> member = {}, Handlers<F> on = {})
{
    return {name, kind, parent, at.left(), at.top(), at.width(), at.height(), std::move(settings),
            std::move(member), on};
}

// The group box and its controls, in their order of creation.
void addGateBox(Layout<F>& layout, const GateBox& g, int tabOrder)
{
    const bool twoInputs = g.second.member;
    const BoxShape& shape = twoInputs ? twoInputBox : oneInputBox;
    const QString box = g.prefix + "GroupBox";
    // The box's font is taken over by the captions and texts of its controls.
    const QString element = "элемент " + g.spoken;
    layout.push_back(row(box, Kind::groupBox, form, {g.position, shape.size},
                         {.caption = g.caption, .client = shape.client, .font = controlFont, .tabOrder = tabOrder,
                          .spoken = {.name = "Элемент " + g.spoken}},
                         g.members.box));
    const QString description = twoInputs ? "Условное обозначение: %1, слева входы a и b, справа выход."
                                          : "Условное обозначение: %1, слева вход a, справа выход.";
    layout.push_back(row(g.prefix + "Image", Kind::picture, box, imageAt,
                         {.picture = g.picture,
                          .spoken = {.name = "Схема: " + element, .description = description.arg(element)}},
                         g.members.image));
    layout.push_back(row(g.prefix + "1SpeedButton", Kind::toggleInput, box, shape.firstInput,
                         {.group = 1, .spoken = {.name = "Вход a"}}, g.first.member, {.click = g.first.click}));
    if (twoInputs)
        layout.push_back(row(g.prefix + "2SpeedButton", Kind::toggleInput, box, secondInputAt,
                             {.group = 2, .spoken = {.name = "Вход b"}}, g.second.member, {.click = g.second.click}));
    layout.push_back(row(g.prefix + "Edit", Kind::framedValueBox, box, outputAt,
                         {.signal = logic::evaluate(g.gate, Signal::zero, Signal::zero),
                          .spoken = {.name = "Выход " + g.spoken}},
                         g.members.output));
    layout.push_back(row(g.prefix + "StringGrid", Kind::truthTable, box, shape.truthTable,
                         {.cells = g.truthTable, .spoken = {.name = "Таблица истинности: " + element}},
                         g.members.truthTable));
}

} // namespace

TgatesForm::TgatesForm() : CircuitWindow("Логические вентили", {1023, 822})
{
    // The value rows list (a, b) as (0, 0), (1, 0), (0, 1), (1, 1): a changes first.
    const GateBox gateBoxes[] = {
        {"and", "And (и)", "И", {16, 16}, Gate::And, &pictures::andPicture,
         {{"a", "b", "a and b"}, {"0", "0", "0"}, {"1", "0", "0"}, {"0", "1", "0"}, {"1", "1", "1"}},
         {&F::andGroupBox, &F::andImage, &F::andEdit, &F::andStringGrid},
         {&F::and1SpeedButton, &F::and1SpeedButtonClick}, {&F::and2SpeedButton, &F::and2SpeedButtonClick}},
        {"or", "Or (или)", "ИЛИ", {352, 16}, Gate::Or, &pictures::orPicture,
         {{"a", "b", "a or b"}, {"0", "0", "0"}, {"1", "0", "1"}, {"0", "1", "1"}, {"1", "1", "1"}},
         {&F::orGroupBox, &F::orImage, &F::orEdit, &F::orStringGrid},
         {&F::or1SpeedButton, &F::or1SpeedButtonClick}, {&F::or2SpeedButton, &F::or2SpeedButtonClick}},
        {"xor", "Xor (исключающее или)", "исключающее ИЛИ", {688, 16}, Gate::Xor, &pictures::xorPicture,
         {{"a", "b", "a xor b"}, {"0", "0", "0"}, {"1", "0", "1"}, {"0", "1", "1"}, {"1", "1", "0"}},
         {&F::xorGroupBox, &F::xorImage, &F::xorEdit, &F::xorStringGrid},
         {&F::xor1SpeedButton, &F::xor1SpeedButtonClick}, {&F::xor2SpeedButton, &F::xor2SpeedButtonClick}},
        {"nand", "Nand (не и)", "И-НЕ", {16, 536}, Gate::Nand, &pictures::nandPicture,
         {{"a", "b", "a nand b"}, {"0", "0", "1"}, {"1", "0", "1"}, {"0", "1", "1"}, {"1", "1", "0"}},
         {&F::nandGroupBox, &F::nandImage, &F::nandEdit, &F::nandStringGrid},
         {&F::nand1SpeedButton, &F::nand1SpeedButtonClick}, {&F::nand2SpeedButton, &F::nand2SpeedButtonClick}},
        {"nor", "Nor (не или)", "ИЛИ-НЕ", {352, 536}, Gate::Nor, &pictures::norPicture,
         {{"a", "b", "a nor b"}, {"0", "0", "1"}, {"1", "0", "0"}, {"0", "1", "0"}, {"1", "1", "0"}},
         {&F::norGroupBox, &F::norImage, &F::norEdit, &F::norStringGrid},
         {&F::nor1SpeedButton, &F::nor1SpeedButtonClick}, {&F::nor2SpeedButton, &F::nor2SpeedButtonClick}},
        {"nxor", "Nxor (не исключающее или)", "исключающее ИЛИ-НЕ", {688, 536}, Gate::Nxor, &pictures::nxorPicture,
         {{"a", "b", "a nxor b"}, {"0", "0", "1"}, {"1", "0", "0"}, {"0", "1", "0"}, {"1", "1", "1"}},
         {&F::nxorGroupBox, &F::nxorImage, &F::nxorEdit, &F::nxorStringGrid},
         {&F::nxor1SpeedButton, &F::nxor1SpeedButtonClick}, {&F::nxor2SpeedButton, &F::nxor2SpeedButtonClick}},
        {"not", "Not (не)", "НЕ", {352, 304}, Gate::Not, &pictures::notPicture,
         {{"a", "not a"}, {"0", "1"}, {"1", "0"}},
         {&F::notGroupBox, &F::notImage, &F::notEdit, &F::notStringGrid},
         {&F::not1SpeedButton, &F::not1SpeedButtonClick}},
    };

    Layout<F> layout;
    int tabOrder = 0;
    for (const GateBox& g : gateBoxes)
        addGateBox(layout, g, tabOrder++);
    build(*this, layout);
}

void TgatesForm::showGate(Gate gate, const ToggleInput* a, const ToggleInput* b, ValueBox* output)
{
    output->show(logic::evaluate(gate, a->signal(), b ? b->signal() : Signal::zero));
}

void TgatesForm::andgate() { showGate(Gate::And, and1SpeedButton, and2SpeedButton, andEdit); }
void TgatesForm::orgate() { showGate(Gate::Or, or1SpeedButton, or2SpeedButton, orEdit); }
void TgatesForm::xorgate() { showGate(Gate::Xor, xor1SpeedButton, xor2SpeedButton, xorEdit); }
void TgatesForm::notgate() { showGate(Gate::Not, not1SpeedButton, nullptr, notEdit); }
void TgatesForm::nandgate() { showGate(Gate::Nand, nand1SpeedButton, nand2SpeedButton, nandEdit); }
void TgatesForm::norgate() { showGate(Gate::Nor, nor1SpeedButton, nor2SpeedButton, norEdit); }
void TgatesForm::nxorgate() { showGate(Gate::Nxor, nxor1SpeedButton, nxor2SpeedButton, nxorEdit); }

void TgatesForm::and1SpeedButtonClick() { captionchange(and1SpeedButton); andgate(); }
void TgatesForm::and2SpeedButtonClick() { captionchange(and2SpeedButton); andgate(); }
void TgatesForm::or1SpeedButtonClick() { captionchange(or1SpeedButton); orgate(); }
void TgatesForm::or2SpeedButtonClick() { captionchange(or2SpeedButton); orgate(); }
void TgatesForm::xor1SpeedButtonClick() { captionchange(xor1SpeedButton); xorgate(); }
void TgatesForm::xor2SpeedButtonClick() { captionchange(xor2SpeedButton); xorgate(); }
void TgatesForm::not1SpeedButtonClick() { captionchange(not1SpeedButton); notgate(); }
void TgatesForm::nand1SpeedButtonClick() { captionchange(nand1SpeedButton); nandgate(); }
void TgatesForm::nand2SpeedButtonClick() { captionchange(nand2SpeedButton); nandgate(); }
void TgatesForm::nor1SpeedButtonClick() { captionchange(nor1SpeedButton); norgate(); }
void TgatesForm::nor2SpeedButtonClick() { captionchange(nor2SpeedButton); norgate(); }
void TgatesForm::nxor1SpeedButtonClick() { captionchange(nxor1SpeedButton); nxorgate(); }
void TgatesForm::nxor2SpeedButtonClick() { captionchange(nxor2SpeedButton); nxorgate(); }
