#include "app/circuitWindowList.h"

#include "windows/adderUnit.h"
#include "windows/gatesUnit.h"
#include "windows/halfadder1Unit.h"
#include "windows/halfadder2Unit.h"
#include "windows/triggerUnit.h"

const std::vector<CircuitWindowEntry>& circuitWindowList()
{
    // The first two buttons are 32 pixels high and the others 33; halfadder2Button stands a
    // pixel higher than the rest. Each button's click handler opens its window.
    static const std::vector<CircuitWindowEntry> list = {
        // gatesButtonClick
        circuitWindowEntry(gatesForm, "gates", {"gatesButton", {32, 24, 152, 32}, "Вентили"}),
        // halfadder1ButtonClick
        circuitWindowEntry(halfadder1Form, "halfadder1", {"halfadder1Button", {200, 24, 152, 32}, "Полусумматор v.1"}),
        // halfadder2ButtonClick
        circuitWindowEntry(halfadder2Form, "halfadder2", {"halfadder2Button", {368, 23, 152, 33}, "Полусумматор v.2"}),
        // adderButtonClick
        circuitWindowEntry(adderForm, "adder", {"adderButton", {536, 24, 152, 33}, "Сумматор"}),
        // triggerButtonClick
        circuitWindowEntry(triggerForm, "trigger", {"triggerButton", {704, 24, 152, 33}, "Триггер"}),
    };
    return list;
}
