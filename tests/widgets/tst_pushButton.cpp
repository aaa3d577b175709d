// The trigger's push button: the order of its press, release and click events.
#include <QTest>

#include "widgets/pushButton.h"
#include "gestures.h"

using widgets::PushButton;

namespace {

// One user action each. perform() turns a value into QTest events, and events_data() has a row for
// every value, so a new one needs a case in both.
enum class Gesture { left, right, middle, leftReleaseOff, rightReleaseOff, doubleClick, space, enter, shiftEnter, keypadEnter };

// Both points belong to the 32 x 29 geometry that events() sets: this one is at the middle, the
// other 48 pixels past the right edge at the same height.
const QPoint inside{16, 14};
const QPoint outside{80, 14};

// Sends the complete gesture before it returns, releases included, so the caller can compare the
// recorded signals at once.
void perform(PushButton* button, Gesture gesture)
{
    switch (gesture) {
    case Gesture::left: QTest::mouseClick(button, Qt::LeftButton, {}, inside); break;
    case Gesture::right: QTest::mouseClick(button, Qt::RightButton, {}, inside); break;
    case Gesture::middle: QTest::mouseClick(button, Qt::MiddleButton, {}, inside); break;
    case Gesture::leftReleaseOff:
    case Gesture::rightReleaseOff:
        testSupport::pressAndReleaseOff(button, gesture == Gesture::leftReleaseOff ? Qt::LeftButton : Qt::RightButton,
                                        inside, outside);
        break;
    case Gesture::doubleClick: testSupport::doubleClick(button, inside); break;
    case Gesture::space: QTest::keyClick(button, Qt::Key_Space); break;
    case Gesture::enter: QTest::keyClick(button, Qt::Key_Return); break;
    case Gesture::shiftEnter: QTest::keyClick(button, Qt::Key_Return, Qt::ShiftModifier); break;
    // Qt has separate codes for Return and the keypad's Enter, and the latter arrives with the
    // keypad modifier set. The button must accept that modifier although it refuses Shift.
    case Gesture::keypadEnter: QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier); break;
    }
}

} // namespace

// Lets a QVariant hold a Gesture, which addColumn() and QFETCH need.
Q_DECLARE_METATYPE(Gesture)

class TestPushButton : public QObject {
    Q_OBJECT

private slots:
    void events_data()
    {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("left click") << Gesture::left << QStringList{"down", "up", "click"};
        QTest::newRow("right click") << Gesture::right << QStringList{"down", "up"};
        QTest::newRow("middle click") << Gesture::middle << QStringList{"down", "up"};
        // A release off the button still gives "up", so every press is paired, but it makes no
        // click.
        QTest::newRow("left released off") << Gesture::leftReleaseOff << QStringList{"down", "up"};
        QTest::newRow("right released off") << Gesture::rightReleaseOff << QStringList{"down", "up"};
        // The second press arrives as a double-click event and must still count as a full press:
        // two clicks, none swallowed.
        QTest::newRow("double click")
            << Gesture::doubleClick << QStringList{"down", "up", "click", "down", "up", "click"};
        // Keys give the click alone; "down" and "up" come only from the mouse.
        QTest::newRow("space") << Gesture::space << QStringList{"click"};
        QTest::newRow("enter") << Gesture::enter << QStringList{"click"};
        QTest::newRow("keypad enter") << Gesture::keypadEnter << QStringList{"click"};
        QTest::newRow("shift enter") << Gesture::shiftEnter << QStringList{};
    }
    void events()
    {
        QFETCH(Gesture, gesture);
        QFETCH(QStringList, events);
        QWidget window;
        // The window is the parent and deletes the button.
        auto* button = new PushButton("0", &window);
        button->setGeometry(0, 0, 32, 29);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        button->setFocus();
        // Recording starts after showing and focusing, so the list holds only what the gesture
        // causes.
        QStringList seen;
        connect(button, &PushButton::mouseDown, [&] { seen << "down"; });
        connect(button, &PushButton::mouseUp, [&] { seen << "up"; });
        connect(button, &QAbstractButton::clicked, [&] { seen << "click"; });
        perform(button, gesture);
        QCOMPARE(seen, events);
    }

    void enterClicksOnRelease()
    {
        QWidget window;
        auto* button = new PushButton("0", &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        button->setFocus();
        int clicks = 0;
        connect(button, &QAbstractButton::clicked, [&] { ++clicks; });
        // Press and release are sent apart to show which of them clicks; keyClick() would send
        // both at once.
        QTest::keyPress(button, Qt::Key_Return);
        QCOMPARE(clicks, 0);
        QTest::keyRelease(button, Qt::Key_Return);
        QCOMPARE(clicks, 1);
    }

    void takesFocusAndIsDefaultWhileFocused()
    {
        QWidget window;
        auto* first = new PushButton("0", &window);
        auto* second = new PushButton("0", &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        QVERIFY(first->isDefault());
        // Tab follows the order in which the buttons were created, so the focus goes to the
        // second.
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(second->hasFocus());
        QVERIFY(second->isDefault());
        // The default state moves with the focus, so the first button has to lose it.
        QVERIFY(!first->isDefault());
        QCOMPARE(second->font().family(), "DejaVu Serif");
        QCOMPARE(second->font().pixelSize(), 18);
    }
};

QTEST_MAIN(TestPushButton)
#include "tst_pushButton.moc"
