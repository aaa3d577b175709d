#include "widgets/toggleInput.h"

#include <QKeyEvent>

#include "widgets/fonts.h"
#include "widgets/signalText.h"

namespace widgets {

ToggleInput::ToggleInput(int group, QWidget* parent) : QToolButton(parent), group_(group)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setFont(pixelFont(controlFont));
    setText(toQString(logic::caption(false)));
    // toggled() comes from the flip itself, before clicked().
    connect(this, &QAbstractButton::toggled, this, &ToggleInput::releaseGroup);
}

void ToggleInput::keyPressEvent(QKeyEvent* event) { event->ignore(); }

void ToggleInput::keyReleaseEvent(QKeyEvent* event) { event->ignore(); }

void ToggleInput::releaseGroup(bool down)
{
    if (!down || group_ == 0)
        return;
    for (ToggleInput* other : parentWidget()->findChildren<ToggleInput*>(Qt::FindDirectChildrenOnly))
        if (other != this && other->group_ == group_)
            other->setChecked(false);
}

} // namespace widgets
