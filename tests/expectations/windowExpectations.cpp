/*
 * Builds the table of expected windows on first use, finds a window in it by name and lists the
 * input combinations of a circuit. The gate circuits are generated from one short row per gate,
 * while the adders are written out in full. Each circuit's rule passes a combination to the logic
 * core and returns the signals by name. The signal names given to inputs and boxes must be keys of
 * that result, because users of the table look them up there. A combination from rows() goes
 * straight into the rule, so its order is that of the circuit's inputs.
 */
#include "windowExpectations.h"

#include <QtGlobal>
#include <algorithm>

#include "logic/circuits.h"
#include "logic/gates.h"
#include "pictures/circuitPictures.h"

namespace expectations {

namespace {

using logic::Gate;

// A gate's group box: input a, and b but for NOT, and the box at the end of the output wire.
struct GateRow {
    // Starts the name of every control in the group box: "and" gives "and1SpeedButton", "andEdit"
    // and "andStringGrid".
    const char* prefix;
    Gate gate;
    const char* spoken; // "И", "исключающее ИЛИ"
    // Heads the last column of the truth table, whose signal is "out".
    const char* outputTitle;
    const pictures::Picture* picture;
};

// Fills in what the gates share. The second input, its column and its signal are left out together
// for NOT, which makes its truth table two rows long instead of four.
Circuit gateCircuit(const GateRow& g)
{
    const QString prefix = QString::fromLatin1(g.prefix), element = QStringLiteral("элемент ") + g.spoken;
    const bool twoInputs = g.gate != Gate::Not;
    std::vector<Control> inputs{{prefix + "1SpeedButton", "a", "Вход a"}};
    std::vector<Column> columns{{"a", "a"}};
    if (twoInputs) {
        inputs.push_back({prefix + "2SpeedButton", "b", "Вход b"});
        columns.push_back({"b", "b"});
    }
    columns.push_back({g.outputTitle, "out"});
    // The rule outlives the row g refers to, which is local to gateCircuits(), so it captures
    // copies and not g.
    const Gate gate = g.gate;
    return {.scope = QStringLiteral("Элемент ") + g.spoken,
            .table = prefix + "StringGrid",
            .tableSpoken = "Таблица истинности: " + element,
            .columns = columns,
            .inputs = inputs,
            .boxes = {{prefix + "Edit", "out", QStringLiteral("Выход ") + g.spoken, {}, true}},
            .rule = [gate, twoInputs](const Inputs& in) {
                // A combination for NOT has one element, so in[1] must not be read; the zero just
                // fills the parameter of evaluate.
                const Signal b = twoInputs ? in[1] : Signal::zero;
                Signals s{{"a", in[0]}, {"out", logic::evaluate(gate, in[0], b)}};
                // The map names b only where the circuit has such an input.
                if (twoInputs)
                    s["b"] = b;
                return s;
            },
            .image = prefix + "Image",
            .imageSpoken = "Схема: " + element,
            .picture = g.picture,
            // The value boxes sit on one row in every group box while the pictures' output
            // rows lie between 32.0 and 33.3.
            .boxOffWire = 1.3};
}

std::vector<Circuit> gateCircuits()
{
    const GateRow gates[] = {
        {"and", Gate::And, "И", "a and b", &pictures::andPicture},
        {"or", Gate::Or, "ИЛИ", "a or b", &pictures::orPicture},
        {"xor", Gate::Xor, "исключающее ИЛИ", "a xor b", &pictures::xorPicture},
        {"nand", Gate::Nand, "И-НЕ", "a nand b", &pictures::nandPicture},
        {"nor", Gate::Nor, "ИЛИ-НЕ", "a nor b", &pictures::norPicture},
        {"nxor", Gate::Nxor, "исключающее ИЛИ-НЕ", "a nxor b", &pictures::nxorPicture},
        {"not", Gate::Not, "НЕ", "not a", &pictures::notPicture},
    };
    std::vector<Circuit> circuits;
    for (const GateRow& g : gates)
        circuits.push_back(gateCircuit(g));
    return circuits;
}

// Patterns for the result boxes that both half adders share. The control name is empty here and
// has to be filled in through named().
const Control sum{"", "S", "Сумма S", "Сумма (S)", true};
const Control carry{"", "C", "Перенос C", "Перенос (C)", true};

// Works on its own copy, so the shared pattern stays without a name.
Control named(Control control, const char* name)
{
    control.name = QString::fromLatin1(name);
    return control;
}

} // namespace

const std::vector<Window>& windows()
{
    // Built once, at the first call; references to the list and its windows stay valid for the
    // rest of the run.
    static const std::vector<Window> list = {
        {"gates", "Логические вентили", {1023, 822}, gateCircuits()},
        {"halfadder1",
         "Полусумматор (2And + Or + Not)",
         {967, 514},
         {{.table = "halfadder1StringGrid",
           .tableSpoken = "Таблица истинности: полусумматор",
           .columns = {{"a", "a"}, {"b", "b"}, {"d = a or b", "d"}, {"C = a and b", "C"}, {"e = not C", "e"},
                       {"S = d and e", "S"}},
           .inputs = {{"halfadder1SpeedButton1", "a", "Вход a"}, {"halfadder1SpeedButton2", "b", "Вход b"}},
           .boxes = {{"halfadder1orEdit", "d", "Промежуточный сигнал d", "d"},
                     {"halfadder1andEdit", "C", "Промежуточный сигнал C", "C"},
                     named(carry, "halfadder1carryEdit"),
                     {"halfadder1notEdit", "e", "Промежуточный сигнал e", "e"},
                     named(sum, "halfadder1sumEdit")},
           .rule = [](const Inputs& in) {
               // The indices follow the order of the inputs above. For a = b = 1 the core gives d
               // = 1, C = 1, e = 0 and S = 0.
               const logic::HalfAdder1 r = logic::halfAdder1(in[0], in[1]);
               return Signals{{"a", in[0]}, {"b", in[1]}, {"d", r.d}, {"C", r.C}, {"e", r.e}, {"S", r.S}};
           },
           .image = "halfadder1Image",
           .imageSpoken = "Схема полусумматора",
           .picture = &pictures::halfadder1Picture,
           .boxOffWire = 1.1}}},
        {"halfadder2",
         "Полусумматор (Xor + And)",
         {508, 428},
         {{.table = "halfadder2StringGrid",
           .tableSpoken = "Таблица истинности: полусумматор",
           .columns = {{"a", "a"}, {"b", "b"}, {"S = a xor b", "S"}, {"C = a and b", "C"}},
           .inputs = {{"halfadder2SpeedButton1", "a", "Вход a"}, {"halfadder2SpeedButton2", "b", "Вход b"}},
           .boxes = {named(sum, "halfadder2sumEdit"), named(carry, "halfadder2carryEdit")},
           .rule = [](const Inputs& in) {
               // This circuit has no inner signals: a = b = 1 gives S = 0 and C = 1 directly.
               const logic::HalfAdder2 r = logic::halfAdder2(in[0], in[1]);
               return Signals{{"a", in[0]}, {"b", in[1]}, {"S", r.S}, {"C", r.C}};
           },
           .image = "halfadder2Image",
           .imageSpoken = "Схема полусумматора",
           .picture = &pictures::halfadder2Picture,
           // Each box across the free end of its wire.
           .boxOffWire = 0.3}}},
        {"adder",
         "Сумматор (2Xor + 2And + Or)",
         {1055, 573},
         {{.table = "adderStringGrid",
           .tableSpoken = "Таблица истинности: сумматор",
           .columns = {{"a", "a"}, {"b", "b"}, {"C1", "C1"}, {"d = a xor b", "d"}, {"S = C1 xor d", "S"},
                       {"e = a and b", "e"}, {"f = C1 and d", "f"}, {"C2 = e or f", "C2"}},
           .inputs = {{"adderSpeedButton1", "a", "Вход a", "a"},
                      {"adderSpeedButton2", "b", "Вход b", "b"},
                      {"addercarrySpeedButton", "C1", "Перенос C1", "C1"}},
           .boxes = {{"adderxorEdit", "d", "Промежуточный сигнал d", "d"},
                     {"addersumEdit", "S", "Сумма S", "Сумма (S)", true},
                     {"adderand1Edit", "e", "Промежуточный сигнал e", "e"},
                     {"adderand2Edit", "f", "Промежуточный сигнал f", "f"},
                     {"addercarryEdit", "C2", "Перенос C2", "Перенос (C2)", true}},
           .rule = [](const Inputs& in) {
               // The carry comes third among the inputs, so it is in[2]. With a = 1, b = 0, C1 = 1
               // the result is d = 1, S = 0, e = 0, f = 1 and C2 = 1.
               const logic::FullAdder r = logic::fullAdder(in[0], in[1], in[2]);
               return Signals{{"a", in[0]}, {"b", in[1]}, {"C1", in[2]}, {"d", r.d},
                              {"S", r.S},   {"e", r.e},   {"f", r.f},      {"C2", r.C2}};
           },
           .image = "adderImage",
           .imageSpoken = "Схема сумматора",
           // Its inputs stand beside their labels, off the rows of the wires they start.
           .picture = nullptr,
           .order = RowOrder::byInputsAtOne}}},
        {"trigger", "Триггер (2Nor)", {560, 345}, {}},
    };
    return list;
}

const Window& window(const char* name)
{
    // Compares the text of the names, so a caller need not pass the pointer stored in the list.
    for (const Window& w : windows())
        if (qstrcmp(w.name, name) == 0)
            return w;
    // qFatal does not return, so no value is needed after it.
    qFatal("no expectations for the window %s", name);
}

// Counts from 0 to 2^n - 1 and reads bit i of the row number as the value of input i. Two inputs
// give (0,0), (1,0), (0,1), (1,1).
std::vector<Inputs> rows(const Circuit& circuit)
{
    const std::size_t inputs = circuit.inputs.size();
    // One empty combination per row; a circuit without inputs would get a single row with nothing
    // in it.
    std::vector<Inputs> order(std::size_t(1) << inputs);
    for (std::size_t row = 0; row < order.size(); ++row)
        for (std::size_t input = 0; input < inputs; ++input)
            order[row].push_back(logic::signalOf(row & (std::size_t(1) << input)));
    // The sort must be stable to keep the counting order among rows with equally many ones. Three
    // inputs go from 000, 100, 010, 110, 001, 101, 011, 111 to 000, 100, 010, 001, 110, 101, 011,
    // 111.
    if (circuit.order == RowOrder::byInputsAtOne)
        std::ranges::stable_sort(order, {}, [](const Inputs& in) { return std::ranges::count(in, Signal::one); });
    return order;
}

} // namespace expectations
