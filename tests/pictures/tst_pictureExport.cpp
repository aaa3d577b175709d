// The export tool: the PNG file of every picture it writes (header, colour type, interlace, physical
// resolution, the pixels themselves), its answers to --help and --version, and how it refuses bad
// arguments and unusable directories.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "app/buildSettings.h"
#include "pictures/circuitPictures.h"
#include "pictures/exportFiles.h"
#include "pictures/render.h"
#include "programRun.h"

using namespace pictures;
using namespace testSupport;

namespace {

// The chunks of a PNG file by type, in file order, after checking the signature.
struct Png {
    // Stays false when the file cannot be opened, so a picture that was not written fails on this
    // check before its chunks are looked at.
    bool signatureOk = false;
    // Repeated types are kept, so a file with several IDAT chunks lists each of them, and indexOf
    // finds the first.
    QList<QByteArray> types;
    QMap<QByteArray, QByteArray> data; // the first chunk of each type
};

// Walks the chunks by their stated lengths and does not decode the pixels. The checksums are
// passed over, not checked.
Png readPng(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    Png png;
    png.signatureOk = bytes.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8));
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, so 12 bytes
    // besides the data; the first one follows the 8-byte signature. The condition keeps the reads
    // of length and type inside the file. IHDR with its 13 data bytes starts at 8, which puts the
    // next chunk at 8 + 12 + 13 = 33.
    for (qsizetype at = 8; at + 12 <= bytes.size();) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        const QByteArray type = bytes.mid(at + 4, 4);
        png.types << type;
        if (!png.data.contains(type))
            png.data.insert(type, bytes.mid(at + 8, length));
        at += 12 + qsizetype(length);
    }
    return png;
}

// The lines of a text, without the carriage returns Windows ends them with.
QStringList linesOf(QString text) { return text.remove(QLatin1Char('\r')).split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

// The caller must know that four bytes follow at this offset; the tests compare the chunk's size
// first.
quint32 bigEndianAt(const QByteArray& bytes, int at) { return qFromBigEndian<quint32>(bytes.constData() + at); }

} // namespace

