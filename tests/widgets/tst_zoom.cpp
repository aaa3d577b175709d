// Every window of the program shown at a zoom: each control where the layout puts it at that
// zoom, its text in a font that much smaller, the truth tables whole, the pictures drawn from
// their descriptions, clicks landing on what they are drawn on; and back at zoom 1 the window
// exactly as it was built.
#include <QAbstractScrollArea>
#include <QLabel>
#include <QScrollBar>
#include <QHeaderView>
#include <QPainter>
#include <QTest>

#include <functional>
#include <memory>

#include "app/aboutUnit.h"
#include "app/circuitWindowList.h"
#include "app/mainUnit.h"
#include "pictures/circuitPictures.h"
#include "pictures/render.h"
#include "widgets/circuitWindow.h"
#include "windows/halfadder2Unit.h"

using namespace widgets;

namespace {

// Each window of the program, made afresh.
struct Made {
    QString name;
    std::function<std::unique_ptr<WindowFrame>()> make;
};

QList<Made> everyWindow()
{
    QList<Made> windows;
    for (const CircuitWindowEntry& entry : circuitWindowList())
        windows.append({QLatin1String(entry.name), [&entry] { return std::unique_ptr<WindowFrame>(entry.create()); }});
    windows.append({QStringLiteral("launcher"), [] { return std::make_unique<TmainForm>(); }});
    windows.append({QStringLiteral("about"), [] { return std::make_unique<TaboutForm>(); }});
    return windows;
}

// The controls the window's layout placed, by name: not the inner parts of Qt's own views.
QList<QWidget*> placedControls(QWidget& window)
{
    QList<QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
            controls.append(widget);
    return controls;
}

QRect inWindow(QWidget& window, const QWidget* control)
{
    return {control->mapTo(&window, QPoint(0, 0)), control->size()};
}

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestZoom : public QObject {
    Q_OBJECT

private slots:
    void controlsFollowTheZoom_data()
    {
        QTest::addColumn<qreal>("zoom");
        for (const qreal zoom : {0.5, 0.73, 0.9})
            QTest::addRow("%.2f", zoom) << zoom;
    }

    void controlsFollowTheZoom()
    {
        QFETCH(qreal, zoom);
        for (const Made& made : everyWindow()) {
            const std::unique_ptr<WindowFrame> window = made.make();
            QHash<QWidget*, QRect> atOne;
            QHash<QWidget*, int> pixelsAtOne;
            for (QWidget* control : placedControls(*window)) {
                atOne.insert(control, inWindow(*window, control));
                pixelsAtOne.insert(control, control->font().pixelSize());
            }
            QVERIFY(!atOne.isEmpty());

            window->setZoom(zoom);
            QCOMPARE(window->size(), zoomedSize(window->layoutSize(), zoom));
            for (auto it = atOne.cbegin(); it != atOne.cend(); ++it) {
                QWidget* control = it.key();
                const QRect expected = zoomed(it.value(), zoom);
                const QRect actual = inWindow(*window, control);
                const QString where = made.name + QLatin1Char(' ') + control->objectName();
                // A label takes the size of its text in the smaller font, from the same corner.
                if (qobject_cast<QLabel*>(control))
                    QCOMPARE(actual.topLeft(), expected.topLeft());
                else
                    QVERIFY2(actual == expected, qPrintable(where + QStringLiteral(": ") + describe(actual)
                                                            + QStringLiteral(" not ") + describe(expected)));
                if (control->testAttribute(Qt::WA_SetFont) && pixelsAtOne[control] > 0)
                    QCOMPARE(control->font().pixelSize(), int(pixelsAtOne[control] * zoom));
            }
        }
    }

    // Back at zoom 1 a window is the one its layout built, to the pixel.
    void zoomOneIsTheLayout()
    {
        for (const Made& made : everyWindow()) {
            const std::unique_ptr<WindowFrame> untouched = made.make();
            const std::unique_ptr<WindowFrame> window = made.make();
            window->setZoom(0.61);
            window->setZoom(1);
            QCOMPARE(window->size(), untouched->size());
            for (QWidget* control : placedControls(*window)) {
                const auto* twin = untouched->findChild<QWidget*>(control->objectName());
                QCOMPARE(inWindow(*window, control), inWindow(*untouched, twin));
                QCOMPARE(control->font().toString(), twin->font().toString());
            }
            QVERIFY2(window->grab().toImage() == untouched->grab().toImage(), qPrintable(made.name));
        }
    }

    // At any zoom every row of every truth table shows, with no scroll bar.
    void truthTablesWhole()
    {
        for (const qreal zoom : {0.4, 0.55, 0.8, 0.95, 1.0}) {
            for (const CircuitWindowEntry& entry : circuitWindowList()) {
                const std::unique_ptr<CircuitWindow> window = entry.create();
                window->setZoom(zoom);
                window->setVisible(true); // not open(), which would fit the window to the screen
                for (const TruthTable* table : window->findChildren<TruthTable*>()) {
                    const QString where = QStringLiteral("%1 %2 at %3").arg(QLatin1String(entry.name), table->objectName()).arg(zoom);
                    const int last = table->rowCount() - 1;
                    QVERIFY2(table->rowViewportPosition(last) + table->rowHeight(last) <= table->viewport()->height(),
                             qPrintable(where));
                    QVERIFY2(table->horizontalHeader()->height() == table->rowHeight(0), qPrintable(where));
                    QVERIFY2(!table->verticalScrollBar()->isVisibleTo(table) && !table->horizontalScrollBar()->isVisibleTo(table),
                             qPrintable(where));
                }
            }
        }
    }

    // A click on the input where it is drawn flips it and the boxes follow the circuit.
    void clickAtTheZoom()
    {
        Thalfadder2Form window;
        window.setZoom(0.6);
        window.setVisible(true);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ToggleInput* input = window.halfadder2SpeedButton1;
        QCOMPARE(input->size(), QSize(19, 18));
        // Through the window, which hands the click to whatever lies at that point.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, input->mapTo(&window, input->rect().center()));
        QVERIFY(window.halfadder2SpeedButton1->isChecked());
        QCOMPARE(window.halfadder2SpeedButton1->text(), "1");
        QCOMPARE(window.halfadder2sumEdit->text(), "1");
        QCOMPARE(window.halfadder2carryEdit->text(), "0");
    }

    // The picture at a zoom is drawn from its description at that size, not shrunk from the
    // image of zoom 1.
    void pictureDrawnAtTheZoom()
    {
        Thalfadder2Form window;
        constexpr qreal zoom = 0.7;
        window.setZoom(zoom);
        const QImage drawn = window.halfadder2Image->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage picture = pictures::render(pictures::halfadder2Picture, zoom).convertToFormat(QImage::Format_ARGB32);
        int compared = 0;
        for (int y = 0; y < std::min(drawn.height(), picture.height()); ++y)
            for (int x = 0; x < std::min(drawn.width(), picture.width()); ++x)
                if (qAlpha(picture.pixel(x, y)) == 255) {
                    QCOMPARE(drawn.pixel(x, y), picture.pixel(x, y));
                    ++compared;
                }
        QVERIFY(compared > 1000);
    }
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
