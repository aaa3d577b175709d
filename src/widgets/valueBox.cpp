/*
 * Shows a signal as text on a coloured background in a read-only line edit, and replaces the
 * edit's context menu with a two-entry one.
 */
#include "widgets/valueBox.h"

#include <QContextMenuEvent>
#include <QMenu>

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
    // Comes after the palette is set: show() starts from the current palette and replaces only
    // Base, so the black text colour stays.
    show(signal);
}

void ValueBox::show(logic::Signal signal)
{
    // Setting the same text again would tell screen readers of a change all the same.
    const QString text = toQString(logic::text(signal));
    // The local `text` hides the method, hence this->text().
    if (text != this->text())
        setText(text);
    const logic::Rgb rgb = logic::colour(signal);
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor(rgb.r, rgb.g, rgb.b));
    setPalette(p);
}

void ValueBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("Копировать"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(hasSelectedText());
    connect(copy, &QAction::triggered, this, &QLineEdit::copy);
    QAction* selectAll = menu.addAction(QStringLiteral("Выделить всё"));
    selectAll->setShortcut(QKeySequence::SelectAll);
    connect(selectAll, &QAction::triggered, this, &QLineEdit::selectAll);
    // exec() returns only once the menu closes, so the menu can live on the stack and take its
    // actions with it.
    menu.exec(event->globalPos());
}

} // namespace widgets
