// The pictures the program draws itself: its 48 x 48 AND gate icon and the help glyph, at
// every size from one drawing.
#include <QResource>
#include <QTest>

#include "app/icons.h"

namespace {

// Checks the drawn pictures by sampling pixels: a test draws an image at some pixel size, and
// inkOf sorts a sampled colour into one of these few kinds, so a row of test data names a kind of
// colour and not an exact value. The later tests turn from the raw images to the icons built on
// them, and compare what an icon hands out with the direct drawing at the same pixel count.
// Methods ending in _data fill a table, and QtTest runs the method of the same name once for each
// row. The tests share no state, so each can run alone.
enum class Ink { Clear, Black, White, BluishGrey, Blue };

// Ranges rather than exact colours leave room for smoothing at the edges. Black has to be fully
// opaque, so a half-transparent fringe pixel of a black line does not count as the line.
Ink inkOf(QColor c)
{
    if (c.alpha() == 0)
        return Ink::Clear;
    if (c.alpha() == 255 && c.red() < 40 && c.green() < 40 && c.blue() < 40)
        return Ink::Black;
    if (c.red() >= 240 && c.green() >= 240 && c.blue() >= 240)
        return Ink::White;
    // Red and green must be equal with blue above them: (212, 212, 224) matches, while the neutral
    // grey (212, 212, 212) does not.
    if (c.red() >= 200 && c.red() <= 228 && c.blue() > c.red() && c.green() == c.red())
        return Ink::BluishGrey;
    if (c.blue() > 150 && c.red() < 100)
        return Ink::Blue;
    return Ink::Clear; // any other colour is wrong wherever a test looks
}

} // namespace

// Lets QTest carry an Ink in a column of test data. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace that holds the enum.
Q_DECLARE_METATYPE(Ink)

class TestIcons : public QObject {
    Q_OBJECT

private slots:
    void programIconIs48By48WithAlpha()
    {
        const QImage icon = programIconImage(48);
        QCOMPARE(icon.size(), QSize(48, 48));
        QVERIFY(icon.hasAlphaChannel());
    }

