#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Other programs a test runs to their end: the export tool, and the tools that read its files.
namespace testSupport {

// What a program gave: its exit status, -1 where it crashed or did not finish within two
// minutes (both texts then say so); its standard output followed by its standard error;
// and its standard error alone.
struct Run {
    int exitCode = -1;
    QString output;
    QString errors;
};

Run run(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The export tool of this build, kvarbit-pictures.
QString picturesTool();
Run runPicturesTool(const QStringList& arguments);

} // namespace testSupport
