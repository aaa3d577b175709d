#include "app/host.h"

#ifdef Q_OS_WIN
#include <QApplication>
#include <QMessageBox>
#include <optional>
#include <windows.h>

#include "app/startup.h"
#else
#include <cstdio>
#endif

// The desktop gives the fonts and the user-interface font.
void setUpHost() {}

bool launcherEndsProgram() { return true; }

#ifdef Q_OS_WIN

namespace {

// A windowed program gets no console: started from the desktop, or from a console without
// redirection, its standard handles lead nowhere. They lead somewhere where whoever started it
// gave it a file or a pipe, as QCommandLineParser also asks (Wine gives the Unix side's
// without saying so in the start-up information, so the handle itself is asked here).
HANDLE standardHandle(bool error)
{
    const HANDLE handle = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    const bool leadsSomewhere = handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
    return leadsSomewhere ? handle : nullptr;
}

// A console shows the text in its own characters; a file or a pipe gets UTF-8, the bytes the
// Linux program writes.
void writeTo(HANDLE handle, const QString& text)
{
    DWORD mode = 0, written = 0;
    if (GetConsoleMode(handle, &mode)) {
        WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(text.utf16()), DWORD(text.size()), &written, nullptr);
        return;
    }
    const QByteArray bytes = text.toUtf8();
    WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
}

// A message box, as Qt recommends for windowed programs, in which the help keeps its columns.
void showInMessageBox(const QString& text, bool complaint)
{
    char name[] = "kvarbit";
    char* arguments[] = {name, nullptr};
    int count = 1;
    std::optional<QApplication> application;
    if (!qApp) {
        application.emplace(count, arguments);
        setUpApplication();
    }
    QMessageBox box(complaint ? QMessageBox::Warning : QMessageBox::Information, QStringLiteral("Кварбит"),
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

void tellCommandLine(const QString& text, bool complaint)
{
#ifdef Q_OS_WIN
    if (const HANDLE handle = standardHandle(complaint))
        writeTo(handle, text);
    else
        showInMessageBox(text, complaint);
#else
    std::fputs(text.toUtf8().constData(), complaint ? stderr : stdout);
#endif
}