    // Points are x, y on the 48 x 48 drawing. The Clear rows guard against a shape that spreads,
    // the Black ones against a line that moves, and the two body rows hold the shading from white
    // at the upper left to bluish grey at the lower right.
    void programIconPixels_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<Ink>("ink");
        QTest::newRow("corner") << QPoint(0, 0) << Ink::Clear;
        QTest::newRow("between the inputs") << QPoint(6, 23) << Ink::Clear;
        QTest::newRow("upper input at its start") << QPoint(2, 17) << Ink::Black;
        QTest::newRow("upper input") << QPoint(7, 17) << Ink::Black;
        QTest::newRow("lower input") << QPoint(7, 30) << Ink::Black;
        QTest::newRow("back edge") << QPoint(11, 24) << Ink::Black;
        QTest::newRow("top edge") << QPoint(20, 9) << Ink::Black;
        QTest::newRow("bottom edge") << QPoint(20, 38) << Ink::Black;
        QTest::newRow("front at mid-height") << QPoint(39, 23) << Ink::Black;
        QTest::newRow("output") << QPoint(44, 23) << Ink::Black;
        QTest::newRow("output at its end") << QPoint(46, 23) << Ink::Black;
        QTest::newRow("body upper left") << QPoint(14, 12) << Ink::White;
        QTest::newRow("body lower right") << QPoint(33, 32) << Ink::BluishGrey;
        QTest::newRow("beyond the front") << QPoint(42, 12) << Ink::Clear;
        QTest::newRow("below the body") << QPoint(20, 42) << Ink::Clear;
    }

    void programIconPixels()
    {
        QFETCH(QPoint, pixel);
        QFETCH(Ink, ink);
        QCOMPARE(inkOf(programIconImage(48).pixelColor(pixel)), ink);
    }

    void shadowBelowTheBottomEdge()
    {
        // One pixel below the "bottom edge" row's (20, 38). The shadow may be partly transparent,
        // which inkOf would not accept as black, so alpha and darkness are checked apart; qGray
        // ignores alpha.
        const QColor shadow = programIconImage(48).pixelColor(20, 39);
        QVERIFY(shadow.alpha() > 0);
        QVERIFY(qGray(shadow.rgb()) < 128);
    }

    void helpGlyph_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<Ink>("ink");
        QTest::newRow("corner") << QPoint(0, 0) << Ink::Clear;
        QTest::newRow("disc left") << QPoint(2, 8) << Ink::Blue;
        QTest::newRow("disc right") << QPoint(13, 8) << Ink::Blue;
        QTest::newRow("disc bottom") << QPoint(8, 14) << Ink::Blue;
    }

    void helpGlyph()
    {
        QFETCH(QPoint, pixel);
        QFETCH(Ink, ink);
        const QImage glyph = helpGlyphImage(16);
        QCOMPARE(glyph.size(), QSize(16, 16));
        QCOMPARE(inkOf(glyph.pixelColor(pixel)), ink);
    }

    void helpGlyphHasAWhiteMarkInTheDisc()
    {
        const QImage glyph = helpGlyphImage(16);
        int white = 0;
        // Looks at the inner 10 x 10 pixels, 3 to 12 each way, and adds 1 for each white one.
        // Asking for at least 6 leaves the exact shape of the mark open.
        for (int y = 3; y < 13; ++y)
            for (int x = 3; x < 13; ++x)
                white += inkOf(glyph.pixelColor(x, y)) == Ink::White;
        QVERIFY2(white >= 6, qPrintable(QString::number(white)));
    }

    // A line across each edge, in units of the drawing: at twice the pixels its darkest pixel
    // must be as dark as at the drawing's own size, so the edge stays a hard line.
    void edgesStayDarkAtEveryRatio_data()
    {
        QTest::addColumn<bool>("icon");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("icon back edge") << true << QPoint(8, 24) << QPoint(15, 24);
        QTest::newRow("icon top edge") << true << QPoint(20, 6) << QPoint(20, 13);
        QTest::newRow("icon front") << true << QPoint(36, 23) << QPoint(42, 23);
        QTest::newRow("icon upper input") << true << QPoint(6, 14) << QPoint(6, 21);
        QTest::newRow("icon output") << true << QPoint(44, 20) << QPoint(44, 27);
        QTest::newRow("glyph disc left") << false << QPoint(0, 8) << QPoint(3, 8);
        QTest::newRow("glyph disc top") << false << QPoint(8, 0) << QPoint(8, 3);
    }

    // Takes the darkest pixel of the line at ratio 1 as the measure, then draws afresh at 2 and 3
    // times the pixels and wants nothing paler.
    void edgesStayDarkAtEveryRatio()
    {
        QFETCH(bool, icon);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        const int units = icon ? 48 : 16;
        auto darkest = [&](int ratio) {
            const QImage image = icon ? programIconImage(units * ratio) : helpGlyphImage(units * ratio);
            int darkest = 255;
            // Both ends are scaled and included, so the line stays one device pixel thick. "icon
            // back edge" at ratio 2 reads y 48 and x 16 to 30 of a 96 x 96 image.
            for (int y = from.y() * ratio; y <= to.y() * ratio; ++y)
                for (int x = from.x() * ratio; x <= to.x() * ratio; ++x)
                    if (image.pixelColor(x, y).alpha() == 255)
                        darkest = qMin(darkest, qGray(image.pixel(x, y)));
            return darkest;
        };
        const int atOne = darkest(1);
        // Without this limit a pale edge would pass by being equally pale at each ratio.
        QVERIFY2(atOne < 128, qPrintable(QString::number(atOne)));
        for (int ratio : {2, 3})
            QVERIFY2(darkest(ratio) <= atOne, qPrintable(QStringLiteral("ratio %1: %2 against %3")
                                                              .arg(ratio).arg(darkest(ratio)).arg(atOne)));
    }

    // The icons hand out a fresh drawing at the device pixel ratio asked, never a scaled bitmap.
    void iconsAreDrawnAtTheDevicePixelRatio_data()
    {
        QTest::addColumn<bool>("icon");
        QTest::addColumn<int>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("icon 48 at 1") << true << 48 << 1.0;
        QTest::newRow("icon 48 at 2") << true << 48 << 2.0;
        QTest::newRow("icon 16 at 1.5") << true << 16 << 1.5;
        QTest::newRow("glyph 16 at 1") << false << 16 << 1.0;
        QTest::newRow("glyph 16 at 2") << false << 16 << 2.0;
    }

    void iconsAreDrawnAtTheDevicePixelRatio()
    {
        QFETCH(bool, icon);
        QFETCH(int, size);
        QFETCH(qreal, ratio);
        // The test method helpGlyph hides the free function of that name inside this class, hence
        // the leading colons.
        const QPixmap pixmap = (icon ? programIcon() : ::helpGlyph()).pixmap(QSize(size, size), ratio);
        // The fractional row gives 16 x 1.5 = 24 pixels.
        const int pixels = qRound(size * ratio);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QImage drawn = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // QCOMPARE on images also compares their device pixel ratios, so the pixmap's own, checked
        // above, is set back before the pixels are compared.
        drawn.setDevicePixelRatio(1);
        QCOMPARE(drawn, icon ? programIconImage(pixels) : helpGlyphImage(pixels));
    }

    // The window manager's sizes are the ones the build drew, carried as a resource: each must
    // be what the drawing gives at that size, byte for byte.
    void windowIconSizesAreTheDrawing()
    {
        // The comparisons below would hold just as well for pictures drawn at run time, so the
        // resource's presence is checked by itself.
        QVERIFY(QResource(QStringLiteral(":/programIcon.argb")).isValid());
        const QIcon icon = programIcon();
        for (int pixels : windowIconSizes) {
            const QImage carried = icon.pixmap(pixels).toImage();
            // The format is checked and not converted, since a conversion would hide a difference
            // in the carried bytes.
            QVERIFY2(carried.format() == QImage::Format_ARGB32_Premultiplied, qPrintable(QString::number(pixels)));
            QVERIFY2(carried == programIconImage(pixels), qPrintable(QString::number(pixels)));
        }
    }

    // One icon asked again and again, as the window manager's and a button's are: each answer is
    // the drawing for that size at that ratio, also where two askings come to the same pixels.
    void oneIconAskedForManySizes()
    {
        const QIcon icon = programIcon();
        const struct {
            int size;
            // 32 at 1 and 16 at 2 both come to 32 pixels but need different ratios on the pixmap.
            // They alternate and repeat, so an answer remembered by pixel count alone would come
            // back with the wrong ratio.
            qreal ratio;
        } asked[] = {{32, 1}, {16, 2}, {32, 1}, {16, 2}, {16, 1}, {48, 1.5}, {16, 1}};
        for (const auto& [size, ratio] : asked) {
            const QPixmap pixmap = icon.pixmap(QSize(size, size), ratio);
            const QString where = QStringLiteral("%1 at %2").arg(size).arg(ratio);
            QVERIFY2(pixmap.devicePixelRatio() == ratio, qPrintable(where));
            QImage drawn = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            drawn.setDevicePixelRatio(1);
            QVERIFY2(drawn == programIconImage(qRound(size * ratio)), qPrintable(where));
        }
    }
};

// Creates the QApplication that must exist before any QPixmap does. The .moc include after it
// supplies the meta-object code for a Q_OBJECT class declared in a source file.
QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
