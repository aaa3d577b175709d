// A bare Qt Widgets program: one fixed window of the launcher's size with a push button
// wherever the launcher has one, as the program lays them out when this is built.
// Kvarbit's start-up is measured against it.
#include <QApplication>
#include <QPushButton>
#include <QWidget>
#ifdef Q_OS_WASM
#include <QDir>
#include <QFontDatabase>
#endif

#include "launcherLayout.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
#ifdef Q_OS_WASM
    // Qt for WebAssembly brings no fonts: the page carries Kvarbit's faces, cut as Kvarbit's
    // page carries them, so that the two pages load and draw alike.
    const QDir pageFonts(QStringLiteral(":/pageFonts"));
    for (const QString& file : pageFonts.entryList())
        QFontDatabase::addApplicationFont(pageFonts.filePath(file));
#endif
    QWidget window;
    window.setWindowTitle("Bare Qt window");
    window.setFixedSize(launcherSize[0], launcherSize[1]);
    int number = 0;
    for (const auto& [left, top, width, height] : launcherButtons)
        (new QPushButton(QString("Button %1").arg(++number), &window))->setGeometry(left, top, width, height);
    window.setVisible(true); // as Kvarbit shows its windows: show() would fill a browser's page
    return app.exec();
}
