/*
 * Takes its first size from the caption, shown literally even where it resembles markup.
 */
#include "widgets/label.h"

namespace widgets {

Label::Label(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    adjustSize();
}

} // namespace widgets
