#pragma once

#include <QColor>
#include <QWidget>

// A top-level window with a fixed client size, a background colour of its own, a
// title bar with minimise and close but no maximise. Every window of the program is one.
class WindowFrame : public QWidget {
public:
    WindowFrame(const QString& caption, QSize clientSize, const QColor& background);

    // Shows the window and brings it to the front. A window that goes from hidden to
    // shown is centred on the desktop; one already shown keeps its place.
    void open();

    // Outer top-left corner that centres a window of this client size on the desktop.
    static QPoint centredPosition(QSize clientSize);
};
