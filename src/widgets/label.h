#pragma once

#include <QLabel>

namespace widgets {

// A static text on a transparent background, sized to its text, in its parent's font
// (the default user-interface font). It lets the mouse through.
class Label : public QLabel {
    Q_OBJECT

public:
    Label(const QString& caption, QWidget* parent);
};

} // namespace widgets
