#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testSupport {

// What the export tool writes, kept in a temporary folder for the tests that read it: each
// format in a folder of its own, the files named after the picture or window.
class ExportedFiles {
public:
    // Runs the tool once for each format, with the options after the folder and the format;
    // a run that fails or says anything fails the test function that calls this.
    void write(const QStringList& formats, const QStringList& options = {});

    QString folderOf(const QString& format) const;
    QString fileOf(const QString& name, const QString& format) const;

private:
    QTemporaryDir dir;
};

} // namespace testSupport
