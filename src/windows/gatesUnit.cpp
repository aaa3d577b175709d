/*
 * Describes seven logic gates in one table and turns each entry into the rows of a group box:
 * picture, toggle inputs, value box and truth table. The constructor collects the rows of all
 * gates in a single layout and hands it to build once. A click on an input runs the gate's own
 * recompute method, which passes that gate's controls to the shared showGate. Start values, truth
 * tables and clicks all take their results from logic::evaluate, so they agree as long as a gate's
 * entry and its recompute method name the same gate.
 */
#include "windows/gatesUnit.h"

#include "pictures/circuitPictures.h"
#include "widgets/truthTableRows.h"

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
        // Pointers to members, not to controls: an entry can be written before a single control
        // exists, and the rows carry these pointers on to build.
        GroupBox* F::*box;
        PictureBox* F::*image;
        ValueBox* F::*output;
        TruthTable* F::*truthTable;
    };
    QString prefix;
    QString caption;
    QString spoken; // the gate as a screen reader names it: "И", "исключающее ИЛИ"
    QPoint position;
    Gate gate;
    const pictures::Picture* picture;
    QString outputTitle; // the title of its truth table's last column
    Members members;
    void (F::*recompute)(); // andgate for the AND gate: the click handlers' second step
    ToggleInput* F::*first;
    ToggleInput* F::*second = nullptr; // none for the one-input NOT gate
};

// The box of a two-input gate and the shorter box of NOT, whose one input is taller and
// centred on its single wire.
struct BoxShape {
    // size is the whole group box and client the area inside its frame, in both shapes 4 pixels
    // less in width and 18 less in height, so the two have to be changed together.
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
    // A null second input pointer alone marks a one-input gate; the shape, the description, the
    // second toggle and the titles below all depend on it.
    const bool twoInputs = g.second;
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
                         {.group = 1, .spoken = {.name = "Вход a"}}, g.first, {.recompute = g.recompute}));
    if (twoInputs)
        layout.push_back(row(g.prefix + "2SpeedButton", Kind::toggleInput, box, secondInputAt,
                             {.group = 2, .spoken = {.name = "Вход b"}}, g.second, {.recompute = g.recompute}));
    // The toggles get no start signal here, so the value box opens with the result for inputs 0
    // and 0: 0 for AND, but 1 for NAND, NOR, NXOR and NOT.
    layout.push_back(row(g.prefix + "Edit", Kind::framedValueBox, box, outputAt,
                         {.signal = logic::evaluate(g.gate, Signal::zero, Signal::zero),
                          .spoken = {.name = "Выход " + g.spoken}},
                         g.members.output));
    const QStringList titles = twoInputs ? QStringList{"a", "b", g.outputTitle} : QStringList{"a", g.outputTitle};
    // The last title belongs to the output, so the number of inputs is one less: three titles give
    // 2, and NOT's two titles give 1.
    const QList<QStringList> cells = truthTableCells(titles, countingOrder(int(titles.size()) - 1),
                                                     [&g](const Inputs& in) {
                                                         // For NOT there is no in[1] to read; evaluate still
                                                         // takes a second signal, and zero fills it here as
                                                         // in showGate.
                                                         const Signal b = in.size() > 1 ? in[1] : Signal::zero;
                                                         return std::vector{logic::evaluate(g.gate, in[0], b)};
                                                     });
    layout.push_back(row(g.prefix + "StringGrid", Kind::truthTable, box, shape.truthTable,
                         {.cells = cells, .spoken = {.name = "Таблица истинности: " + element}},
                         g.members.truthTable));
}

} // namespace

