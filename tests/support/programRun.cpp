/*
 * Starts a child process, waits for its end and packs exit code and decoded texts into a Run.
 */
#include "programRun.h"

#include <QProcess>

namespace testSupport {

Run run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // A program that cannot be started ends here too, as waitForFinished() then returns false.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        const QString failure = program + QStringLiteral(" did not finish");
        return {-1, failure, failure};
    }
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    // A nonzero exit code is passed on with the real texts, not turned into -1.
    return {process.exitCode(), output + errors, errors};
}

QString picturesTool() { return QStringLiteral(KVARBIT_PICTURES_TOOL); }

Run runPicturesTool(const QStringList& arguments) { return run(picturesTool(), arguments); }

} // namespace testSupport
