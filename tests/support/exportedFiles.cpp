/*
 * Runs the export tool once for each format into a subfolder of one temporary directory, and
 * derives from format and name the paths where tests find the results.
 */
#include "exportedFiles.h"

#include <QDir>
#include <QTest>

#include "programRun.h"

namespace testSupport {

void ExportedFiles::write(const QStringList& formats, const QStringList& options)
{
    for (const QString& format : formats) {
        // mkdir() fails on an existing folder, so one object takes each format only once.
        QVERIFY(QDir(dir.path()).mkdir(format));
        const Run written = runPicturesTool(QStringList{folderOf(format), "--format", format} + options);
        QCOMPARE(written.output, QString());
        QCOMPARE(written.exitCode, 0);
    }
}

QString ExportedFiles::folderOf(const QString& format) const { return dir.filePath(format); }

QString ExportedFiles::fileOf(const QString& name, const QString& format) const
{
    return dir.filePath(format + QLatin1Char('/') + name + QLatin1Char('.') + format);
}

} // namespace testSupport
