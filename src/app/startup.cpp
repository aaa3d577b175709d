#include "app/startup.h"

#include <QApplication>
#include <QIcon>

#include "app/icons.h"

void setUpApplication() { QApplication::setWindowIcon(QIcon(QPixmap::fromImage(programIcon()))); }
