// kvarbit-windows: prints the circuit windows of the launcher's list, one line each, for the
// end-to-end tests: name, title, the launcher button's left, top, width and height within
// the launcher's client area, the window's client width and height; tab-separated.
#include <QApplication>
#include <cstdio>

#include "app/circuitWindowList.h"

int main(int argc, char* argv[])
{
    // The windows are built to read their titles and sizes, never shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const CircuitWindowEntry& entry : circuitWindowList()) {
        const QRect b = entry.button.geometry;
        const std::unique_ptr<widgets::CircuitWindow> window = entry.create();
        std::printf("%s\t%s\t%d %d %d %d\t%d %d\n", entry.name, window->windowTitle().toUtf8().constData(), b.left(), b.top(),
                    b.width(), b.height(), window->width(), window->height());
    }
    return 0;
}
