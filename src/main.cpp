#include <QApplication>

#include "app/commandLine.h"
#include "app/forms.h"
#include "app/host.h"
#include "app/mainUnit.h"
#include "app/startup.h"

// Qt for Windows starts the program from its own WinMain, which calls main(int, char**).
int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Read before the application object exists: the answers need no display, and the zoom
    // must be set before Qt reads its scale factor.
    const CommandLine asked = readCommandLine(arguments);
    if (asked.help || asked.version) {
        tellCommandLine(asked.help ? helpText() : versionText(), false);
        return 0;
    }
    if (asked.zoomPercent)
        zoomEverything(*asked.zoomPercent);

    declineSessionBusAutolaunch();
    QApplication app(argc, argv);
    setUpApplication();
    // Qt has taken its own options out; whatever is left that the program does not know
    // ends it before its first window.
    const QString refusal = readCommandLine(QApplication::arguments().mid(1)).refusal;
    if (!refusal.isEmpty()) {
        tellCommandLine(refusal, true);
        return 2;
    }
    if (!asked.zoomComplaint.isEmpty())
        tellCommandLine(QStringLiteral("kvarbit: %1; окна остаются своего размера\n").arg(asked.zoomComplaint), true);
    forms::createForm(mainForm);
    mainForm->setVisible(true); // show() would fill the page in a browser
    const int status = QApplication::exec();
    forms::destroyForms();
    return status;
}
