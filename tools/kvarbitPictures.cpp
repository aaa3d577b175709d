// kvarbit-pictures OUTDIR [--format png|svg|pdf] [--scale N] [--windows]: writes the circuit
// pictures, or the whole windows, as files for print and slides.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/aboutUnit.h"
#include "app/buildSettings.h"
#include "app/circuitWindowList.h"
#include "app/commandLine.h"
#include "app/host.h"
#include "app/mainUnit.h"
#include "pictures/circuitPictures.h"
#include "pictures/exportFiles.h"
#include "widgets/windowFiles.h"

namespace {

const char helpAbove[] =
    "Usage: kvarbit-pictures OUTDIR [--format png|svg|pdf] [--scale N] [--windows]\n"
    "Writes the circuit pictures of Kvarbit into the existing folder OUTDIR, one file per\n"
    "picture named after it with the format as its extension (and.png, and.svg, and.pdf), replacing\n"
    "files of those names.\n"
    "\n"
    "  --format png   PNG images, 8-bit RGBA at 3543 pixels per metre (90 dpi); the default\n";
const char svgHelp[] = "  --format svg   SVG drawings: paths and fills only, transparent background\n";
const char noSvgHelp[] = "  --format svg   not in this build, which was made without Qt Svg: PNG and PDF only\n";
const char helpBelow[] =
    "  --format pdf   PDF pages: paths and fills only, one page the size of the picture\n"
    "  --scale N      PNG images N times the picture's size (N from 1 to 8; 1 by default)\n"
    "  --windows      the whole windows instead, as each looks when it opens: the circuit\n"
    "                 windows (%1), launcher and about; in PNG the pixels the\n"
    "                 screen shows, in SVG and PDF vectors with the text kept as text\n"
    "  -h, --help     this text\n"
    "  -v, --version  the tool's version\n"
    "\n"
    "SVG and PDF are as large on paper as the PNG at scale 1 (a 210 x 65 px picture is\n"
    "59.3 x 18.3 mm). Each file appears whole or not at all. Exit status: 0 done, 1 a file\n"
    "could not be written (one line on standard error says which and why), 2 the command\n"
    "line was not understood (a line on standard error says what is wrong in it).\n";

struct Arguments {
    QString outDir;
    pictures::FileFormat format = pictures::FileFormat::png;
    std::optional<int> scale;
    bool windows = false;
    bool help = false;
    bool version = false;
    QString refusal; // what is wrong with the command line, for standard error
};

// Read as the program reads its own (addCommonOptions).
Arguments parse(int argc, char* argv[])
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    addCommonOptions(parser);
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("FORMAT"));
    const QCommandLineOption scale(QStringLiteral("scale"), QString(), QStringLiteral("N"));
    const QCommandLineOption windows(QStringLiteral("windows"));
    parser.addOptions({format, scale, windows});
    parser.parse(list);

    Arguments arguments;
    arguments.help = parser.isSet(QStringLiteral("help"));
    arguments.version = parser.isSet(QStringLiteral("version"));
    arguments.windows = parser.isSet(windows);
    const QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty())
        arguments.outDir = positional.constFirst();
    const auto refuse = [&](const QString& why) {
        if (arguments.refusal.isEmpty())
            arguments.refusal = why;
    };
    const QString unknown = firstUnknownOption(parser, list);
    if (!unknown.isEmpty())
        refuse(QStringLiteral("unknown option \"%1\"").arg(unknown));
    for (const QCommandLineOption* option : {&format, &scale})
        if (parser.isSet(*option) && parser.values(*option).isEmpty())
            refuse(QStringLiteral("--%1 needs a value").arg(option->names().constFirst()));
    if (positional.size() > 1)
        refuse(QStringLiteral("one OUTDIR only, not also \"%1\"").arg(positional.at(1)));
    if (parser.isSet(scale) && !parser.values(scale).isEmpty()) {
        const QString value = parser.values(scale).constLast();
        bool whole = false;
        arguments.scale = value.toInt(&whole);
        if (!whole || *arguments.scale < 1 || *arguments.scale > 8)
            refuse(QStringLiteral("--scale takes a whole number from 1 to 8, not \"%1\"").arg(value));
    }
    if (parser.isSet(format) && !parser.values(format).isEmpty()) {
        const QString value = parser.values(format).constLast();
        const std::optional<pictures::FileFormat> named = pictures::fileFormatNamed(value);
        if (named)
            arguments.format = *named;
        else
            refuse(QStringLiteral("--format takes png, svg or pdf, not \"%1\"").arg(value));
    }
    if (positional.isEmpty())
        refuse(QStringLiteral("no OUTDIR, the folder to write into"));
    if (arguments.scale && arguments.windows)
        refuse(QStringLiteral("--scale is for pictures only: windows are drawn at their size on the screen"));
    if (arguments.scale && arguments.format != pictures::FileFormat::png)
        refuse(QStringLiteral("--scale is for PNG only: SVG and PDF are drawn at the picture's size"));
    if (!pictures::isBuilt(arguments.format))
        refuse(QStringLiteral("SVG is not in this build, which was made without Qt Svg: use --format png or pdf"));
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

