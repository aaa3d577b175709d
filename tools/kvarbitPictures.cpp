// kvarbit-pictures OUTDIR [--format png|svg|pdf] [--scale N]: writes the circuit pictures
// as files, one per picture, for print and slides.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSaveFile>
#include <QString>
#include <cstdio>
#include <optional>

#include "pictures/circuitPictures.h"
#include "pictures/exportFiles.h"

namespace {

const char usage[] = "usage: kvarbit-pictures OUTDIR [--format png|svg|pdf] [--scale N]   (N from 1 to 8, PNG only)\n";

const char help[] =
    "Writes the circuit pictures of Kvarbit into the existing folder OUTDIR, one file per\n"
    "picture named after it with the format as its extension (and.png, and.svg, and.pdf), replacing\n"
    "files of those names.\n"
    "\n"
    "  --format png   PNG images, 8-bit RGBA at 3543 pixels per metre (90 dpi); the default\n"
    "  --format svg   SVG drawings: paths and fills only, transparent background\n"
    "  --format pdf   PDF pages: paths and fills only, one page the size of the picture\n"
    "  --scale N      PNG images N times the picture's size (N from 1 to 8; 1 by default)\n"
    "  --help         this text\n"
    "\n"
    "SVG and PDF are as large on paper as the PNG at scale 1 (a 210 x 65 px picture is\n"
    "59.3 x 18.3 mm). Each file appears whole or not at all. Exit status: 0 done, 1 a file\n"
    "could not be written (one line on standard error says which and why), 2 bad arguments.\n";

struct Arguments {
    QString outDir;
    pictures::FileFormat format = pictures::FileFormat::png;
    std::optional<int> scale;
    bool help = false;
};

std::optional<Arguments> parse(int argc, char* argv[])
{
    Arguments arguments;
    bool haveDir = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const bool takesValue = argument == QLatin1String("--scale") || argument == QLatin1String("--format");
        if (takesValue && ++i == argc)
            return std::nullopt;
        const QString value = takesValue ? QString::fromLocal8Bit(argv[i]) : QString();
        if (argument == QLatin1String("--help")) {
            arguments.help = true;
        } else if (argument == QLatin1String("--scale")) {
            bool ok = false;
            arguments.scale = value.toInt(&ok);
            if (!ok || *arguments.scale < 1 || *arguments.scale > 8)
                return std::nullopt;
        } else if (argument == QLatin1String("--format")) {
            const std::optional<pictures::FileFormat> format = pictures::fileFormatNamed(value);
            if (!format)
                return std::nullopt;
            arguments.format = *format;
        } else if (argument.startsWith(QLatin1Char('-')) || haveDir) {
            return std::nullopt;
        } else {
            arguments.outDir = argument;
            haveDir = true;
        }
    }
    if (!haveDir && !arguments.help)
        return std::nullopt;
    return arguments;
}

// A short write sets no error; writing the rest then fails with the system's reason.
bool writeAll(QIODevice& file, const QByteArray& bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + at, bytes.size() - at);
        if (written <= 0)
            return false;
        at += written;
    }
    return true;
}

// Drawn alike wherever the tool runs: on the offscreen platform, so no display is needed,
// and with none of Qt's settings from the environment (scale factors, font dpi, style, theme).
void forgetQtSettings()
{
    for (const QString& name : QProcessEnvironment::systemEnvironment().keys())
        if (name.startsWith(QLatin1String("QT_")))
            qunsetenv(name.toLocal8Bit().constData());
}

// Standard error holds the tool's own one-line messages only: Qt's warnings (a missing
// XDG_RUNTIME_DIR and the like) say nothing of the files.
void keepQtWarningsOut(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "kvarbit-pictures: %s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int refuse(const char* message)
{
    std::fprintf(stderr, "kvarbit-pictures: %s\n", message);
    return 2;
}

int fail(const QString& message)
{
    std::fprintf(stderr, "kvarbit-pictures: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::optional<Arguments> arguments = parse(argc, argv);
    if (!arguments) {
        std::fputs(usage, stderr);
        return 2;
    }
    if (arguments->help) {
        std::fputs(usage, stdout);
        std::fputs(help, stdout);
        return 0;
    }
    if (arguments->scale && arguments->format != pictures::FileFormat::png)
        return refuse("--scale is for PNG only: SVG and PDF are drawn at the picture's size");
    forgetQtSettings();
    qInstallMessageHandler(keepQtWarningsOut);
    // Qt sees none of the tool's arguments.
    char name[] = "kvarbit-pictures", platformOption[] = "-platform", platform[] = "offscreen";
    char* qtArguments[] = {name, platformOption, platform, nullptr};
    int qtArgumentCount = 3;
    const QApplication application(qtArgumentCount, qtArguments);

    const QFileInfo outDirInfo(arguments->outDir);
    if (!outDirInfo.exists())
        return fail(QStringLiteral("directory %1 does not exist").arg(arguments->outDir));
    if (!outDirInfo.isDir())
        return fail(QStringLiteral("%1 is not a directory").arg(arguments->outDir));

    const QDir outDir(arguments->outDir);
    const QString extension = pictures::nameOf(arguments->format);
    for (const pictures::NamedPicture& named : pictures::allPictures) {
        const QString name = QString::fromLatin1(named.name);
        const QString path = outDir.filePath(name + QLatin1Char('.') + extension);
        const QByteArray bytes = pictures::pictureFile(*named.picture, name, arguments->format, arguments->scale.value_or(1));
        // A temporary file renamed over the final name once complete: no half-written file.
        // Unbuffered, so that a full disk fails the write itself: a buffered QSaveFile
        // flushes on commit and renames a truncated file even when that flush fails.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeAll(file, bytes) || !file.commit())
            return fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    }
    return 0;
}
