// A finger on a touch screen, as Linux and Windows hand it to the program: one table of every
// control a user taps (each toggle input of every circuit, the trigger's Set and Reset, the
// launcher's buttons) by every gesture. While the finger is down on a control it is pushed in
// and nothing has happened yet; when it lifts, the control has done what as many mouse clicks
// do: the inputs and boxes of its circuit as the logic core's rule gives them, the latch's
// state, the window its launcher button opens.
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include "app/aboutUnit.h"
#include "app/circuitWindowList.h"
#include "app/mainUnit.h"
#include "app/startup.h"
#include "windows/triggerUnit.h"
#include "circuitChecks.h"
#include "gestures.h"
#include "userEvents.h"

using namespace circuitChecks;

namespace {

enum class Gesture { tap, doubleTap, tapMoved, hold, slideOff, slideOffAndBack, cancelled, cancelledThenTap };

const std::pair<const char*, Gesture> gestures[] = {
    {"tap", Gesture::tap},
    {"double tap", Gesture::doubleTap},
    {"tap moved 3 px", Gesture::tapMoved},
    {"hold, then lift", Gesture::hold},
    {"slid off", Gesture::slideOff},
    {"slid off and back", Gesture::slideOffAndBack},
    {"cancelled by the system", Gesture::cancelled},
    {"cancelled, then a tap", Gesture::cancelledThenTap},
};

// The mouse clicks a gesture stands for.
int clicksOf(Gesture gesture)
{
    switch (gesture) {
    case Gesture::slideOff:
    case Gesture::cancelled: return 0;
    case Gesture::doubleTap: return 2;
    default: return 1;
    }
}

enum class Kind { toggleInput, triggerButton, launcherButton };

// A control in its window: a circuit window of the launcher's list, or the launcher itself.
struct Target {
    Kind kind;
    const CircuitWindowEntry* window; // for a launcher button, the window it opens; null for About
    QString control;
    const expectations::Circuit* circuit = nullptr; // a toggle input's
};

const CircuitWindowEntry& entry(const char* name)
{
    for (const CircuitWindowEntry& each : circuitWindowList())
        if (qstrcmp(each.name, name) == 0)
            return each;
    qFatal("no window %s", name);
}

QList<std::pair<QString, Target>> targets()
{
    QList<std::pair<QString, Target>> all;
    for (const CircuitWindowEntry& window : circuitWindowList())
        for (const expectations::Circuit& circuit : expectations::window(window.name).circuits)
            for (const expectations::Control& input : circuit.inputs)
                all.append({input.name, {Kind::toggleInput, &window, input.name, &circuit}});
    for (const char* button : {"triggerButton1", "triggerButton2"})
        all.append({button, {Kind::triggerButton, &entry("trigger"), button}});
    for (const CircuitWindowEntry& window : circuitWindowList())
        all.append({window.button.name, {Kind::launcherButton, &window, window.button.name}});
    all.append({"aboutBitBtn", {Kind::launcherButton, nullptr, "aboutBitBtn"}});
    return all;
}

// The window that holds the target's control, opened as the user opens it.
QWidget* openHolder(const Target& target)
{
    if (target.kind == Kind::launcherButton) {
        forms::createForm(mainForm);
        mainForm->show();
        return mainForm;
    }
    return target.window->open();
}

// The window a launcher button opens, where it has been created.
QWidget* openedBy(const Target& target)
{
    if (!target.window)
        return aboutForm;
    return target.window->global();
}

QStringList captionsOf(const QWidget* trigger)
{
    return {control<QAbstractButton>(trigger, "triggerButton1")->text(),
            control<QAbstractButton>(trigger, "triggerButton2")->text()};
}

QList<QWidget*> shownWindows()
{
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window != mainForm)
            shown << window;
    return shown;
}

// Every input of the circuit up but the one tapped, which is down after an odd number of clicks.
Inputs afterClicks(const Target& target, int clicks)
{
    Inputs in(target.circuit->inputs.size(), logic::Signal::zero);
    for (std::size_t i = 0; i < in.size(); ++i)
        if (target.circuit->inputs[i].name == target.control)
            in[i] = logic::signalOf(clicks % 2 == 1);
    return in;
}

// Hold long enough for anything that answers a press and hold.
void holdStill() { QTest::qWait(2 * QGuiApplication::styleHints()->mousePressAndHoldInterval()); }

} // namespace

Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(Gesture)

