// The trigger window: the state shown after every kind of press, release and click on its
// push buttons, the captions while a button is held, the keyboard and the focus.
#include <QTest>

#include "windows/triggerUnit.h"
#include "circuitChecks.h"
#include "userEvents.h"

using namespace widgets;
using namespace circuitChecks;

namespace {

// The vocabulary of the test rows, carried out by perform(). Its switch has no default, so a new
// value needs a case there or the step does nothing. The value tab only moves the focus and clicks
// nothing.
enum class Gesture { left, doubleClick, leftReleasedOff, right, middle, space, enter, tab };
enum class Button { set, reset };

// One gesture on one of the two buttons. The steps of a row run in order on the same window, so
// the state and the focus left by one step are where the next begins.
struct Step {
    Button button;
    Gesture gesture;
};
using Steps = QList<Step>;

// Set is triggerButton1 and Reset triggerButton2; captionsOf() lists them in the same order.
PushButton* pushButton(TtriggerForm& window, Button button)
{
    return button == Button::set ? window.triggerButton1 : window.triggerButton2;
}

QWidget* focused() { return QApplication::focusWidget(); }

// Moves the focus to a push button with the Tab key, as the user would.
void tabTo(TtriggerForm& window, PushButton* button)
{
    // No key is sent when the button already has the focus. The bound of two ends the loop even if
    // Tab never arrives there, and the comparison below then reports it.
    for (int tabs = 0; tabs < 2 && focused() != button; ++tabs)
        userEvents::key(&window, Qt::Key_Tab);
    QCOMPARE(focused(), button);
}

// A point of the panel away from every control.
QPoint offEveryControl(TtriggerForm& window) { return userEvents::pointOf(window.triggerButton1, {-40, 120}); }

// The window must be shown and active: the events go through its window handle, and keys reach
// only the control with the focus. That is why the keyboard gestures tab to their button first.
void perform(TtriggerForm& window, Step step)
{
    PushButton* button = pushButton(window, step.button);
    switch (step.gesture) {
    case Gesture::left: userEvents::click(button); break;
    case Gesture::doubleClick:
        // Sent to the window with a point in the window's coordinates, as the helpers in
        // userEvents do for single clicks.
        QTest::mouseDClick(userEvents::windowOf(button), Qt::LeftButton, {}, userEvents::centreOf(button));
        break;
    case Gesture::leftReleasedOff:
        userEvents::press(button);
        // The pointer leaves the button while still holding it, so the button gets a release
        // outside its own area, which cancels the click.
        userEvents::releaseAt(&window, offEveryControl(window));
        break;
    case Gesture::right: userEvents::click(button, Qt::RightButton); break;
    case Gesture::middle: userEvents::click(button, Qt::MiddleButton); break;
    case Gesture::space:
        tabTo(window, button);
        userEvents::key(&window, Qt::Key_Space);
        break;
    case Gesture::enter:
        tabTo(window, button);
        userEvents::key(&window, Qt::Key_Return);
        break;
    case Gesture::tab: tabTo(window, button); break;
    }
}

QStringList boxesOf(const TtriggerForm& window) { return triggerBoxesOf(&window); }
const QStringList setState = triggerBoxesShowing(logic::setState);
const QStringList resetState = triggerBoxesShowing(logic::resetState);

QStringList captionsOf(const TtriggerForm& window)
{
    return {window.triggerButton1->text(), window.triggerButton2->text()};
}
const QStringList bothZero{"0", "0"};

} // namespace

// Lets the test columns carry these types through QVariant. The macro has to stand outside every
// namespace, hence after the unnamed one has closed.
Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(Button)

class TestTriggerUnit : public QObject {
    Q_OBJECT

private slots:
    void atCreation()
    {
        // Never shown: the boxes and captions must be right from construction alone.
        TtriggerForm window;
        QCOMPARE(boxesOf(window), resetState);
        QCOMPARE(captionsOf(window), bothZero);
    }

