// kvarbit-windows: prints the windows of the program as the launcher offers them, one line
// each, for the end-to-end tests: name, title, the launcher button's "left top width height"
// within the launcher's client area ("-" for the launcher itself), the window's client
// "width height" and its kind (launcher, circuit or about); tab-separated. The launcher comes
// first, then the circuit windows in the order of their buttons, then the About window.
// Given a file name, it writes the lines there instead (at build time, where a cross-built
// tool's standard output is not to be trusted).
// kvarbit-windows --controls [FILE]: prints instead every named control of the circuit windows,
// one line each: the window's name, the control's name and its "left top width height" within
// the window's client area, for the tests that click inputs and read value boxes by name.
#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <cstring>

#include "app/aboutUnit.h"
#include "app/circuitWindowList.h"
#include "app/mainUnit.h"

namespace {

std::FILE* out = stdout;

void print(const char* name, const QWidget& window, const QString& button, const char* kind)
{
    std::fprintf(out, "%s\t%s\t%s\t%d %d\t%s\n", name, window.windowTitle().toUtf8().constData(), button.toUtf8().constData(),
                window.width(), window.height(), kind);
}

QString geometryOf(const QWidget* button)
{
    const QRect b = button->geometry();
    return QStringLiteral("%1 %2 %3 %4").arg(b.left()).arg(b.top()).arg(b.width()).arg(b.height());
}

void printControls(const char* name, const QWidget& window)
{
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QString controlName = control->objectName();
        if (controlName.isEmpty() || controlName.startsWith(QLatin1String("qt_")))
            continue;
        const QPoint at = control->mapTo(&window, QPoint(0, 0));
        std::fprintf(out, "%s\t%s\t%d %d %d %d\n", name, controlName.toUtf8().constData(), at.x(), at.y(),
                     control->width(), control->height());
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // The windows are built to read their titles, sizes and buttons, never shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool controls = argc > 1 && std::strcmp(argv[1], "--controls") == 0;
    const char* file = argc > 1 + int(controls) ? argv[1 + int(controls)] : nullptr;
    if (file && !(out = std::fopen(file, "wb"))) {
        std::perror(file);
        return 1;
    }
    if (controls) {
        for (const CircuitWindowEntry& entry : circuitWindowList())
            printControls(entry.name, *entry.create());
        return std::fclose(out) == 0 ? 0 : 1;
    }
    const TmainForm launcher;
    print("launcher", launcher, QStringLiteral("-"), "launcher");
    for (const CircuitWindowEntry& entry : circuitWindowList()) {
        const auto* button = launcher.findChild<QPushButton*>(QLatin1String(entry.button.name));
        print(entry.name, *entry.create(), geometryOf(button), "circuit");
    }
    print("about", TaboutForm(), geometryOf(launcher.aboutBitBtn), "about");
    return std::fclose(out) == 0 ? 0 : 1;
}
