// A seeded random walk over the whole program, as a student who clicks anything in any order:
// windows opened from the launcher's buttons, closed, minimised, restored and moved; left,
// right and middle clicks, double clicks and presses dragged off their control (and back)
// anywhere in a window; keys typed into whatever has the focus, the trigger's push buttons
// and the truth tables and value boxes above all; and what a screen reader does, the buttons'
// accessible actions and the inputs' accessible values. After every event, and between the
// press and the release of a gesture, every window is compared with the walk's own model of it.
//
// KVARBIT_WALK_EVENTS sets the number of events (100,000 by default), KVARBIT_WALK_SEED the
// seed (by default a new one each run); a failure prints both, to replay it, and the events
// that led to it. KVARBIT_WALK_LOG=1 prints every event as it is sent.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

#include <array>
#include <deque>

#include "app/forms.h"
#include "app/mainUnit.h"
#include "app/startup.h"
#include "widgets/pushButton.h"
#include "widgets/toggleInput.h"
#include "widgets/truthTable.h"
#include "widgets/valueBox.h"
#include "windowModels.h"

namespace {

using walk::WindowModel;

// The events a failure shows, the last ones before it.
constexpr std::size_t eventsShown = 60;
// Points for clicks lie this far inside a control, and points for a drag this far outside:
// clear of the edge, where the platform's styles draw a push button's bevel.
constexpr int margin = 3;

qint64 fromEnvironment(const char* name, qint64 fallback)
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

// Mouse events that no control takes (a right click on a toggle input) are normal here.
QtMessageHandler loudHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The offscreen platform cannot raise a window; nothing here depends on the stacking.
    if (!message.startsWith(QLatin1String("Mouse event \""))
        && message != QLatin1String("This plugin does not support raise()"))
        loudHandler(type, context, message);
}

QString buttonName(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle";
}

QString keyName(int key, Qt::KeyboardModifiers modifiers)
{
    const QString name = QKeySequence(key).toString();
    return modifiers & Qt::ShiftModifier ? QLatin1String("Shift+") + name : name;
}

class Walk {
public:
    explicit Walk(quint64 seed)
        : random_(seed), model_(walk::programModel()), logEvents_(qEnvironmentVariableIntValue("KVARBIT_WALK_LOG"))
    {
    }

    // Sends one event chosen at random and keeps the model up with it; false once the
    // program differs from the model.
    bool step();
    const QStringList& differences() const { return differences_; }
    const std::deque<QString>& recent() const { return recent_; }

private:
    WindowModel* pick(const std::function<bool(const WindowModel&)>& which);
    int chance(std::initializer_list<int> weights);

    void mouseGesture(WindowModel& m);
    void keys(WindowModel& m);
    void typeInto(WindowModel& m);
    void accessibleAction(WindowModel& m);
    void byHand(const QString& what, WindowModel& m, const std::function<void()>& act,
                const std::function<void()>& tell);

    QPoint inside(const QWidget* control, const QWidget* window);
    QPoint outside(const QWidget* control, const QWidget* window);
    QList<QWidget*> targets(QWidget* window);

    // A mouse button going down or up on a control; up over it, a left button completes a click.
    void press(WindowModel& m, QWidget* at, Qt::MouseButton b, QPoint local, bool twice);
    void release(WindowModel& m, QWidget* at, Qt::MouseButton b, QPoint local);
    void completedClick(WindowModel& m, const QString& control);

    // Logs the event, lets the program handle what it posted, compares; false on a difference.
    bool sent(const QString& event);

    QRandomGenerator random_;
    std::vector<std::unique_ptr<WindowModel>> model_;
    bool logEvents_;
    std::deque<QString> recent_;
    QStringList differences_;
    bool stop_ = false;
    qint64 count_ = 0;
};

int Walk::chance(std::initializer_list<int> weights)
{
    int total = 0;
    for (int w : weights)
        total += w;
    int roll = random_.bounded(total), index = 0;
    for (int w : weights) {
        if (roll < w)
            return index;
        roll -= w;
        ++index;
    }
    return index;
}

WindowModel* Walk::pick(const std::function<bool(const WindowModel&)>& which)
{
    std::vector<WindowModel*> candidates;
    for (const auto& m : model_)
        if (which(*m))
            candidates.push_back(m.get());
    return candidates.empty() ? nullptr : candidates[random_.bounded(int(candidates.size()))];
}