class TestTouch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication();
        // A short press and hold, so that every hold in the table outlasts it at little cost.
        QGuiApplication::styleHints()->setMousePressAndHoldInterval(100);
    }

    void cleanup() { forms::destroyForms(); }

    void controlsByGestures_data()
    {
        QTest::addColumn<Target>("target");
        QTest::addColumn<Gesture>("gesture");
        for (const auto& [name, target] : targets())
            for (const auto& [gestureName, gesture] : gestures)
                QTest::addRow("%s %s %s", target.kind == Kind::launcherButton ? "main" : target.window->name,
                              qPrintable(name), gestureName)
                    << target << gesture;
    }
    void controlsByGestures()
    {
        QFETCH(Target, target);
        QFETCH(Gesture, gesture);
        QWidget* window = openHolder(target);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* button = control<QAbstractButton>(window, target.control);
        if (target.kind == Kind::triggerButton && target.control == "triggerButton2")
            control<QAbstractButton>(window, "triggerButton1")->click(); // so that Reset shows a change
        const QStringList latchedBefore = target.kind == Kind::triggerButton ? triggerBoxesOf(window) : QStringList();
        const QMap<QString, QString> before = controlsOf(window);
        QSignalSpy clicked(button, &QAbstractButton::clicked);

        // While the finger is down: pushed in over the control, raised off it; a trigger button
        // reads "1" either way; nothing else has changed.
        const auto fingerDown = [&](bool over) {
            QCOMPARE(button->isDown(), over);
            QCOMPARE(clicked.count(), 0);
            QCOMPARE(controlsOf(window), before);
            if (target.kind == Kind::triggerButton)
                QCOMPARE(button->text(), "1");
            if (target.kind == Kind::launcherButton)
                QCOMPARE(shownWindows(), QList<QWidget*>());
        };
        testSupport::Finger finger(window->windowHandle());
        const QPoint centre = userEvents::centreOf(button);
        const QPoint off = userEvents::pointOf(button, {-6, button->height() / 2});
        switch (gesture) {
        case Gesture::tap: finger.tap(centre); break;
        case Gesture::doubleTap:
            finger.tap(centre);
            finger.tap(centre);
            break;
        case Gesture::tapMoved:
            finger.press(centre);
            finger.move(centre + QPoint(3, 1));
            finger.lift();
            break;
        case Gesture::hold:
            finger.press(centre);
            fingerDown(true);
            holdStill();
            fingerDown(true);
            finger.lift();
            break;
        case Gesture::slideOff:
        case Gesture::slideOffAndBack:
            finger.press(centre);
            fingerDown(true);
            finger.move(off);
            fingerDown(false);
            if (gesture == Gesture::slideOffAndBack) {
                finger.move(centre);
                fingerDown(true);
            }
            finger.lift();
            break;
        case Gesture::cancelled:
        case Gesture::cancelledThenTap:
            finger.press(centre);
            fingerDown(true);
            finger.cancelled();
            QVERIFY(!button->isDown());
            if (gesture == Gesture::cancelledThenTap)
                finger.tap(centre);
            break;
        }
        if (QTest::currentTestFailed())
            return;

        const int clicks = clicksOf(gesture);
        QCOMPARE(clicked.count(), clicks);
        QVERIFY(!button->isDown());
        switch (target.kind) {
        case Kind::toggleInput: compareWithInputs(window, *target.circuit, afterClicks(target, clicks)); break;
        case Kind::triggerButton:
            QCOMPARE(captionsOf(window), QStringList({"0", "0"}));
            QCOMPARE(triggerBoxesOf(window), clicks == 0 ? latchedBefore
                                             : triggerBoxesShowing(target.control == "triggerButton1"
                                                                       ? logic::setState
                                                                       : logic::resetState));
            break;
        case Kind::launcherButton:
            if (clicks == 0) {
                QCOMPARE(openedBy(target), nullptr);
                QCOMPARE(shownWindows(), QList<QWidget*>());
            } else {
                QVERIFY(openedBy(target));
                QVERIFY(QTest::qWaitForWindowExposed(openedBy(target)));
                QCOMPARE(shownWindows(), QList<QWidget*>{openedBy(target)});
            }
            break;
        }
    }
};

QTEST_MAIN(TestTouch)
#include "tst_touch.moc"
