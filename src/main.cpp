#include <QApplication>
#include <cstdio>

#include "app/forms.h"
#include "app/mainUnit.h"
#include "app/startup.h"
#include "app/zoomOption.h"

// Qt for Windows starts the program from its own WinMain, which calls main(int, char**).
int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const ZoomOption zoom = readZoomOption(arguments);
    if (!zoom.complaint.isEmpty())
        std::fprintf(stderr, "kvarbit: %s; the windows keep their size\n", qPrintable(zoom.complaint));
    if (zoom.percent)
        zoomEverything(*zoom.percent);

    declineSessionBusAutolaunch();
    // Qt sees only the program's name, so no option of Qt's own (-style, -title, -reverse and
    // the like) changes its windows.
    char name[] = "kvarbit";
    char* qtArguments[] = {name, nullptr};
    int count = 1;
    QApplication app(count, qtArguments);
    setUpApplication();
    forms::createForm(mainForm);
    mainForm->setVisible(true); // show() would fill the page in a browser
    const int status = QApplication::exec();
    forms::destroyForms();
    return status;
}
