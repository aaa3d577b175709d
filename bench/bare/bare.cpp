// A bare Qt Widgets program: one fixed 1000 x 80 window with six push buttons placed
// at fixed positions, as the launcher places its own. Kvarbit's start-up is measured
// against it.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare Qt window");
    window.setFixedSize(1000, 80);
    for (int i = 0; i < 6; ++i)
        (new QPushButton(QString("Button %1").arg(i + 1), &window))->setGeometry(32 + 160 * i, 24, 144, 32);
    window.show();
    return app.exec();
}
