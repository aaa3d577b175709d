#pragma once

#include <functional>

// Every window lives in a global of its own: empty until the window is first
// created, never emptied before the program ends.
namespace forms {

// Remembers how to destroy one created window and empty its global.
void registerForm(std::function<void()> destroy);

// Destroys every created window, the last created first, and empties their globals.
void destroyForms();

template <class Form>
Form* createForm(Form*& global)
{
    global = new Form;
    // The global is set before the creation handler runs, so the handler may use it.
    if constexpr (requires { global->FormCreate(); })
        global->FormCreate();
    registerForm([&global] { delete global; global = nullptr; });
    return global;
}

// What a launcher button does: create the window on the first press, then show it
// and bring it to the front (centred when it was hidden).
template <class Form>
void openForm(Form*& global)
{
    if (!global)
        createForm(global);
    global->open();
}

} // namespace forms
