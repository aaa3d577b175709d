#include "app/startup.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/buildSettings.h"
#include "app/host.h"
#include "app/icons.h"

void setUpApplication()
{
    QApplication::setApplicationVersion(QString::fromLatin1(applicationVersion));
    // Lets the desktop match the program's windows to its installed desktop entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(applicationId));
    QApplication::setWindowIcon(programIcon());
    // Qt's own texts, such as the names of the actions screen readers offer, in Russian as
    // all of the program's text, whatever the system's language.
    static QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    setUpHost();
}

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
