#include <QApplication>

#include "app/forms.h"
#include "app/mainUnit.h"
#include "app/startup.h"

int main(int argc, char* argv[])
{
    declineSessionBusAutolaunch();
    QApplication app(argc, argv);
    setUpApplication();
    forms::createForm(mainForm);
    mainForm->show();
    const int status = QApplication::exec();
    forms::destroyForms();
    return status;
}