// Qt's offscreen platform finds its fonts through fontconfig on Linux; on Windows it reads the
// one folder it is given, and the system keeps its fonts in one.
void useSystemFonts()
{
#ifdef Q_OS_WIN
    qputenv("QT_QPA_FONTDIR", qgetenv("WINDIR") + "/Fonts");
#endif
}

// Standard error holds the tool's own one-line messages only: Qt's warnings (a missing
// XDG_RUNTIME_DIR and the like) say nothing of the files.
void keepQtWarningsOut(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "kvarbit-pictures: %s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// A file to write: its name without the extension, and how to make it.
struct Output {
    QString name;
    std::function<QByteArray()> file;
};

std::vector<Output> pictureOutputs(pictures::FileFormat format, int scale)
{
    std::vector<Output> outputs;
    for (const pictures::NamedPicture& named : pictures::allPictures) {
        const QString name = QString::fromLatin1(named.name);
        outputs.push_back({name, [=] { return pictures::pictureFile(*named.picture, name, format, scale); }});
    }
    return outputs;
}

// A window as it looks when it opens: built, shown (offscreen) and painted, every control
// as at creation.
QByteArray fileOfWindow(std::unique_ptr<QWidget> window, pictures::FileFormat format)
{
    window->show();
    QCoreApplication::processEvents();
    return widgets::windowFile(*window, format);
}

std::vector<Output> windowOutputs(pictures::FileFormat format)
{
    std::vector<Output> outputs;
    for (const CircuitWindowEntry& entry : circuitWindowList())
        outputs.push_back({QString::fromLatin1(entry.name), [&entry, format] { return fileOfWindow(entry.create(), format); }});
    outputs.push_back({QStringLiteral("launcher"), [format] { return fileOfWindow(std::make_unique<TmainForm>(), format); }});
    outputs.push_back({QStringLiteral("about"), [format] { return fileOfWindow(std::make_unique<TaboutForm>(), format); }});
    return outputs;
}

int fail(const QString& message)
{
    std::fprintf(stderr, "kvarbit-pictures: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    const Arguments arguments = parse(argc, argv);
    if (arguments.help) {
        std::fputs(helpAbove, stdout);
        std::fputs(pictures::isBuilt(pictures::FileFormat::svg) ? svgHelp : noSvgHelp, stdout);
        QStringList names;
        for (const CircuitWindowEntry& entry : circuitWindowList())
            names << QString::fromLatin1(entry.name);
        std::fputs(QString::fromUtf8(helpBelow).arg(names.join(QLatin1String(", "))).toUtf8().constData(), stdout);
        if (hasManualPages())
            std::fputs("Manual: man kvarbit-pictures\n", stdout);
        return 0;
    }
    if (arguments.version) {
        std::printf("kvarbit-pictures %s\n", applicationVersion);
        return 0;
    }
    if (!arguments.refusal.isEmpty()) {
        std::fprintf(stderr, "kvarbit-pictures: %s\nHelp: kvarbit-pictures --help\n", qPrintable(arguments.refusal));
        return 2;
    }
    forgetQtSettings();
    useSystemFonts();
    qInstallMessageHandler(keepQtWarningsOut);
    // Qt sees none of the tool's arguments.
    char name[] = "kvarbit-pictures", platformOption[] = "-platform", platform[] = "offscreen";
    char* qtArguments[] = {name, platformOption, platform, nullptr};
    int qtArgumentCount = 3;
    const QApplication application(qtArgumentCount, qtArguments);

    const QFileInfo outDirInfo(arguments.outDir);
    if (!outDirInfo.exists())
        return fail(QStringLiteral("directory %1 does not exist").arg(arguments.outDir));
    if (!outDirInfo.isDir())
        return fail(QStringLiteral("%1 is not a directory").arg(arguments.outDir));

    const QDir outDir(arguments.outDir);
    const QString extension = pictures::nameOf(arguments.format);
    const std::vector<Output> outputs = arguments.windows ? windowOutputs(arguments.format)
                                                           : pictureOutputs(arguments.format, arguments.scale.value_or(1));
    for (const Output& output : outputs) {
        const QString path = outDir.filePath(output.name + QLatin1Char('.') + extension);
        const QByteArray bytes = output.file();
        // A temporary file renamed over the final name once complete: no half-written file.
        // Unbuffered, so that a full disk fails the write itself: a buffered QSaveFile
        // flushes on commit and renames a truncated file even when that flush fails.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeAll(file, bytes) || !file.commit())
            return fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    }
    return 0;
}
