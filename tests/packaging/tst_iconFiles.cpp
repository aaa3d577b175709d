// The icon files the build writes, read back as a desktop or Windows reads them: each PNG is
// the size its folder names, the SVG draws what the PNGs show, and the .ico holds every size.
// Each must show the gate: a transparent background, a light body and its dark outline.
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include "app/icons.h"

namespace {

const QString iconDir = QStringLiteral(KVARBIT_ICON_DIR);
const QString iconName = QStringLiteral(KVARBIT_APPLICATION_ID);

// What of the gate a picture of the icon shows, as a message: empty when it shows it all.
QString whatIsMissing(const QImage& icon)
{
    if (!icon.hasAlphaChannel())
        return QStringLiteral("no alpha channel");
    const int last = icon.width() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        if (icon.pixelColor(corner).alpha() != 0)
            return QStringLiteral("a corner is not transparent");
    // The middle of the body, a little left of the icon's centre.
    const QColor body = icon.pixelColor(icon.width() * 25 / 48, icon.height() / 2);
    if (body.alpha() != 255 || qGray(body.rgb()) < 180)
        return QStringLiteral("the body's middle is not light and opaque");
    int dark = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QColor c = icon.pixelColor(x, y);
            dark += c.alpha() > 128 && qGray(c.rgb()) < 100;
        }
    if (dark < icon.width() / 2) // an icon of nothing but the light body would have none
        return QStringLiteral("%1 dark pixels, too few for the outline").arg(dark);
    return {};
}

// The mean difference of the two images' channels, premultiplied, from 0 to 255.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q))
                + qAbs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * x.width() * x.height());
}

} // namespace

class TestIconFiles : public QObject {
    Q_OBJECT

private slots:
    void themePng_data()
    {
        QTest::addColumn<int>("pixels");
        for (int pixels : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::addRow("%dx%d", pixels, pixels) << pixels;
    }

    void themePng()
    {
        QFETCH(int, pixels);
        const QString path = QStringLiteral("%1/hicolor/%2x%2/apps/%3.png").arg(iconDir).arg(pixels).arg(iconName);
        QImageReader reader(path);
        const QImage icon = reader.read();
        QVERIFY2(!icon.isNull(), qPrintable(path + QLatin1String(": ") + reader.errorString()));
        QCOMPARE(icon.size(), QSize(pixels, pixels));
        QCOMPARE(whatIsMissing(icon), QString());
    }

    // The SVG is written through a different paint device; what it cannot say (a gradient, a
    // translucent shadow) would be lost without an error.
    void scalableSvgDrawsWhatThePngsShow_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::newRow("48") << 48;
        QTest::newRow("256") << 256;
    }

    void scalableSvgDrawsWhatThePngsShow()
    {
        QFETCH(int, pixels);
        QSvgRenderer svg(QStringLiteral("%1/hicolor/scalable/apps/%2.svg").arg(iconDir, iconName));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBoxF().width(), svg.viewBoxF().height());
        QImage rendered(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        rendered.fill(Qt::transparent);
        QPainter painter(&rendered);
        svg.render(&painter);
        painter.end();
        QCOMPARE(whatIsMissing(rendered), QString());
        const double difference = meanDifference(rendered, programIconImage(pixels));
        QVERIFY2(difference < 2, qPrintable(QString::number(difference)));
    }

    void windowsIcoHoldsEverySize()
    {
        QImageReader reader(QStringLiteral(KVARBIT_ICO_FILE), "ico");
        QList<int> sizes;
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage icon = reader.read();
            QVERIFY2(!icon.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(icon.width(), icon.height());
            QVERIFY2(whatIsMissing(icon).isEmpty(),
                     qPrintable(QStringLiteral("%1: %2").arg(icon.width()).arg(whatIsMissing(icon))));
            sizes.append(icon.width());
        }
        QCOMPARE(sizes, QList<int>({16, 20, 24, 32, 40, 48, 64, 96, 128, 256}));
    }
};

QTEST_MAIN(TestIconFiles)
#include "tst_iconFiles.moc"
