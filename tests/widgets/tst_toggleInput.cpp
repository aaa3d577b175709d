// The toggle input: what each mouse and key sequence, and each way assistive technologies
// have of operating it, does to its down state and handler.
#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include "widgets/toggleInput.h"
#include "gestures.h"

using widgets::ToggleInput;

namespace {

// perform() turns each value into real events or accessibility calls, so the data rows below can
// name a sequence without spelling out how it is sent. A new value needs a case there.
enum class Gesture {
    leftClick, releaseOff, offAndBack, right, middle, doubleClick, space, enter,
    toggleAction, pressAction, valueOne, valueZero, // through its accessible interface
};

// The centre of the 32 by 30 input the tests lay out. The point below keeps the same height but
// lies right of the input's last column, 31.
const QPoint inside{16, 15};
const QPoint outside{60, 15};

QAccessibleInterface* accessible(ToggleInput* input) { return QAccessible::queryAccessibleInterface(input); }

// Sends one whole gesture, from press to release, so gestures can be chained on one input and the
// next one starts with no button held.
void perform(ToggleInput* input, Gesture gesture)
{
    switch (gesture) {
    case Gesture::leftClick: QTest::mouseClick(input, Qt::LeftButton, {}, inside); break;
    case Gesture::releaseOff: testSupport::pressAndReleaseOff(input, Qt::LeftButton, inside, outside); break;
    // The button stays held over both moves. Only the release position can decide the outcome, and
    // it is back inside.
    case Gesture::offAndBack:
        QTest::mousePress(input, Qt::LeftButton, {}, inside);
        QTest::mouseMove(input, outside);
        QTest::mouseMove(input, inside);
        QTest::mouseRelease(input, Qt::LeftButton, {}, inside);
        break;
    case Gesture::right: QTest::mouseClick(input, Qt::RightButton, {}, inside); break;
    case Gesture::middle: QTest::mouseClick(input, Qt::MiddleButton, {}, inside); break;
    case Gesture::doubleClick: testSupport::doubleClick(input, inside); break;
    case Gesture::space: QTest::keyClick(input, Qt::Key_Space); break;
    case Gesture::enter: QTest::keyClick(input, Qt::Key_Return); break;
    case Gesture::toggleAction:
        accessible(input)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        break;
    case Gesture::pressAction:
        accessible(input)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        break;
    case Gesture::valueOne: accessible(input)->valueInterface()->setCurrentValue(1); break;
    case Gesture::valueZero: accessible(input)->valueInterface()->setCurrentValue(0); break;
    }
}

} // namespace

// Lets QTest store a Gesture, and a list of them, in a data column and fetch it again.
Q_DECLARE_METATYPE(Gesture)

class TestToggleInput : public QObject {
    Q_OBJECT

private slots:
    // Each row runs its gestures in order on a fresh input that starts up. The second list has one
    // entry per run of the handler, so an empty list means the handler must not run at all.
    void gesture_data()
    {
        QTest::addColumn<QList<Gesture>>("gestures");
        QTest::addColumn<QList<bool>>("seenByHandler"); // the down state at each handler run
        QTest::newRow("click") << QList{Gesture::leftClick} << QList{true};
        QTest::newRow("two clicks") << QList{Gesture::leftClick, Gesture::leftClick} << QList{true, false};
        QTest::newRow("release off") << QList{Gesture::releaseOff} << QList<bool>{};
        QTest::newRow("off and back") << QList{Gesture::offAndBack} << QList{true};
        QTest::newRow("right") << QList{Gesture::right} << QList<bool>{};
        QTest::newRow("middle") << QList{Gesture::middle} << QList<bool>{};
        // A double click counts as two clicks: the first puts the input down, the second puts it
        // up again.
        QTest::newRow("double click") << QList{Gesture::doubleClick} << QList{true, false};
        QTest::newRow("keys") << QList{Gesture::space, Gesture::enter} << QList<bool>{};
        // The right click adds no second entry, and because the last entry is true the input must
        // also still be down at the end.
        QTest::newRow("right when down") << QList{Gesture::leftClick, Gesture::right} << QList{true};
        QTest::newRow("Toggle action") << QList{Gesture::toggleAction} << QList{true};
        QTest::newRow("Toggle action twice") << QList{Gesture::toggleAction, Gesture::toggleAction}
                                             << QList{true, false};
        // Press is carried out like Toggle, although the last test expects the input to list only
        // Toggle among its actions.
        QTest::newRow("Press action") << QList{Gesture::pressAction} << QList{true};
        // Mouse and accessible interface work on one state: the action after a click puts the
        // input up, where on a fresh input it would put it down.
        QTest::newRow("action after a click") << QList{Gesture::leftClick, Gesture::toggleAction} << QList{true, false};
        // Setting the value it has already is no click.
        QTest::newRow("value 1, 1, 0, 0")
            << QList{Gesture::valueOne, Gesture::valueOne, Gesture::valueZero, Gesture::valueZero}
            << QList{true, false};
    }
    void gesture()
    {
        QFETCH(QList<Gesture>, gestures);
        QFETCH(QList<bool>, seenByHandler);
        QWidget parent;
        auto* input = new ToggleInput(1, &parent);
        input->setGeometry(0, 0, 32, 30);
        QList<bool> seen;
        // The state is read while the signal is being delivered, so the list holds what a handler
        // sees at that moment, not what the input settles on later.
        connect(input, &QAbstractButton::clicked, [&] { seen << input->isChecked(); });
        for (Gesture gesture : gestures)
            perform(input, gesture);
        // The lists must agree in length as well as in values, so a handler run too many or too
        // few fails here.
        QCOMPARE(seen, seenByHandler);
        // The last state the handler saw must be the final one. With an empty list the index is
        // -1, and value() falls back to false, the state the input started in.
        QCOMPARE(input->isChecked(), seen.value(seen.size() - 1, false));
        // isDown() is the pressed look while a button is held, not the toggled state, which is
        // isChecked(). No gesture may leave it set.
        QVERIFY(!input->isDown());
    }

