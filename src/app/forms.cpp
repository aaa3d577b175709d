/*
 * Keeps the destroyers of created windows on a stack and runs them newest first.
 */
#include "app/forms.h"

#include <vector>

namespace forms {

namespace {
std::vector<std::function<void()>>& destroyers()
{
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

void registerForm(std::function<void()> destroy) { destroyers().push_back(std::move(destroy)); }

void destroyForms()
{
    auto& list = destroyers();
    while (!list.empty()) {
        // Taken off the list before it runs, so the list may change during the call.
        const auto destroy = std::move(list.back());
        list.pop_back();
        destroy();
    }
}

} // namespace forms