bool Walk::step()
{
    ++count_;
    WindowModel* m = nullptr;
    switch (chance({50, 12, 6, 8, 5, 5, 4, 4})) {
    case 0: break;
    case 1:
        // The trigger's push buttons are what the keyboard is for; favour its window.
        if ((m = pick([](const WindowModel& w) { return w.reachable() && w.name() == "triggerForm"; }))
            && random_.bounded(2))
            keys(*m);
        else if ((m = pick([](const WindowModel& w) { return w.reachable(); })))
            keys(*m);
        break;
    case 2:
        if ((m = pick([](const WindowModel& w) { return w.reachable() && !w.button().isEmpty(); })))
            typeInto(*m);
        break;
    case 3:
        if ((m = pick([](const WindowModel& w) { return w.visible() && !w.button().isEmpty(); })))
            byHand("close", *m, [m] { m->window()->close(); }, [m] { m->closed(); });
        break;
    case 4:
        if ((m = pick([](const WindowModel& w) { return w.reachable(); })))
            byHand("minimise", *m, [m] { m->window()->showMinimized(); }, [m] { m->minimise(); });
        break;
    case 5:
        if ((m = pick([](const WindowModel& w) { return w.visible() && w.minimised(); })))
            byHand("restore", *m, [m] { m->window()->showNormal(); }, [m] { m->restore(); });
        break;
    case 6:
        if ((m = pick([](const WindowModel& w) { return w.reachable(); }))) {
            const QPoint to(random_.bounded(900), random_.bounded(500));
            byHand(QStringLiteral("move to (%1, %2)").arg(to.x()).arg(to.y()), *m,
                   [m, to] { m->window()->move(to); }, [m, to] { m->moved(to); });
        }
        break;
    case 7:
        if ((m = pick([](const WindowModel& w) { return w.reachable(); })))
            accessibleAction(*m);
        break;
    }
    if (!m) {
        // Nothing of that kind to do now: a mouse gesture, mostly in a circuit window, or the
        // launcher back if all are minimised.
        const bool launcher = random_.bounded(5) == 0;
        if ((m = pick([launcher](const WindowModel& w) { return w.reachable() && w.button().isEmpty() == launcher; }))
            || (m = pick([](const WindowModel& w) { return w.reachable(); })))
            mouseGesture(*m);
        else
            byHand("restore", *model_.front(), [this] { model_.front()->window()->showNormal(); },
                   [this] { model_.front()->restore(); });
    }
    return !stop_;
}

void Walk::byHand(const QString& what, WindowModel& m, const std::function<void()>& act,
                  const std::function<void()>& tell)
{
    act();
    tell();
    sent(what + QLatin1Char(' ') + m.name());
}

QList<QWidget*> Walk::targets(QWidget* window)
{
    QList<QWidget*> found;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && w->isVisibleTo(window)
            && (qobject_cast<QAbstractButton*>(w) || qobject_cast<widgets::ValueBox*>(w)
                || qobject_cast<widgets::TruthTable*>(w)))
            found << w;
    return found;
}

QPoint Walk::inside(const QWidget* control, const QWidget* window)
{
    return control->mapTo(window, QPoint(margin + random_.bounded(control->width() - 2 * margin),
                                         margin + random_.bounded(control->height() - 2 * margin)));
}

QPoint Walk::outside(const QWidget* control, const QWidget* window)
{
    const QRect around =
        QRect(control->mapTo(window, QPoint()), control->size()).adjusted(-margin, -margin, margin, margin);
    for (int tries = 0; tries < 20; ++tries) {
        const QPoint p(random_.bounded(window->width()), random_.bounded(window->height()));
        if (!around.contains(p))
            return p;
    }
    // The control fills the window: off the window's right edge.
    return {window->width() + margin + random_.bounded(50), random_.bounded(window->height())};
}

