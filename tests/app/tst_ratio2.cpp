// The program on a screen of device pixel ratio 2 (200 %): the edges of diagram panels, truth
// tables and group boxes are the edges drawn at ratio 1 with every pixel doubled, no gap and no
// thin line; the icon and the help glyph are drawn at the ratio, their edges as dark as at 1.
#include <QApplication>
#include <QPainter>
#include <QTest>

#include "app/aboutUnit.h"
#include "app/forms.h"
#include "app/icons.h"
#include "app/mainUnit.h"
#include "app/startup.h"
#include "windows/gatesUnit.h"
#include "windows/halfadder2Unit.h"

namespace {

// The widget as drawn at a ratio, whatever the screen's, as grab() draws it.
QImage drawnAt(QWidget* widget, qreal ratio)
{
    QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widget->render(&image);
    return image;
}

enum class Side { Left, Top, Right, Bottom };

// The colours of the first pixels in from one side, along the line through the given point
// (in pixels of the widget), each pixel of the ratio-2 image given as the two device pixels
// across it ("#aabbcc" when they agree).
QStringList edgeFrom(const QImage& image, Side side, QPoint through, int depth)
{
    const int ratio = qRound(image.devicePixelRatio());
    const int width = image.width() / ratio, height = image.height() / ratio;
    QStringList colours;
    for (int k = 0; k < depth; ++k) {
        const QPoint at = side == Side::Left  ? QPoint(k, through.y())
                          : side == Side::Top ? QPoint(through.x(), k)
                          : side == Side::Right ? QPoint(width - 1 - k, through.y())
                                                : QPoint(through.x(), height - 1 - k);
        QStringList pixel;
        for (int d = 0; d < ratio; ++d) {
            const bool across = side == Side::Left || side == Side::Right;
            const QPoint device = at * ratio + (across ? QPoint(d, 0) : QPoint(0, d));
            pixel << image.pixelColor(device).name();
        }
        pixel.removeDuplicates();
        colours << pixel.join('|');
    }
    return colours;
}

int darkestAcross(const QImage& image, QPoint from, QPoint to)
{
    const int ratio = qRound(image.devicePixelRatio());
    int darkest = 255;
    for (int y = from.y() * ratio; y <= to.y() * ratio; ++y)
        for (int x = from.x() * ratio; x <= to.x() * ratio; ++x)
            darkest = qMin(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

} // namespace

Q_DECLARE_METATYPE(Side)

class TestRatio2 : public QObject {
    Q_OBJECT

    QWidget* control(const QString& name)
    {
        for (QWidget* window : {static_cast<QWidget*>(gatesForm), static_cast<QWidget*>(halfadder2Form)})
            if (auto* found = window->findChild<QWidget*>(name))
                return found;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        setUpApplication();
        forms::createForm(mainForm);
        forms::createForm(gatesForm);
        forms::createForm(halfadder2Form);
        forms::createForm(aboutForm);
        for (QWidget* w : {static_cast<QWidget*>(mainForm), static_cast<QWidget*>(gatesForm),
                           static_cast<QWidget*>(halfadder2Form), static_cast<QWidget*>(aboutForm)}) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
        }
        QCOMPARE(mainForm->devicePixelRatio(), 2);
    }

    void edges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Side>("side");
        QTest::addColumn<int>("depth");
        // A panel: its sunken edge, the lowered bevel and the raised one, 2 pixels each.
        for (Side side : {Side::Left, Side::Top, Side::Right, Side::Bottom})
            QTest::addRow("panel %d", int(side)) << "Panel1" << side << 8;
        // A table: its sunken frame, and at the top the title row's raised edge below it.
        QTest::newRow("table left") << "halfadder2StringGrid" << Side::Left << 3;
        QTest::newRow("table top") << "halfadder2StringGrid" << Side::Top << 4;
        QTest::newRow("table bottom") << "halfadder2StringGrid" << Side::Bottom << 3;
        // A group box: its etched line, dark with light inside it.
        QTest::newRow("group box left") << "andGroupBox" << Side::Left << 3;
        QTest::newRow("group box bottom") << "andGroupBox" << Side::Bottom << 3;
    }

    void edges()
    {
        QFETCH(QString, name);
        QFETCH(Side, side);
        QFETCH(int, depth);
        QWidget* widget = control(name);
        QVERIFY(widget);
        const QImage atTwo = widget->grab().toImage();
        QCOMPARE(atTwo.devicePixelRatio(), 2.0);
        const QPoint through(widget->width() / 4, widget->height() / 2);
        QCOMPARE(edgeFrom(atTwo, side, through, depth), edgeFrom(drawnAt(widget, 1), side, through, depth));
    }

    // The darkest pixel across an edge of the icon or the glyph, on the screen at ratio 2 and
    // drawn at ratio 1: a sharp edge reaches the same darkness at both.
    void iconEdges_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("About icon, back edge") << "icon" << QPoint(8, 24) << QPoint(15, 24);
        QTest::newRow("About icon, top edge") << "icon" << QPoint(20, 6) << QPoint(20, 13);
        QTest::newRow("About icon, input") << "icon" << QPoint(6, 14) << QPoint(6, 21);
        QTest::newRow("help glyph, disc left") << "glyph" << QPoint(0, 8) << QPoint(3, 8);
        QTest::newRow("help glyph, disc top") << "glyph" << QPoint(8, 0) << QPoint(8, 3);
    }

    void iconEdges()
    {
        QFETCH(QString, where);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QWidget* widget = where == "icon" ? aboutForm->findChild<QWidget*>("Image1") : mainForm->aboutBitBtn;
        // The glyph sits centred on the help button.
        const QPoint origin = where == "icon" ? QPoint() : widget->rect().center() - QPoint(7, 7);
        const auto darkest = [&](const QImage& image) { return darkestAcross(image, origin + from, origin + to); };
        const int atOne = darkest(drawnAt(widget, 1));
        const int atTwo = darkest(widget->grab().toImage());
        QVERIFY2(atTwo <= atOne, qPrintable(QStringLiteral("%1 at ratio 2, %2 at 1").arg(atTwo).arg(atOne)));
    }

    // The window icon is handed out drawn at the screen's ratio.
    void windowIconAtTheScreensRatio()
    {
        const QPixmap icon = mainForm->windowIcon().pixmap(QSize(48, 48), mainForm->devicePixelRatio());
        QCOMPARE(icon.size(), QSize(96, 96));
        QImage drawn = icon.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(1);
        QCOMPARE(drawn, programIconImage(96));
    }
};

QTEST_MAIN(TestRatio2)
#include "tst_ratio2.moc"
