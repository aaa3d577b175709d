#include <QApplication>

#include "app/forms.h"
#include "app/mainUnit.h"
#include "app/startup.h"

// The arguments are declared though unused: Qt for Windows starts the program from its own
// WinMain, which calls main(int, char**).
int main(int /*argc*/, char* /*argv*/[])
{
    declineSessionBusAutolaunch();
    // The program takes no command line: Qt sees only its name, so no option of Qt's own
    // (-style, -title, -reverse and the like) changes its windows.
    char name[] = "kvarbit";
    char* arguments[] = {name, nullptr};
    int count = 1;
    QApplication app(count, arguments);
    setUpApplication();
    forms::createForm(mainForm);
    mainForm->setVisible(true); // show() would fill the page in a browser
    const int status = QApplication::exec();
    forms::destroyForms();
    return status;
}