void Walk::mouseGesture(WindowModel& m)
{
    QWidget* window = m.window();
    // A named control three times in four, a button more often than a box or a table; else
    // anywhere. Never at the very edge of a button.
    QList<QWidget*> buttons, fields;
    for (QWidget* w : targets(window))
        (qobject_cast<QAbstractButton*>(w) ? buttons : fields) << w;
    QPoint p;
    QWidget* at = nullptr;
    while (!at) {
        const int where = chance({9, 3, 4});
        const QList<QWidget*>& among = where == 0 ? buttons : fields;
        p = where < 2 && !among.isEmpty() ? inside(among[random_.bounded(int(among.size()))], window)
                                          : QPoint(random_.bounded(window->width()), random_.bounded(window->height()));
        // The widget the platform would send the press to: the topmost that takes the mouse.
        at = window->childAt(p);
        if (!at)
            at = window;
        const QRect clear = at->rect().adjusted(margin, margin, -margin, -margin);
        if (qobject_cast<QAbstractButton*>(at) && !clear.contains(at->mapFrom(window, p)))
            at = nullptr;
    }
    const QPoint local = at->mapFrom(window, p);
    const Qt::MouseButton b = std::array{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}[chance({4, 1, 1})];
    const QString where =
        QStringLiteral("%1/%2 at (%3, %4)").arg(m.name(), at->objectName()).arg(local.x()).arg(local.y());

    switch (chance({6, 2, 2, 1})) {
    case 0: // a click
        press(m, at, b, local, false);
        if (sent(buttonName(b) + " press on " + where)) {
            release(m, at, b, local);
            sent(buttonName(b) + " release there");
        }
        break;
    case 1: // a double click: press, release, the second press as a double click, release
        press(m, at, b, local, false);
        release(m, at, b, local);
        press(m, at, b, local, true);
        if (sent(buttonName(b) + " double click (press, release, press) on " + where)) {
            release(m, at, b, local);
            sent(buttonName(b) + " release there");
        }
        break;
    default: { // a press dragged off the control and released there, or brought back first
        const bool back = random_.bounded(3) == 0;
        const QPoint off = at->mapFrom(window, outside(at, window));
        press(m, at, b, local, false);
        if (!sent(buttonName(b) + " press on " + where))
            break;
        QTest::mouseMove(at, off);
        if (!sent(QStringLiteral("drag off to (%1, %2)").arg(off.x()).arg(off.y())))
            break;
        if (back) {
            QTest::mouseMove(at, local);
            if (!sent("drag back"))
                break;
        }
        release(m, at, b, back ? local : off);
        sent(buttonName(b) + " release");
    }
    }
}

void Walk::press(WindowModel& m, QWidget* at, Qt::MouseButton b, QPoint local, bool twice)
{
    if (twice)
        QTest::mouseDClick(at, b, {}, local);
    else
        QTest::mousePress(at, b, {}, local);
    m.held(at->objectName(), true);
}

void Walk::release(WindowModel& m, QWidget* at, Qt::MouseButton b, QPoint local)
{
    QTest::mouseRelease(at, b, {}, local);
    m.held(at->objectName(), false);
    if (b == Qt::LeftButton && at->rect().contains(local) && qobject_cast<QAbstractButton*>(at))
        completedClick(m, at->objectName());
}

void Walk::completedClick(WindowModel& m, const QString& control)
{
    // On the launcher, a click opens the window of that button.
    if (m.button().isEmpty())
        for (const auto& other : model_)
            if (other->button() == control)
                return other->opened();
    m.clicked(control);
}

void Walk::keys(WindowModel& m)
{
    QWidget* focus = m.window()->focusWidget();
    if (!focus)
        focus = m.window();
    static const std::pair<int, Qt::KeyboardModifiers> typed[] = {
        {Qt::Key_Space, {}},     {Qt::Key_Return, {}},    {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Tab, {}},       {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Return, Qt::ShiftModifier},
        {Qt::Key_0, {}},         {Qt::Key_1, {}},         {Qt::Key_A, {}},
        {Qt::Key_Backspace, {}}, {Qt::Key_Delete, {}},    {Qt::Key_Down, {}}};
    const auto [key, modifiers] = typed[chance({4, 3, 1, 3, 1, 1, 1, 1, 1, 1, 1, 1})];
    QTest::keyClick(focus, Qt::Key(key), modifiers);
    // The focused push button is clicked by the space bar, and by Enter without a modifier
    // where it is the trigger's; the launcher's buttons are not default buttons.
    const bool space = key == Qt::Key_Space;
    const bool enter = (key == Qt::Key_Return || key == Qt::Key_Enter) && !(modifiers & ~Qt::KeypadModifier);
    if (qobject_cast<QAbstractButton*>(focus) && (space || (enter && qobject_cast<widgets::PushButton*>(focus))))
        completedClick(m, focus->objectName());
    sent(keyName(key, modifiers) + " into " + m.name() + '/' + focus->objectName());
}

void Walk::typeInto(WindowModel& m)
{
    QList<QWidget*> fields;
    for (QWidget* w : targets(m.window()))
        if (!qobject_cast<QAbstractButton*>(w))
            fields << w;
    if (fields.isEmpty())
        return keys(m);
    QWidget* field = fields[random_.bounded(int(fields.size()))];
    const QPoint p = inside(field, m.window());
    QWidget* at = m.window()->childAt(p); // a truth table's cells lie in its viewport
    if (!at)
        at = field;
    const QPoint local = at->mapFrom(m.window(), p);
    QTest::mouseClick(at, Qt::LeftButton, {}, local);
    if (!sent(QStringLiteral("left click on %1/%2 at (%3, %4)")
                  .arg(m.name(), at->objectName())
                  .arg(local.x())
                  .arg(local.y())))
        return;
    const QString text = QStringList{"1", "0", "01", "x", " ", "10"}[random_.bounded(6)];
    QWidget* focus = m.window()->focusWidget() ? m.window()->focusWidget() : m.window();
    QTest::keyClicks(focus, text);
    const bool enter = random_.bounded(3) == 0;
    if (enter)
        QTest::keyClick(focus, Qt::Key_Return);
    sent(QStringLiteral("typed \"%1\"%2 into %3/%4")
             .arg(text, enter ? " and Enter" : "", m.name(), focus->objectName()));
}

