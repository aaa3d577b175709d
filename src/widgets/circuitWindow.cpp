/*
 * Gives a circuit window its silver background and turns a toggle input's down state into its
 * caption text.
 */
#include "widgets/circuitWindow.h"

#include "widgets/colours.h"
#include "widgets/signalText.h"

namespace widgets {

CircuitWindow::CircuitWindow(const QString& caption, QSize clientSize)
    : WindowFrame(caption, clientSize, colours::clSilver)
{
}

void CircuitWindow::captionchange(ToggleInput* button)
{
    button->setText(toQString(logic::caption(button->isChecked())));
}

} // namespace widgets
