// A bare Qt Widgets program: one fixed 1000 x 80 window with six push buttons.
// Kvarbit's launcher start-up is measured against it.
#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare Qt window");
    window.setFixedSize(1000, 80);
    auto* row = new QHBoxLayout(&window);
    for (int i = 1; i <= 6; ++i)
        row->addWidget(new QPushButton(QString("Button %1").arg(i)));
    window.show();
    return app.exec();
}
