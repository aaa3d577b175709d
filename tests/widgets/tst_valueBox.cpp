// The value box: what it shows for each signal, in which order, and that nothing edits it.
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "logic/signal.h"
#include "widgets/valueBox.h"

using logic::Signal;
using widgets::ValueBox;

// Lets QTest keep a Signal in a data column and hand it back through QFETCH.
Q_DECLARE_METATYPE(logic::Signal)

namespace {

// Records the box's text and background changes in the order they happen.
class ChangeLog : public QObject {
public:
    // Text changes arrive as a signal and background changes as an event, so it listens for both
    // and writes them to one list, which keeps their order. Only changes made after construction
    // are recorded.
    explicit ChangeLog(ValueBox* box)
    {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] { changes << "text"; });
    }
    // Returns false so that the box still gets each event; true would stop it from handling its
    // own palette change.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange)
            changes << "colour";
        return false;
    }
    QStringList changes;
};

} // namespace

class TestValueBox : public QObject {
    Q_OBJECT

private slots:
    void show_data()
    {
        QTest::addColumn<bool>("framed");
        QTest::addColumn<Signal>("signal");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        const QColor one(255, 255, 0), zero(238, 242, 251);
        QTest::newRow("framed 1") << true << Signal::one << "1" << one;
        QTest::newRow("framed 0") << true << Signal::zero << "0" << zero;
        QTest::newRow("frameless 1") << false << Signal::one << "1" << one;
        QTest::newRow("frameless 0") << false << Signal::zero << "0" << zero;
    }
    // Checks the box twice for the same signal: as created with it, and after being switched away
    // and back, when the order of changes is recorded too.
    void show()
    {
        QFETCH(bool, framed);
        QFETCH(Signal, signal);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        const Signal other = signal == Signal::one ? Signal::zero : Signal::one;

        QWidget parent;
        auto* box = new ValueBox(framed, signal, &parent);
        box->setGeometry(0, 0, 32, framed ? 29 : 22);
        QCOMPARE(box->text(), text); // the signal at creation
        QCOMPARE(box->palette().color(QPalette::Base), colour);

        // Moves to the other signal before the log exists, so that showing the signal under test
        // is a real change. Setting the same text again would emit no textChanged.
        box->show(other);
        ChangeLog log(box);
        box->show(signal);
        // One change of each kind, the text first: a repeated or extra update would lengthen the
        // list and fail.
        QCOMPARE(log.changes, QStringList({"text", "colour"}));
        QCOMPARE(box->text(), text);
        QCOMPARE(box->palette().color(QPalette::Base), colour);
        QCOMPARE(box->hasFrame(), framed);
        QCOMPARE(box->size(), QSize(32, framed ? 29 : 22)); // not fitted to its font

        // grab() paints the box without its window being shown. The two points lie near the left
        // and right edges, clear of the centred digit.
        const QImage image = box->grab().toImage();
        QCOMPARE(image.pixelColor(3, 3), colour); // a frameless box is still filled
        QCOMPARE(image.pixelColor(28, box->height() / 2), colour);
    }

    void lookAndFocus()
    {
        QWidget parent;
        auto* box = new ValueBox(true, Signal::zero, &parent);
        QVERIFY(box->isReadOnly());
        // alignment() also carries the vertical flags, so these are masked off before comparing.
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(box->font().family(), "DejaVu Serif");
        QCOMPARE(box->font().pixelSize(), 18);
        QCOMPARE(box->focusPolicy(), Qt::ClickFocus); // not a Tab stop
    }

    void typingChangesNothing()
    {
        QWidget window;
        // Created before the box, so the box would be next in Tab order if it accepted Tab.
        auto* before = new QLineEdit(&window);
        auto* box = new ValueBox(true, Signal::one, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(!box->hasFocus()); // Tab passes it by

        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->hasFocus());
        QVERIFY(!box->hasSelectedText());
        // Differs from the "1" in the box, so a paste that got through would change the text.
        QGuiApplication::clipboard()->setText("0");
        QTest::keyClicks(box, "0x");
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Delete);
        // Puts the cursor before the digit, so that the second Delete has a character in front of
        // it to remove.
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(box->text(), "1");
        QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 255, 0));
    }

    void contextMenuInRussian()
    {
        QWidget window;
        auto* box = new ValueBox(true, Signal::one, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Opens the context menu and returns the texts of its entries, marking those that are
        // disabled. An empty list means no menu came up, which fails the comparison.
        const auto offered = [box] {
            QStringList actions;
            // Started before the menu is opened, because sendEvent() below does not return until
            // the menu is closed. The timer fires while the menu is up, reads it and closes it.
            // The list can be captured by reference since the function is still waiting then.
            QTimer::singleShot(0, box, [&actions] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                for (QAction* action : menu->actions())
                    actions << action->text() + (action->isEnabled() ? "" : " (disabled)");
                menu->close();
            });
            // Carries the point twice, in the box's coordinates and on the screen, where the menu
            // is placed.
            QContextMenuEvent event(QContextMenuEvent::Mouse, {4, 4}, box->mapToGlobal(QPoint(4, 4)));
            QApplication::sendEvent(box, &event);
            return actions;
        };
        // Nothing is selected yet, so there is nothing to copy. After selectAll() the same entry
        // must be enabled.
        QCOMPARE(offered(), QStringList({"Копировать (disabled)", "Выделить всё"}));

        box->selectAll();
        QCOMPARE(offered(), QStringList({"Копировать", "Выделить всё"}));
        QCOMPARE(box->text(), "1"); // the menu edits nothing
    }
};

QTEST_MAIN(TestValueBox)
#include "tst_valueBox.moc"