    // Only a completed left click, or a click from the keyboard, shows its button's state.
    void stateAfter_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QStringList>("state");
        const Step set{Button::set, Gesture::left}, reset{Button::reset, Gesture::left};
        QTest::newRow("nothing") << Steps{} << resetState;
        QTest::newRow("set") << Steps{set} << setState;
        QTest::newRow("set twice") << Steps{set, set} << setState;
        QTest::newRow("set, reset") << Steps{set, reset} << resetState;
        QTest::newRow("reset first") << Steps{reset} << resetState;
        QTest::newRow("double click on set") << Steps{{Button::set, Gesture::doubleClick}} << setState;
        QTest::newRow("set released off") << Steps{{Button::set, Gesture::leftReleasedOff}} << resetState;
        // Begins with set because a new window already shows the reset state: only from the set
        // state can a reset that should not count be noticed. The row with the right click on
        // reset does the same.
        QTest::newRow("set, reset released off")
            << Steps{set, {Button::reset, Gesture::leftReleasedOff}} << setState;
        QTest::newRow("right on set") << Steps{{Button::set, Gesture::right}} << resetState;
        QTest::newRow("middle on set") << Steps{{Button::set, Gesture::middle}} << resetState;
        QTest::newRow("set, right on reset") << Steps{set, {Button::reset, Gesture::right}} << setState;
        QTest::newRow("space on set") << Steps{{Button::set, Gesture::space}} << setState;
        QTest::newRow("enter on set") << Steps{{Button::set, Gesture::enter}} << setState;
        // The focus has to move from Set to Reset between the two keys; perform() does it with
        // Tab.
        QTest::newRow("enter on set, space on reset")
            << Steps{{Button::set, Gesture::enter}, {Button::reset, Gesture::space}} << resetState;
        QTest::newRow("set, enter on reset") << Steps{set, {Button::reset, Gesture::enter}} << resetState;
    }
    // Qt Test runs this once for each row of stateAfter_data(), paired by name, and each run has a
    // new window.
    void stateAfter()
    {
        QFETCH(Steps, steps);
        QFETCH(QStringList, state);
        TtriggerForm window;
        QVERIFY(openAndWait(window, Until::active));
        for (const Step& step : steps) {
            perform(window, step);
            // Checked after every step, so a caption stuck at "1" is caught at the gesture that
            // caused it; the boxes are compared only after the last.
            QCOMPARE(captionsOf(window), bothZero);
        }
        QCOMPARE(boxesOf(window), state);
    }

    // "1" exactly while a mouse button holds the push button down, whichever mouse button;
    // the boxes change only on the completed left click over it.
    void captionWhileHeld_data()
    {
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::addColumn<bool>("releasedOff");
        QTest::addColumn<QStringList>("state");
        QTest::newRow("left") << Qt::LeftButton << false << setState;
        QTest::newRow("left released off") << Qt::LeftButton << true << resetState;
        QTest::newRow("right") << Qt::RightButton << false << resetState;
        QTest::newRow("right released off") << Qt::RightButton << true << resetState;
        QTest::newRow("middle") << Qt::MiddleButton << false << resetState;
    }
    void captionWhileHeld()
    {
        QFETCH(Qt::MouseButton, mouseButton);
        QFETCH(bool, releasedOff);
        QFETCH(QStringList, state);
        TtriggerForm window;
        QVERIFY(openAndWait(window, Until::active));

        userEvents::press(window.triggerButton1, mouseButton);
        QCOMPARE(captionsOf(window), QStringList({"1", "0"}));
        // The press alone must leave the boxes as they were, even for the left button.
        QCOMPARE(boxesOf(window), resetState);
        // Either way the button released is the one pressed; otherwise the push button would still
        // be held.
        if (releasedOff)
            userEvents::releaseAt(&window, offEveryControl(window), mouseButton);
        else
            userEvents::release(window.triggerButton1, mouseButton);
        QCOMPARE(captionsOf(window), bothZero);
        QCOMPARE(boxesOf(window), state);
    }

    // The space bar clicks on its release and never shows "1".
    void spaceClicksOnRelease()
    {
        TtriggerForm window;
        QVERIFY(openAndWait(window, Until::active));
        tabTo(window, window.triggerButton1);
        // Press and release are sent apart, since userEvents::key() sends both at once and leaves
        // no moment to look between them.
        QTest::keyPress(window.windowHandle(), Qt::Key_Space);
        QCOMPARE(captionsOf(window), bothZero);
        QCOMPARE(boxesOf(window), resetState);
        QTest::keyRelease(window.windowHandle(), Qt::Key_Space);
        QCOMPARE(captionsOf(window), bothZero);
        QCOMPARE(boxesOf(window), setState);
    }

    // Reset, then Set, are the only Tab stops; the first show puts the focus on Reset.
    void tabOrder()
    {
        TtriggerForm window;
        QVERIFY(openAndWait(window, Until::active));
        QCOMPARE(focused(), window.triggerButton2);
        userEvents::key(&window, Qt::Key_Tab);
        QCOMPARE(focused(), window.triggerButton1);
        userEvents::key(&window, Qt::Key_Tab);
        QCOMPARE(focused(), window.triggerButton2);
        // Shift+Tab arrives in Qt as Key_Backtab with Shift. Going back from Reset, the first
        // stop, wraps round to Set.
        userEvents::key(&window, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), window.triggerButton1);
    }

    // The button that last had the focus keeps it across hiding and showing, and Enter
    // clicks it there.
    void focusKeptAcrossHideAndShow_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<Button>("focus");
        const Step set{Button::set, Gesture::left};
        QTest::newRow("untouched") << Steps{} << Button::reset;
        // Focus and state differ here: the boxes still show reset while Set has the focus, so the
        // final Enter has to change them. The last row is the opposite case.
        QTest::newRow("tab to set") << Steps{{Button::set, Gesture::tab}} << Button::set;
        QTest::newRow("set by mouse") << Steps{set} << Button::set;
        QTest::newRow("set by space") << Steps{{Button::set, Gesture::space}} << Button::set;
        QTest::newRow("set, tab to reset") << Steps{set, {Button::reset, Gesture::tab}} << Button::reset;
    }
    void focusKeptAcrossHideAndShow()
    {
        QFETCH(Steps, steps);
        QFETCH(Button, focus);
        TtriggerForm window;
        QVERIFY(openAndWait(window, Until::active));
        for (const Step& step : steps)
            perform(window, step);
        const QStringList before = boxesOf(window);

        // Closing only hides the window, which lives on the stack and is shown again below as the
        // same object.
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
        QVERIFY(openAndWait(window, Until::active));
        QCOMPARE(focused(), pushButton(window, focus));
        QCOMPARE(boxesOf(window), before); // kept while hidden
        userEvents::key(&window, Qt::Key_Return);
        // The expected state follows the focused button, not the state before hiding: after "set,
        // tab to reset" the boxes go from set to reset.
        QCOMPARE(boxesOf(window), focus == Button::set ? setState : resetState);
        QCOMPARE(captionsOf(window), bothZero);
    }
};

// Supplies main() with the application the widgets need. The .moc included after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestTriggerUnit)
#include "tst_triggerUnit.moc"
