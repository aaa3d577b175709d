#include "widgets/valueBox.h"

#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/signalText.h"

namespace widgets {

ValueBox::ValueBox(bool framed, logic::Signal signal, QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setFrame(framed);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::ClickFocus);
    setFont(pixelFont(controlFont));
    QPalette p = palette();
    p.setColor(QPalette::Text, colours::clBlack);
    setPalette(p);
    show(signal);
}

void ValueBox::show(logic::Signal signal)
{
    setText(toQString(logic::text(signal)));
    const logic::Rgb rgb = logic::colour(signal);
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor(rgb.r, rgb.g, rgb.b));
    setPalette(p);
}

} // namespace widgets
