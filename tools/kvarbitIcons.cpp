// kvarbit-icons ICONDIR NAME ICOFILE ARGBFILE: the program's icon as the files an installed
// Kvarbit brings, drawn at build time by the drawing its windows use: PNGs of the hicolor theme
// at every size menus and docks ask for, a scalable SVG (where the build writes SVG), a
// Windows .ico holding 16 to 256, and the raw window icon sizes the program carries for the
// window manager.
// kvarbit-icons --page FOLDER: the icons of the web page, icon-<size>.png: the tab's, and those
// a browser asks of an installable web app for its menus and its start screen.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFileInfo>
#include <QPainter>
#include <QString>
#include <QtEndian>
#include <cstdio>
#include <cstring>

#include "app/icons.h"
#include "pictures/exportFiles.h"

namespace {

constexpr int themeSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// What Explorer and the taskbar ask for at 100 % to 200 % display scaling, and 128 and 256.
constexpr int icoSizes[] = {16, 20, 24, 32, 40, 48, 64, 96, 128, 256};
constexpr int pageSizes[] = {32, 192, 512};
constexpr int svgUnits = 48;

QByteArray pngOf(int pixels) { return pictures::pngFile(programIconImage(pixels)); }

QByteArray svg()
{
    return pictures::vectorFile(pictures::FileFormat::svg, QSize(svgUnits, svgUnits), QStringLiteral("Kvarbit"),
                                [](QPainter& painter) {
                                    // The generator writes the painter's font into every group; with
                                    // no application, the default font has no size and the SVG would
                                    // say font-size="-1".
                                    painter.setFont(QFont(QString(), 12));
                                    paintProgramIcon(painter, svgUnits);
                                });
}

// Qt writes one image to an .ico; Windows wants them all in one. Each entry holds a PNG,
// which Windows reads at every size since Vista.
QByteArray ico()
{
    constexpr int headerBytes = 6, entryBytes = 16;
    const int count = int(std::size(icoSizes));
    QByteArray file(headerBytes + count * entryBytes, '\0');
    auto put16 = [&](int at, quint16 value) { qToLittleEndian(value, file.data() + at); };
    auto put32 = [&](int at, quint32 value) { qToLittleEndian(value, file.data() + at); };
    put16(2, 1); // an icon, not a cursor
    put16(4, quint16(count));
    for (int i = 0; i < count; ++i) {
        const int pixels = icoSizes[i];
        const QByteArray png = pngOf(pixels);
        const int entry = headerBytes + i * entryBytes;
        file[entry] = char(pixels % 256); // 0 stands for 256
        file[entry + 1] = char(pixels % 256);
        put16(entry + 4, 1);  // colour planes
        put16(entry + 6, 32); // bits per pixel
        put32(entry + 8, quint32(png.size()));
        put32(entry + 12, quint32(file.size()));
        file += png;
    }
    return file;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
        && file.flush())
        return true;
    std::fprintf(stderr, "kvarbit-icons: cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--page") == 0) {
        const QDir folder(QString::fromLocal8Bit(argv[2]));
        bool ok = true;
        for (int pixels : pageSizes)
            ok = write(folder.filePath(QStringLiteral("icon-%1.png").arg(pixels)), pngOf(pixels)) && ok;
        return ok ? 0 : 1;
    }
    if (argc != 5) {
        std::fputs("usage: kvarbit-icons ICONDIR NAME ICOFILE ARGBFILE\n       kvarbit-icons --page FOLDER\n", stderr);
        return 2;
    }
    const QDir iconDir(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    bool ok = true;
    for (int pixels : themeSizes) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps/").arg(pixels);
        ok = write(iconDir.filePath(folder + name + QLatin1String(".png")), pngOf(pixels)) && ok;
    }
    // The scalable icon is for free desktops, whose builds have Qt Svg.
    if (pictures::isBuilt(pictures::FileFormat::svg))
        ok = write(iconDir.filePath(QStringLiteral("hicolor/scalable/apps/") + name + QLatin1String(".svg")), svg()) && ok;
    ok = write(QString::fromLocal8Bit(argv[3]), ico()) && ok;
    ok = write(QString::fromLocal8Bit(argv[4]), programIconFile()) && ok;
    return ok ? 0 : 1;
}
