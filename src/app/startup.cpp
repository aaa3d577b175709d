#include "app/startup.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include "app/icons.h"

void setUpApplication() { QApplication::setWindowIcon(programIcon()); }

void declineSessionBusAutolaunch()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // The per-user bus of a systemd session, which libdbus looks for before autolaunching.
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeDir.isEmpty() && QFileInfo::exists(runtimeDir + QLatin1String("/bus")))
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