TgatesForm::TgatesForm() : CircuitWindow("Логические вентили", {1023, 822})
{
    // The table stands inside the constructor because the recompute methods are private and can be
    // named only from the class's own code. The columns start at x 16, 352 and 688, which leaves
    // 23 pixels between boxes 313 wide; NOT sits alone between the two rows, from y 304 to 512.
    const GateBox gateBoxes[] = {
        {"and", "And (и)", "И", {16, 16}, Gate::And, &pictures::andPicture, "a and b",
         {&F::andGroupBox, &F::andImage, &F::andEdit, &F::andStringGrid},
         &F::andgate, &F::and1SpeedButton, &F::and2SpeedButton},
        {"or", "Or (или)", "ИЛИ", {352, 16}, Gate::Or, &pictures::orPicture, "a or b",
         {&F::orGroupBox, &F::orImage, &F::orEdit, &F::orStringGrid},
         &F::orgate, &F::or1SpeedButton, &F::or2SpeedButton},
        {"xor", "Xor (исключающее или)", "исключающее ИЛИ", {688, 16}, Gate::Xor, &pictures::xorPicture, "a xor b",
         {&F::xorGroupBox, &F::xorImage, &F::xorEdit, &F::xorStringGrid},
         &F::xorgate, &F::xor1SpeedButton, &F::xor2SpeedButton},
        {"nand", "Nand (не и)", "И-НЕ", {16, 536}, Gate::Nand, &pictures::nandPicture, "a nand b",
         {&F::nandGroupBox, &F::nandImage, &F::nandEdit, &F::nandStringGrid},
         &F::nandgate, &F::nand1SpeedButton, &F::nand2SpeedButton},
        {"nor", "Nor (не или)", "ИЛИ-НЕ", {352, 536}, Gate::Nor, &pictures::norPicture, "a nor b",
         {&F::norGroupBox, &F::norImage, &F::norEdit, &F::norStringGrid},
         &F::norgate, &F::nor1SpeedButton, &F::nor2SpeedButton},
        {"nxor", "Nxor (не исключающее или)", "исключающее ИЛИ-НЕ", {688, 536}, Gate::Nxor, &pictures::nxorPicture, "a nxor b",
         {&F::nxorGroupBox, &F::nxorImage, &F::nxorEdit, &F::nxorStringGrid},
         &F::nxorgate, &F::nxor1SpeedButton, &F::nxor2SpeedButton},
        {"not", "Not (не)", "НЕ", {352, 304}, Gate::Not, &pictures::notPicture, "not a",
         {&F::notGroupBox, &F::notImage, &F::notEdit, &F::notStringGrid},
         &F::notgate, &F::not1SpeedButton},
    };

    Layout<F> layout;
    int tabOrder = 0;
    // Tab order follows the table, 0 to 6, so NOT comes last although it stands in the middle of
    // the window.
    for (const GateBox& g : gateBoxes)
        addGateBox(layout, g, tabOrder++);
    build(*this, layout);
}

void TgatesForm::showGate(Gate gate, const ToggleInput* a, const ToggleInput* b, ValueBox* output)
{
    // Only b may be null. a and output are used unchecked, so build must have filled the members
    // before a recompute method runs.
    output->show(logic::evaluate(gate, a->signal(), b ? b->signal() : Signal::zero));
}

// The gate is named here and again in the constructor's table, which supplies the start value and
// the truth table; change both together, or a click shows a result that disagrees with the table.
void TgatesForm::andgate() { showGate(Gate::And, and1SpeedButton, and2SpeedButton, andEdit); }
void TgatesForm::orgate() { showGate(Gate::Or, or1SpeedButton, or2SpeedButton, orEdit); }
void TgatesForm::xorgate() { showGate(Gate::Xor, xor1SpeedButton, xor2SpeedButton, xorEdit); }
void TgatesForm::notgate() { showGate(Gate::Not, not1SpeedButton, nullptr, notEdit); }
void TgatesForm::nandgate() { showGate(Gate::Nand, nand1SpeedButton, nand2SpeedButton, nandEdit); }
void TgatesForm::norgate() { showGate(Gate::Nor, nor1SpeedButton, nor2SpeedButton, norEdit); }
void TgatesForm::nxorgate() { showGate(Gate::Nxor, nxor1SpeedButton, nxor2SpeedButton, nxorEdit); }
