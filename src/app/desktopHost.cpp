#include "app/host.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <QApplication>
#include <QMessageBox>
#include <optional>
#include <windows.h>

#include "app/startup.h"
#endif

// The desktop gives the fonts and the user-interface font.
void setUpHost() {}

bool launcherEndsProgram() { return true; }

#ifdef Q_OS_WIN

namespace {

// A windowed program gets no console. Its standard handles lead somewhere only where whoever
// started it gave them, redirected to a file or a pipe; QCommandLineParser asks the same.
bool hasStandardHandles()
{
    if (GetConsoleWindow())
        return true;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    return startup.dwFlags & STARTF_USESTDHANDLES;
}

// A message box, as Qt recommends for windowed programs, in which the help keeps its columns.
void showInMessageBox(const QString& text, bool refusal)
{
    char name[] = "kvarbit";
    char* arguments[] = {name, nullptr};
    int count = 1;
    std::optional<QApplication> application;
    if (!qApp) {
        application.emplace(count, arguments);
        setUpApplication();
    }
    QMessageBox box(refusal ? QMessageBox::Warning : QMessageBox::Information, QStringLiteral("Кварбит"),
                    QStringLiteral("<pre>%1</pre>").arg(text.toHtmlEscaped()));
    box.exec();
}

} // namespace

#endif

bool hasManualPages()
{
#ifdef Q_OS_WIN
    return false;
#else
    return true;
#endif
}

void tellCommandLine(const QString& text, bool refusal)
{
#ifdef Q_OS_WIN
    if (!hasStandardHandles()) {
        showInMessageBox(text, refusal);
        return;
    }
#endif
    std::fputs(text.toLocal8Bit().constData(), refusal ? stderr : stdout);
}