    // Takes the off-and-back gesture apart to check the look between its steps: pressed only while
    // the pointer is inside, with the toggled state changing at the release and not before.
    void pressedLookFollowsThePointer()
    {
        QWidget parent;
        auto* input = new ToggleInput(1, &parent);
        input->setGeometry(0, 0, 32, 30);
        QTest::mousePress(input, Qt::LeftButton, {}, inside);
        QVERIFY(input->isDown());
        QTest::mouseMove(input, outside);
        QVERIFY(!input->isDown());
        QTest::mouseMove(input, inside);
        QVERIFY(input->isDown());
        QVERIFY(!input->isChecked());
        QTest::mouseRelease(input, Qt::LeftButton, {}, inside);
        QVERIFY(input->isChecked());
    }

    // Going down releases the others of the same parent and group number, before the
    // handler runs; going up releases nothing, and all may be up.
    void groupRule_data()
    {
        QTest::addColumn<QList<int>>("groups");       // of four inputs; the last is in another parent
        QTest::addColumn<QList<int>>("clicks");       // indexes clicked in turn
        QTest::addColumn<QList<bool>>("downAfter");
        QTest::addColumn<Gesture>("gesture"); // each click is one
        const Gesture click = Gesture::leftClick;
        // The first and fourth inputs share number 1 but not a parent, so clicking the fourth
        // leaves the first down.
        QTest::newRow("own groups") << QList{1, 2, 3, 1} << QList{0, 1, 2, 3} << QList{true, true, true, true} << click;
        QTest::newRow("same group") << QList{1, 1, 2, 1} << QList{0, 1} << QList{false, true, false, false} << click;
        QTest::newRow("other parent") << QList{1, 2, 3, 1} << QList{3, 0} << QList{true, false, false, true} << click;
        // The second click on the same input puts it up, and nothing else in its group goes down
        // in its place.
        QTest::newRow("all up") << QList{1, 1, 2, 1} << QList{0, 0} << QList{false, false, false, false} << click;
        // Number 0 means no group: inputs 0 and 1 share it and the parent, yet both stay down.
        QTest::newRow("no group") << QList{0, 0, 0, 0} << QList{0, 1} << QList{true, true, false, false} << click;
        QTest::newRow("same group, Toggle action")
            << QList{1, 1, 2, 1} << QList{0, 1} << QList{false, true, false, false}
                                                   << Gesture::toggleAction;
    }
    // Builds four inputs, performs the gesture on the listed ones in turn, then checks the final
    // states and what the handlers saw on the way.
    void groupRule()
    {
        QFETCH(QList<int>, groups);
        QFETCH(QList<int>, clicks);
        QFETCH(QList<bool>, downAfter);
        QFETCH(Gesture, gesture);
        QWidget parent, otherParent;
        QList<ToggleInput*> inputs;
        for (int i = 0; i < 4; ++i) {
            inputs << new ToggleInput(groups[i], i < 3 ? &parent : &otherParent);
            inputs.last()->setGeometry(0, 40 * i, 32, 30);
        }
        // Collects, at each handler run, the state of the other inputs in the clicked one's group.
        // In "same group" the click on input 1 must record input 0 as up already; releasing it
        // after the handler would record true.
        QList<bool> othersDownInHandler;
        for (ToggleInput* input : inputs)
            connect(input, &QAbstractButton::clicked, [&, input] {
                for (ToggleInput* other : inputs)
                    if (other != input && other->parentWidget() == input->parentWidget()
                        && other->group() == input->group() && input->group() != 0)
                        othersDownInHandler << other->isChecked();
            });
        for (int index : clicks)
            perform(inputs[index], gesture);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(inputs[i]->isChecked(), downAfter[i]);
        // A row whose inputs have no group mates, such as "own groups", records nothing and passes
        // here; its final states are checked above.
        QVERIFY(!othersDownInHandler.contains(true));
    }

    // Checks a new input before anything touches it. The family and size asked for are compared
    // first, then QFontInfo tells the size of the font really found for them.
    void startsUpWithCaptionZeroAndNeverTakesFocus()
    {
        QWidget parent;
        auto* input = new ToggleInput(2, &parent);
        QVERIFY(!input->isChecked());
        QCOMPARE(input->text(), "0");
        QCOMPARE(input->group(), 2);
        QCOMPARE(input->focusPolicy(), Qt::NoFocus);
        QCOMPARE(input->font().family(), "DejaVu Serif");
        QCOMPARE(input->font().pixelSize(), 18);
        QCOMPARE(QFontInfo(input->font()).pixelSize(), 18);
        // Assistive technologies may toggle it, not focus it.
        QCOMPARE(accessible(input)->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::toggleAction()});
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestToggleInput)
#include "tst_toggleInput.moc"
