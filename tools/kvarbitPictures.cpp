// kvarbit-pictures OUTDIR [--scale N]: writes every circuit picture as a PNG file.
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <cstdio>
#include <optional>

#include "pictures/circuitPictures.h"
#include "pictures/render.h"

namespace {

struct Arguments {
    QString outDir;
    int scale = 1;
};

std::optional<Arguments> parse(int argc, char* argv[])
{
    Arguments arguments;
    bool haveDir = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--scale")) {
            if (++i == argc)
                return std::nullopt;
            bool ok = false;
            arguments.scale = QString::fromLocal8Bit(argv[i]).toInt(&ok);
            if (!ok || arguments.scale < 1 || arguments.scale > 8)
                return std::nullopt;
        } else if (argument.startsWith(QLatin1Char('-')) || haveDir) {
            return std::nullopt;
        } else {
            arguments.outDir = argument;
            haveDir = true;
        }
    }
    if (!haveDir)
        return std::nullopt;
    return arguments;
}

// The whole PNG file in memory: encoding cannot fail there, so every failure left is the
// file system's, with its own message.
QByteArray pngFile(const pictures::Picture& picture, int scale)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pictures::exportImage(picture, scale).save(&buffer, "PNG");
    return bytes;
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
        std::fputs("usage: kvarbit-pictures OUTDIR [--scale N]   (N from 1 to 8)\n", stderr);
        return 2;
    }
    const QFileInfo outDirInfo(arguments->outDir);
    if (!outDirInfo.exists())
        return fail(QStringLiteral("directory %1 does not exist").arg(arguments->outDir));
    if (!outDirInfo.isDir())
        return fail(QStringLiteral("%1 is not a directory").arg(arguments->outDir));

    const QDir outDir(arguments->outDir);
    for (const pictures::NamedPicture& named : pictures::allPictures) {
        const QString path = outDir.filePath(QString::fromLatin1(named.name) + QLatin1String(".png"));
        const QByteArray png = pngFile(*named.picture, arguments->scale);
        // A temporary file renamed over the final name once complete: no half-written file.
        // Unbuffered, so that a full disk fails the write itself: a buffered QSaveFile
        // flushes on commit and renames a truncated file even when that flush fails.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeAll(file, png) || !file.commit())
            return fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    }
    return 0;
}