class TestPictureExport : public QObject {
    Q_OBJECT

private slots:
    void writesEveryPicture_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("as drawn") << 1;
        QTest::newRow("scale 2") << 2;
        // The largest scale the tool accepts; refusesBadArguments has 9 refused.
        QTest::newRow("scale 8") << 8;
    }
    void writesEveryPicture()
    {
        QFETCH(int, scale);
        QTemporaryDir dir;
        const Run run = runPicturesTool({dir.path(), QStringLiteral("--scale"), QString::number(scale)});
        QCOMPARE(run.errors, QString());
        QCOMPARE(run.exitCode, 0);
        // Compares the count of all files, so a leftover under another name fails here as a
        // missing picture does.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), qsizetype(allPictures.size()));
        for (const NamedPicture& named : allPictures) {
            const QString path = dir.filePath(QString::fromLatin1(named.name) + QStringLiteral(".png"));
            const Png png = readPng(path);
            QVERIFY2(png.signatureOk, named.name);
            QCOMPARE(png.types.front(), QByteArray("IHDR"));
            QCOMPARE(png.types.back(), QByteArray("IEND"));
            const QByteArray header = png.data.value("IHDR");
            QCOMPARE(header.size(), 13);
            // The and picture, 210 by 65, must come out as 420 by 130 at scale 2.
            QCOMPARE(bigEndianAt(header, 0), quint32(named.picture->width * scale));
            QCOMPARE(bigEndianAt(header, 4), quint32(named.picture->height * scale));
            QCOMPARE(int(header[8]), 8);  // bit depth
            QCOMPARE(int(header[9]), 6);  // colour type: RGBA
            QCOMPARE(int(header[12]), 0); // not interlaced
            const QByteArray physical = png.data.value("pHYs");
            QCOMPARE(physical.size(), 9);
            // The same at every scale, so a larger scale declares a physically larger picture, not
            // a finer one.
            QCOMPARE(bigEndianAt(physical, 0), quint32(3543));
            QCOMPARE(bigEndianAt(physical, 4), quint32(3543));
            QCOMPARE(int(physical[8]), 1); // pixels per metre
            // PNG requires pHYs ahead of the image data. The size check above has already shown
            // that pHYs is there, so its index cannot be the -1 of a missing chunk.
            QVERIFY(png.types.indexOf("pHYs") < png.types.indexOf("IDAT"));
            // At scale 8 the chunk and header checks stand alone; the pixels are compared at 1 and
            // 2.
            if (scale != 8) {
                const QImage written(path);
                // The reader chooses its own format for the loaded image, and images in different
                // formats do not compare equal, hence the conversion first.
                QCOMPARE(written.convertToFormat(QImage::Format_RGBA8888), exportImage(*named.picture, scale));
            }
        }
    }

    void refusesBadArguments_data()
    {
        const QString scaleForPngOnly = QStringLiteral("--scale is for PNG only");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message"); // how the line saying what is wrong starts, after the tool's name
        QTest::newRow("none") << QStringList{} << "no OUTDIR";
        QTest::newRow("scale without a directory") << QStringList{"--scale", "2"} << "no OUTDIR";
        QTest::newRow("scale without a value") << QStringList{"out", "--scale"} << "--scale needs a value";
        QTest::newRow("scale 0") << QStringList{"out", "--scale", "0"} << "--scale takes a whole number from 1 to 8, not \"0\"";
        QTest::newRow("scale 9, joined") << QStringList{"out", "--scale=9"} << "--scale takes a whole number from 1 to 8, not \"9\"";
        QTest::newRow("scale not a number") << QStringList{"out", "--scale", "two"} << "--scale takes a whole number";
        QTest::newRow("unknown option") << QStringList{"out", "--size", "2"} << "unknown option \"--size\"";
        QTest::newRow("unknown option, one dash") << QStringList{"-size=2", "out"} << "unknown option \"-size\"";
        QTest::newRow("two directories") << QStringList{"out", "other"} << "one OUTDIR only, not also \"other\"";
        QTest::newRow("format without a value") << QStringList{"out", "--format"} << "--format needs a value";
        QTest::newRow("unknown format") << QStringList{"out", "--format", "jpg"} << "--format takes png, svg or pdf, not \"jpg\"";
        QTest::newRow("format in capitals") << QStringList{"out", "--format", "SVG"} << "--format takes png, svg or pdf";
        QTest::newRow("scale with svg") << QStringList{"out", "--format", "svg", "--scale", "2"} << scaleForPngOnly;
        QTest::newRow("scale 1 with pdf") << QStringList{"out", "--scale", "1", "-format", "pdf"} << scaleForPngOnly;
        QTest::newRow("scale with windows") << QStringList{"out", "--windows", "--scale", "2"} << "--scale is for pictures only";
        if (!isBuilt(FileFormat::svg))
            QTest::newRow("svg, not in this build") << QStringList{"out", "--windows", "--format", "svg"}
                                                    << "SVG is not in this build";
    }
    // Two lines on standard error: what is wrong, and where the help is.
    void refusesBadArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run run = runPicturesTool(arguments);
        QCOMPARE(run.exitCode, 2);
        const QStringList lines = linesOf(run.errors);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).startsWith(QStringLiteral("kvarbit-pictures: ") + message), qPrintable(lines.at(0)));
        QCOMPARE(lines.at(1), QStringLiteral("Help: kvarbit-pictures --help"));
    }

    // The answers need no folder, and win over whatever else the command line holds.
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("firstLine");
        const QString usage = QStringLiteral("Usage: kvarbit-pictures OUTDIR [--format png|svg|pdf] [--scale N] [--windows]");
        QTest::newRow("help") << QStringList{"--help"} << usage;
        QTest::newRow("help, short, among bad arguments") << QStringList{"--size", "-h"} << usage;
        const QString version = QStringLiteral("kvarbit-pictures ") + QString::fromLatin1(applicationVersion);
        QTest::newRow("version") << QStringList{"--version"} << version;
        QTest::newRow("version, short") << QStringList{"-v", "out"} << version;
    }
    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, firstLine);
        const Run run = runPicturesTool(arguments);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errors, QString());
        QCOMPARE(linesOf(run.output).value(0), firstLine);
    }

    // One line naming the directory or file, a failure status, and no file under a final name.
    void refusesUnusableDirectories_data()
    {
        QTest::addColumn<QString>("outDir");   // relative to a scratch directory
        QTest::addColumn<QString>("blocker");  // a directory made where a picture file should go
        QTest::addColumn<QString>("named");    // what the message must name
        QTest::newRow("missing directory") << "missing" << "" << "missing";
        QTest::newRow("a file where the directory should be") << "plain.txt" << "" << "plain.txt";
        QTest::newRow("a picture's name taken") << "out" << "out/or.png" << "or.png";
    }
    void refusesUnusableDirectories()
    {
        QFETCH(QString, outDir);
        QFETCH(QString, blocker);
        QFETCH(QString, named);
        QTemporaryDir scratch;
        QFile plain(scratch.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // Making the whole path creates "out" as well as a directory called or.png inside it,
        // which the tool cannot replace by a file. In the other rows nothing is made, so "missing"
        // does not exist.
        if (!blocker.isEmpty())
            QVERIFY(QDir(scratch.path()).mkpath(blocker));

        const Run run = runPicturesTool({scratch.filePath(outDir)});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.startsWith(QStringLiteral("kvarbit-pictures: ")) && run.errors.contains(named), qPrintable(run.errors));
        QCOMPARE(run.errors.count(QLatin1Char('\n')), 1);
        // Pictures written before the failure are complete; nothing else is left behind.
        const QStringList left = QDir(scratch.filePath(outDir)).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        // In the third row or.png is the blocking directory itself, listed because the filter
        // includes directories, and and.png is a picture finished before it. A file under a
        // temporary name would fail here.
        for (const QString& name : left)
            QVERIFY2(name == QStringLiteral("and.png") || name == QStringLiteral("or.png"), qPrintable(name));
    }
};

QTEST_APPLESS_MAIN(TestPictureExport)
#include "tst_pictureExport.moc"
