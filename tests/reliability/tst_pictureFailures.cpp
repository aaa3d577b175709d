// The export tool where the file system refuses it: a directory it may not write into and
// a disk that fills up while it writes. Either way one line naming the file and the reason,
// a failure status, and under the final names only the complete pictures written before.
// Both need root: to drop to another user, and to mount a small file system of its own in
// a mount namespace of its own (nothing is left mounted if the test dies).
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include "programRun.h"

using namespace testSupport;

namespace {

bool isCompletePng(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    return bytes.startsWith("\x89PNG\r\n\x1a\n") && bytes.endsWith(QByteArray("IEND\xae\x42\x60\x82", 8));
}

} // namespace

class TestPictureFailures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("needs root to change user and to mount a small file system");
    }

    void failsCleanly_data()
    {
        QTest::addColumn<QString>("how");    // "read-only", or the size of a file system that fills up
        QTest::addColumn<QString>("reason"); // what the message must say
        QTest::newRow("directory not writable") << "read-only" << "Permission denied";
        // One page: the first picture fits, the second finds no room at all.
        QTest::newRow("disk full before a picture") << "4k" << "No space left on device";
        // The first nine pictures fit; the full adder's is cut short half-way through.
        QTest::newRow("disk full within a picture") << "64k" << "No space left on device";
    }
    void failsCleanly()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        QTemporaryDir scratch;
        const QString outDir = scratch.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkdir(outDir));

        Run result;
        if (how == QLatin1String("read-only")) {
            const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
            QVERIFY(QFile::setPermissions(scratch.path(), owner | QFileDevice::ExeOther));
            QVERIFY(QFile::setPermissions(outDir, owner | QFileDevice::ReadOther | QFileDevice::ExeOther));
            // As nobody, to whom the directory is read-only (root writes anywhere).
            result = run(QStringLiteral("setpriv"), {"--reuid=65534", "--regid=65534", "--clear-groups", picturesTool(), outDir});
        } else {
            // The mount lives and dies with the private namespace of this one command.
            const QString script = QStringLiteral("mount -t tmpfs -o size=%1 tmpfs \"$1\" && \"$2\" \"$1\"; status=$?; "
                                                  "ls -A \"$1\" >\"$3\"; for f in \"$1\"/*.png; do cp \"$f\" \"$4\"; "
                                                  "done; exit $status")
                                       .arg(how);
            QVERIFY(QDir().mkdir(scratch.filePath(QStringLiteral("copies"))));
            result = run(QStringLiteral("unshare"), {"-m", "sh", "-c", script, "sh", outDir, picturesTool(),
                                                     scratch.filePath(QStringLiteral("left.txt")),
                                                     scratch.filePath(QStringLiteral("copies"))});
        }

        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.errors.startsWith(QStringLiteral("kvarbit-pictures: cannot write "))
                     && result.errors.contains(reason) && result.errors.contains(outDir),
                 qPrintable(result.errors));
        QCOMPARE(result.errors.count(QLatin1Char('\n')), 1);

        // What the tool left under final names, and whether each is a whole PNG file.
        QStringList left;
        QString leftDir = outDir;
        if (how == QLatin1String("read-only")) {
            left = QDir(outDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        } else {
            QFile list(scratch.filePath(QStringLiteral("left.txt")));
            QVERIFY(list.open(QIODevice::ReadOnly));
            left = QString::fromLocal8Bit(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            leftDir = scratch.filePath(QStringLiteral("copies"));
        }
        if (how == QLatin1String("read-only"))
            QCOMPARE(left, QStringList());
        else
            QVERIFY(!left.isEmpty()); // the case reaches the disk being full, not some earlier failure
        for (const QString& name : left) {
            QVERIFY2(name.endsWith(QStringLiteral(".png")), qPrintable(name)); // no temporary file
            QVERIFY2(!result.errors.contains(name), qPrintable(name));         // not the one that failed
            QVERIFY2(isCompletePng(QDir(leftDir).filePath(name)), qPrintable(name));
        }
    }
};

QTEST_APPLESS_MAIN(TestPictureFailures)
#include "tst_pictureFailures.moc"
