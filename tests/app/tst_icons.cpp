// The pictures the program draws itself: its 48 x 48 AND gate icon and the help glyph.
#include <QTest>

#include "app/icons.h"

namespace {

enum class Ink { Clear, Black, White, BluishGrey, Blue };

Ink inkOf(QColor c)
{
    if (c.alpha() == 0)
        return Ink::Clear;
    if (c.alpha() == 255 && c.red() < 40 && c.green() < 40 && c.blue() < 40)
        return Ink::Black;
    if (c.red() >= 240 && c.green() >= 240 && c.blue() >= 240)
        return Ink::White;
    if (c.red() >= 200 && c.red() <= 228 && c.blue() > c.red() && c.green() == c.red())
        return Ink::BluishGrey;
    if (c.blue() > 150 && c.red() < 100)
        return Ink::Blue;
    return Ink::Clear; // any other colour is wrong wherever a test looks
}

} // namespace

Q_DECLARE_METATYPE(Ink)

class TestIcons : public QObject {
    Q_OBJECT

private slots:
    void programIconIs48By48WithAlpha()
    {
        const QImage& icon = programIcon();
        QCOMPARE(icon.size(), QSize(48, 48));
        QVERIFY(icon.hasAlphaChannel());
        QCOMPARE(&programIcon(), &icon); // drawn once, shared
    }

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
        QCOMPARE(inkOf(programIcon().pixelColor(pixel)), ink);
    }

    void shadowBelowTheBottomEdge()
    {
        const QColor shadow = programIcon().pixelColor(20, 39);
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
        const QImage glyph = ::helpGlyph().toImage();
        QCOMPARE(glyph.size(), QSize(16, 16));
        QCOMPARE(inkOf(glyph.pixelColor(pixel)), ink);
    }

    void helpGlyphHasAWhiteMarkInTheDisc()
    {
        const QImage glyph = ::helpGlyph().toImage();
        int white = 0;
        for (int y = 3; y < 13; ++y)
            for (int x = 3; x < 13; ++x)
                white += inkOf(glyph.pixelColor(x, y)) == Ink::White;
        QVERIFY2(white >= 6, qPrintable(QString::number(white)));
    }
};

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
