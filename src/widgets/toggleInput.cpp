/*
 * Builds a checkable button whose flip first releases the rest of its group and then reports the
 * new value to assistive technology. Both steps hang on toggled(), so they also run when code
 * changes the state by setChecked().
 */
#include "widgets/toggleInput.h"

#include <QAccessible>
#include <QKeyEvent>

#include "widgets/accessible.h"
#include "widgets/fonts.h"
#include "widgets/signalText.h"

namespace widgets {

ToggleInput::ToggleInput(int group, QWidget* parent) : QToolButton(parent), group_(group)
{
    installAccessibleInterfaces();
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setFont(pixelFont(controlFont));
    setText(toQString(logic::caption(false)));
    // toggled() comes from the flip itself, before clicked().
    connect(this, &QAbstractButton::toggled, this, &ToggleInput::releaseGroup);
    // Its accessible value is its signal: screen readers hear of the flip.
    connect(this, &QAbstractButton::toggled, this, [this](bool down) {
        QAccessibleValueChangeEvent event(this, int(down));
        QAccessible::updateAccessibility(&event);
    });
}

// An ignored key goes on to the parent instead of clicking the button.
void ToggleInput::keyPressEvent(QKeyEvent* event) { event->ignore(); }

void ToggleInput::keyReleaseEvent(QKeyEvent* event) { event->ignore(); }

void ToggleInput::releaseGroup(bool down)
{
    // Going up releases nothing, which ends the recursion: each input released below comes back
    // here with down false.
    if (!down || group_ == 0)
        return;
    for (ToggleInput* other : parentWidget()->findChildren<ToggleInput*>(Qt::FindDirectChildrenOnly))
        if (other != this && other->group_ == group_)
            other->setChecked(false);
}

} // namespace widgets
