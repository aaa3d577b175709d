#pragma once

#include <QRect>

#include <functional>
#include <memory>
#include <vector>

#include "app/forms.h"
#include "widgets/circuitWindow.h"

// Every circuit window, in the order of its button on the launcher. The launcher makes its
// buttons from this list, and whatever goes over every window (tests, benchmarks, tools)
// reads it rather than naming the windows again.
struct CircuitWindowEntry {
    // Its button on the launcher: the control's name, left, top, width and height within the
    // launcher's client area, and its caption. The button's click handler is named after it
    // (gatesButton, gatesButtonClick).
    struct Button {
        const char* name;
        QRect geometry;
        const char* caption;
    };

    const char* name; // "gates": the module gatesUnit, the global gatesForm, the class TgatesForm
    Button button;
    // What its button does: creates the window into its global on the first press, then
    // shows it and brings it to the front. Gives the window.
    std::function<widgets::CircuitWindow*()> open;
    // The window in its global: null until its button is first pressed.
    std::function<widgets::CircuitWindow*()> global;
    // A window of the class of its own, apart from the global, every control as at creation.
    std::function<std::unique_ptr<widgets::CircuitWindow>()> create;
};

const std::vector<CircuitWindowEntry>& circuitWindowList();

// The row of a window class and its global.
template <class Form>
CircuitWindowEntry circuitWindowEntry(Form*& global, const char* name, CircuitWindowEntry::Button button)
{
    return {name, button, [&global] { forms::openForm(global); return global; }, [&global] { return global; },
            [] { return std::make_unique<Form>(); }};
}