void Walk::accessibleAction(WindowModel& m)
{
    QList<QAbstractButton*> buttons;
    for (QWidget* w : targets(m.window()))
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            buttons << button;
    if (buttons.isEmpty()) // the About window
        return mouseGesture(m);
    QAbstractButton* button = buttons[random_.bounded(int(buttons.size()))];
    const QString where = m.name() + '/' + button->objectName();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);

    if (auto* input = qobject_cast<widgets::ToggleInput*>(button); input && random_.bounded(3) == 0) {
        const bool down = random_.bounded(2);
        const bool flips = down != input->isChecked(); // as the model has it, or the last check failed
        accessible->valueInterface()->setCurrentValue(int(down));
        if (flips)
            completedClick(m, button->objectName());
        sent(QStringLiteral("accessible value %1 set on %2").arg(int(down)).arg(where));
        return;
    }
    // A push button's Press is Qt's animated click: the button shows pushed in and is
    // clicked 100 ms later, so the walk waits for it; one in eight, or that wait would
    // take most of the walk's time. Otherwise the button takes the focus.
    QStringList actions = accessible->actionInterface()->actionNames();
    if (actions.size() > 1 && random_.bounded(8) != 0)
        actions.removeAll(QAccessibleActionInterface::pressAction());
    const QString action = actions[random_.bounded(int(actions.size()))];
    accessible->actionInterface()->doAction(action);
    if (action == QAccessibleActionInterface::toggleAction())
        completedClick(m, button->objectName());
    if (action == QAccessibleActionInterface::pressAction()) {
        if (!QTest::qWaitFor([button] { return !button->isDown(); }))
            differences_ << where + ": the Press action clicked nothing within 5 s";
        completedClick(m, button->objectName());
    }
    sent(QStringLiteral("accessible action %1 on %2").arg(action, where));
}

bool Walk::sent(const QString& event)
{
    const QString line = QStringLiteral("#%1 %2").arg(count_).arg(event);
    if (logEvents_)
        qInfo("%s", qPrintable(line));
    recent_.push_back(line);
    if (recent_.size() > eventsShown)
        recent_.pop_front();
    QCoreApplication::processEvents();
    for (const auto& m : model_)
        differences_ << m->differences();
    stop_ = !differences_.isEmpty();
    return !stop_;
}

} // namespace

class TestRandomWalk : public QObject {
    Q_OBJECT

private slots:
    void walkTheWholeProgram()
    {
        const qint64 events = fromEnvironment("KVARBIT_WALK_EVENTS", 100000);
        const quint64 seed =
            quint64(fromEnvironment("KVARBIT_WALK_SEED", QRandomGenerator::system()->bounded(1u << 31)));
        qInfo("seed %llu, %lld events (KVARBIT_WALK_SEED=%llu KVARBIT_WALK_EVENTS=%lld to replay)", seed, events,
              seed, events);

        setUpApplication();
        forms::createForm(mainForm);
        mainForm->show();
        loudHandler = qInstallMessageHandler(quietHandler);

        Walk walk(seed);
        QElapsedTimer clock;
        clock.start();
        qint64 done = 0;
        while (done < events && walk.step())
            ++done;
        qInstallMessageHandler(loudHandler);
        qInfo("%lld events in %.1f s", done, clock.elapsed() / 1000.0);

        if (!walk.differences().isEmpty()) {
            qWarning("The program differs from the model after event %lld of the walk with seed %llu.", done + 1, seed);
            qWarning("Replay: KVARBIT_WALK_SEED=%llu KVARBIT_WALK_EVENTS=%lld "
                     "(add KVARBIT_WALK_LOG=1 to see every event)",
                     seed, done + 1);
            qWarning("The last events:");
            for (const QString& line : walk.recent())
                qWarning("  %s", qPrintable(line));
            qWarning("What differs:");
            for (const QString& line : walk.differences())
                qWarning("  %s", qPrintable(line));
            QFAIL("the program differs from the model");
        }
        forms::destroyForms();
    }
};

int main(int argc, char* argv[])
{
    // A walk of a million events outlasts QtTest's five minutes for one test function.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "3600000");
    QApplication app(argc, argv);
    TestRandomWalk test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_randomWalk.moc"
