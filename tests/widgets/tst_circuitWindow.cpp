// A circuit window assembled from a layout table with every control kind: naming, binding,
// placement, stacking, handlers, Tab order and the frame's placement on the desktop.
#include <QAccessible>
#include <QPainter>
#include <QTest>

#include "logic/gates.h"
#include "pictures/circuitPictures.h"
#include "pictures/render.h"
#include "widgets/accessible.h"
#include "widgets/circuitWindow.h"

using namespace widgets;
using logic::Signal;

// The window under test. Its public pointers stay null until the constructor's build() call binds
// them from the layout table, and its private handlers are reached through the member pointers in
// the same table. The tests work the controls, then read the pointers and the events list.
class TtestForm : public CircuitWindow {
public:
    TtestForm();

    TruthTable* testStringGrid = nullptr;
    DiagramPanel* Panel1 = nullptr;
    Label* Label1 = nullptr;
    ValueBox* testxorEdit = nullptr;
    PictureBox* testImage = nullptr;
    ToggleInput* testSpeedButton1 = nullptr;
    ToggleInput* testSpeedButton2 = nullptr;
    ValueBox* testandEdit = nullptr;
    PushButton* testButton1 = nullptr;
    PushButton* testButton2 = nullptr;
    GroupBox* notGroupBox = nullptr;
    ToggleInput* not1SpeedButton = nullptr;
    ValueBox* notEdit = nullptr;

    // The handlers' calls in the order they ran, such as "a 1" when the first input goes on.
    // logic() leaves no entry.
    QStringList events;

private:
    void logic();
    void testSpeedButton1Click();
    void testSpeedButton2Click();
    void notgate();
    void testButton1MouseDown();
    void testButton1MouseUp();
    void testButton1Click();
    void testButton2Click();
};

// Describes every control in one table and leaves their creation to build(), so that the table
// alone decides names, parents, places, stacking and Tab order.
TtestForm::TtestForm() : CircuitWindow("Проба", {900, 430})
{
    using F = TtestForm;
    // A row holds name, kind, parent, left, top, width and height, then the options, the member to
    // fill and the handlers, of which the tail may be left out. Here a parent's row comes before
    // the rows of its children, which refer to it by name. Row order also matters to stacking():
    // testxorEdit is before testImage and testandEdit after it. The tabOrder values run against
    // the row order, testButton1 having 1 and testButton2 having 0, so that tabOrder() can tell
    // which of the two counts.
    const Layout<F> layout = {
        {"testStringGrid", Kind::truthTable, form, 56, 280, 400, 128,
         {.cells = {{"a", "b", "a xor b", "a and b"},
                    {"0", "0", "0", "0"},
                    {"1", "0", "1", "0"},
                    {"0", "1", "1", "0"},
                    {"1", "1", "0", "1"}}},
         &F::testStringGrid},
        {"Panel1", Kind::diagramPanel, form, 32, 16, 448, 248, {}, &F::Panel1},
        {"Label1", Kind::label, "Panel1", 360, 16, 65, 18,
         {.caption = "Сумма (S)", .spoken = {.labels = "testxorEdit"}}, &F::Label1},
        {"testxorEdit", Kind::framelessValueBox, "Panel1", 377, 36, 32, 22,
         {.spoken = {.name = "Сумма S", .description = "Исключающее ИЛИ входов"}}, &F::testxorEdit},
        {"testImage", Kind::picture, "Panel1", 38, 17, 350, 210, {.picture = &pictures::halfadder2Picture},
         &F::testImage},
        {"testSpeedButton1", Kind::toggleInput, "Panel1", 16, 17, 32, 30, {.group = 1},
         &F::testSpeedButton1, {.click = &F::testSpeedButton1Click}},
        {"testSpeedButton2", Kind::toggleInput, "Panel1", 16, 58, 32, 30, {.group = 2},
         &F::testSpeedButton2, {.click = &F::testSpeedButton2Click}},
        {"testandEdit", Kind::framedValueBox, "Panel1", 377, 179, 32, 29, {}, &F::testandEdit},
        {"testButton1", Kind::pushButton, "Panel1", 56, 200, 32, 29, {.caption = "0", .tabOrder = 1},
         &F::testButton1,
         {.click = &F::testButton1Click, .mouseDown = &F::testButton1MouseDown, .mouseUp = &F::testButton1MouseUp}},
        {"testButton2", Kind::pushButton, "Panel1", 100, 200, 32, 29, {.caption = "0", .tabOrder = 0},
         &F::testButton2, {.click = &F::testButton2Click}},
        {"Label2", Kind::label, "Panel1", 356, 159, 78, 18, {.caption = "Перенос (C)"}},
        {"Label3", Kind::label, "Panel1", 356, 141, 9, 18, {.caption = "_", .spoken = {.silent = true}}},
        {"notGroupBox", Kind::groupBox, form, 560, 16, 313, 208,
         {.caption = "Not (не)", .client = {309, 190}, .font = controlFont}, &F::notGroupBox},
        {"notImage", Kind::picture, "notGroupBox", 47, 18, 210, 65, {.picture = &pictures::notPicture}},
        {"not1SpeedButton", Kind::toggleInput, "notGroupBox", 22, 33, 32, 34, {.group = 1},
         &F::not1SpeedButton, {.recompute = &F::notgate}},
        {"notEdit", Kind::framedValueBox, "notGroupBox", 254, 34, 32, 32, {.signal = Signal::one}, &F::notEdit},
        {"notStringGrid", Kind::truthTable, "notGroupBox", 47, 104, 210, 80,
         {.cells = {{"a", "not a"}, {"0", "1"}, {"1", "0"}}}},
    };
    build(*this, layout);
}

// Reads both inputs afresh and shows both outputs, so it has to run after an input has flipped.
// With a = 1 and b = 0 the boxes get xor 1 and and 0; with both at 1 they get 0 and 1.
void TtestForm::logic()
{
    testxorEdit->show(logic::xorGate(testSpeedButton1->signal(), testSpeedButton2->signal()));
    testandEdit->show(logic::andGate(testSpeedButton1->signal(), testSpeedButton2->signal()));
}

// Runs when isChecked() already gives the new state, so the first click logs "a 1". It updates the
// caption itself through captionchange(), while notgate() finds its caption already set.
void TtestForm::testSpeedButton1Click()
{
    // The bool goes into the text as a number, so the entry ends in 1 or 0.
    events << QString("a %1").arg(testSpeedButton1->isChecked());
    captionchange(testSpeedButton1);
    logic();
}

// The same steps as for the first input. logic() reads both inputs, so either handler brings both
// outputs up to date.
void TtestForm::testSpeedButton2Click()
{
    events << QString("b %1").arg(testSpeedButton2->isChecked());
    captionchange(testSpeedButton2);
    logic();
}

// Bound as a recompute method, not as a click handler. It logs the caption it finds, which is how
// clickRunsHandlerAfterTheFlip() proves that the caption is set first.
void TtestForm::notgate()
{
    events << "not sees " + not1SpeedButton->text();
    notEdit->show(logic::notGate(not1SpeedButton->signal()));
}

// Shows 1 only while the button is held, as testButton1MouseUp() puts 0 back. The pair runs for
// the right button as well, which gives no click.
void TtestForm::testButton1MouseDown()
{
    events << "down";
    testButton1->setText("1");
}

void TtestForm::testButton1MouseUp()
{
    events << "up";
    testButton1->setText("0");
}

void TtestForm::testButton1Click() { events << "set"; }

void TtestForm::testButton2Click() { events << "reset"; }

namespace {

// Place among the parent's children, a list in which Qt keeps higher siblings later. Two results
// compare only when both widgets have the same parent, and a widget without a parent must not be
// passed. The cast is needed because the list holds non-const pointers.
int stackIndex(const QWidget* widget)
{
    return int(widget->parentWidget()->children().indexOf(const_cast<QWidget*>(widget)));
}

// Maps the top left corner up through the parents, so the offsets of nested controls add up. The
// second argument has to be a real ancestor, as mapTo() requires.
QRect rectIn(const QWidget* widget, const QWidget* ancestor)
{
    return {widget->mapTo(ancestor, QPoint(0, 0)), widget->size()};
}

} // namespace

class TestCircuitWindow : public QObject {
    Q_OBJECT

private slots:
    // Checks that three ways to a control agree: the bound member, the object name and a search by
    // that name, which must return the very same object.
    void everyControlNamedAndBound()
    {
        TtestForm window;
        const QList<QPair<QString, QWidget*>> members{
            {"testStringGrid", window.testStringGrid}, {"Panel1", window.Panel1},
            {"Label1", window.Label1}, {"testxorEdit", window.testxorEdit},
            {"testImage", window.testImage}, {"testSpeedButton1", window.testSpeedButton1},
            {"testSpeedButton2", window.testSpeedButton2}, {"testandEdit", window.testandEdit},
            {"testButton1", window.testButton1}, {"testButton2", window.testButton2},
            {"notGroupBox", window.notGroupBox}, {"not1SpeedButton", window.not1SpeedButton},
            {"notEdit", window.notEdit}};
        for (const auto& [name, member] : members) {
            // Comes first because the next line dereferences the member; the message tells which
            // row was not bound.
            QVERIFY2(member, qPrintable(name));
            QCOMPARE(member->objectName(), name);
            QCOMPARE(window.findChild<QWidget*>(name), member);
        }
        // Rows without a member to fill are still created and named, with the class of their kind,
        // and can be reached only by this search.
        QVERIFY(window.findChild<Label*>("Label2"));
        QVERIFY(window.findChild<PictureBox*>("notImage"));
        QVERIFY(window.findChild<TruthTable*>("notStringGrid"));
    }

    void initialState()
    {
        TtestForm window;
        QCOMPARE(window.windowTitle(), "Проба");
        QCOMPARE(window.size(), QSize(900, 430));
        QCOMPARE(window.palette().color(QPalette::Window), QColor(192, 192, 192));
        // Construction alone shows nothing; the tests that need a visible window call open().
        QVERIFY(!window.isVisible());
        for (ToggleInput* input : {window.testSpeedButton1, window.testSpeedButton2, window.not1SpeedButton}) {
            QVERIFY(!input->isChecked());
            QCOMPARE(input->text(), "0");
        }
        QCOMPARE(window.testSpeedButton2->group(), 2);
        QCOMPARE(window.testandEdit->text(), "0");
        QVERIFY(window.testandEdit->hasFrame());
        QVERIFY(!window.testxorEdit->hasFrame());
        // The row's signal option gives this start value, which fits an input at 0: not 0 is 1.
        QCOMPARE(window.notEdit->text(), "1");
        QCOMPARE(window.testButton1->text(), "0");
        QCOMPARE(window.notGroupBox->title(), "Not (не)");
        QCOMPARE(window.notGroupBox->font().family(), "DejaVu Serif");
        QCOMPARE(window.notGroupBox->font().pixelSize(), 18);
        QCOMPARE(window.Label1->text(), "Сумма (S)");
        QCOMPARE(window.Label1->font(), window.font()); // the default user-interface font
        // Item rows count from below the header. Row 3 is therefore the fourth data row, "1 1 0
        // 1", and column 3 its "a and b", 1. Were the header counted, the item would be the 0 of
        // the row before.
        QCOMPARE(window.testStringGrid->item(3, 3)->text(), "1");
    }

    // Positions are within the parent's client area: 2 pixels in for the panel, below the
    // caption band for the group box. Pictures and labels take their own size.
    void placement_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("expected"); // in the window
        QTest::newRow("table") << "testStringGrid" << QRect(56, 280, 400, 128);
        QTest::newRow("panel") << "Panel1" << QRect(32, 16, 448, 248);
        // The panel's corner, its 2-pixel edge and the row's own offset add up: 32 + 2 + 16 = 50
        // and 16 + 2 + 58 = 76.
        QTest::newRow("toggle input") << "testSpeedButton2" << QRect(32 + 2 + 16, 16 + 2 + 58, 32, 30);
        QTest::newRow("value box") << "testandEdit" << QRect(32 + 2 + 377, 16 + 2 + 179, 32, 29);
        QTest::newRow("picture") << "testImage" << QRect(32 + 2 + 38, 16 + 2 + 17, 350, 210);
        QTest::newRow("group box") << "notGroupBox" << QRect(560, 16, 313, 208);
        // In the vertical sum the first 16 is the group box's top and the second its caption band.
        // The row's client size agrees: 313 - 309 leaves 2 pixels at each side, and 208 - 190
        // leaves 18, the band of 16 and 2 below.
        QTest::newRow("in group box") << "not1SpeedButton" << QRect(560 + 2 + 22, 16 + 16 + 33, 32, 34);
        QTest::newRow("picture in group box") << "notImage" << QRect(560 + 2 + 47, 16 + 16 + 18, 210, 65);
        QTest::newRow("table in group box") << "notStringGrid" << QRect(560 + 2 + 47, 16 + 16 + 104, 210, 80);
    }
    void placement()
    {
        QFETCH(QString, name);
        QFETCH(QRect, expected);
        TtestForm window;
        // Each name in the data has to match a layout row, because rectIn() dereferences what
        // findChild() returns.
        QCOMPARE(rectIn(window.findChild<QWidget*>(name), &window), expected);
    }

    // The rows give Label1 a size of 65 x 18 and Label2 one of 78 x 18, but the text and the font
    // decide. The width is exactly the text's advance, with no margin; only the position comes
    // from the row.
    void labelsTakeTheSizeOfTheirText()
    {
        TtestForm window;
        for (const char* name : {"Label1", "Label2"}) {
            const auto* label = window.findChild<Label*>(name);
            QCOMPARE(label->size(), label->sizeHint());
            QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        }
        // pos() is relative to the panel, so just the 2-pixel edge is added to the row's offset:
        // (362, 18).
        QCOMPARE(window.Label1->pos(), QPoint(2 + 360, 2 + 16));
        // Clicks on labels and pictures go to whatever lies beneath them, so a picture that
        // overlaps an input does not take its clicks.
        QVERIFY(window.Label1->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(window.testImage->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    // Later above earlier, but value boxes, tables, panels, group boxes and push buttons
    // above pictures, toggle inputs and labels.
    void stacking_data()
    {
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        // The box's row stands before the picture's here and after it in the next case. The box
        // must be on top both times, so row order cannot be what decides between the two groups.
        QTest::newRow("box created before the picture") << "testImage" << "testxorEdit";
        QTest::newRow("box created after the picture") << "testImage" << "testandEdit";
        QTest::newRow("box above a later label") << "Label2" << "testxorEdit";
        QTest::newRow("button above a later label") << "Label2" << "testButton1";
        QTest::newRow("boxes keep their order") << "testxorEdit" << "testandEdit";
        // Label and picture both belong to the lower group, so the later row wins: testImage comes
        // after Label1. labelShowsThroughThePicture() depends on this order.
        QTest::newRow("picture over an earlier label") << "Label1" << "testImage";
        QTest::newRow("input over the picture") << "testImage" << "testSpeedButton1";
        // Both are in the upper group and are children of the window itself, so row order decides
        // again.
        QTest::newRow("panel over an earlier table") << "testStringGrid" << "Panel1";
        QTest::newRow("box in a group box") << "notImage" << "notEdit";
    }
    void stacking()
    {
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        TtestForm window;
        // Every pair in the data shares a parent, without which the two indexes would mean nothing
        // together.
        QVERIFY(stackIndex(window.findChild<QWidget*>(lower)) < stackIndex(window.findChild<QWidget*>(upper)));
    }

    void clickRunsHandlerAfterTheFlip()
    {
        TtestForm window;
        // Takes the inputs from 0, 0 to 1, 0 and then to 1, 1. The xor box goes to 1 and back to
        // 0, and the and box reaches 1 only at the second click.
        QTest::mouseClick(window.testSpeedButton1, Qt::LeftButton);
        QCOMPARE(window.events, QStringList{"a 1"});
        QCOMPARE(window.testSpeedButton1->text(), "1");
        QCOMPARE(window.testxorEdit->text(), "1");
        // A value box that shows 1 has a yellow base.
        QCOMPARE(window.testxorEdit->palette().color(QPalette::Base), QColor(255, 255, 0));
        QTest::mouseClick(window.testSpeedButton2, Qt::LeftButton);
        QCOMPARE(window.testandEdit->text(), "1");
        QCOMPARE(window.testxorEdit->text(), "0");
        QVERIFY(window.testSpeedButton1->isChecked()); // each input in a group of its own
        // A row that names only the recompute method: the caption is set before it runs.
        QTest::mouseClick(window.not1SpeedButton, Qt::LeftButton);
        QCOMPARE(window.events.last(), "not sees 1");
        QCOMPARE(window.notEdit->text(), "0");
        QCOMPARE(window.not1SpeedButton->text(), "1");
    }

    // A screen reader's Toggle action is a click: the handler runs on the new state, and the
    // input's accessible state and value follow.
    void accessibleActionRunsTheHandler()
    {
        TtestForm window;
        // The interface belongs to Qt's accessibility cache and is not deleted here. The same
        // pointer serves for both actions, so its state has to be read live from the input.
        QAccessibleInterface* input = QAccessible::queryAccessibleInterface(window.testSpeedButton1);
        input->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        // No events are processed in between, so the handler must have run by the time doAction()
        // returns.
        QCOMPARE(window.events, QStringList{"a 1"});
        QCOMPARE(window.testxorEdit->text(), "1");
        QVERIFY(input->state().checkable && input->state().checked);
        QCOMPARE(input->text(QAccessible::Value), "1");
        QCOMPARE(input->valueInterface()->currentValue(), 1);
        // The second action has to clear the input again, which shows that the action toggles and
        // does not merely set.
        input->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(window.events, QStringList({"a 1", "a 0"}));
        QCOMPARE(window.testxorEdit->text(), "0");
        QVERIFY(!input->state().checked);
        QCOMPARE(input->text(QAccessible::Value), "0");
    }

    // What a screen reader gets: the names and descriptions the table gives, labels tied to
    // the controls they caption both ways, silent labels left out of their panel.
    void spoken()
    {
        TtestForm window;
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(window.testxorEdit);
        QCOMPARE(box->text(QAccessible::Name), "Сумма S");
        QCOMPARE(box->text(QAccessible::Description), "Исключающее ИЛИ входов");
        QCOMPARE(box->text(QAccessible::Value), "0");
        // The relation is checked from both ends: asked of the box, Label yields its label; asked
        // of the label further down, Labelled yields the box. The single labels option in Label1's
        // row gives both.
        const auto labelledBy = box->relations(QAccessible::Label);
        QCOMPARE(labelledBy.size(), 1);
        QCOMPARE(labelledBy[0].first->object(), window.Label1);
        const auto captions = QAccessible::queryAccessibleInterface(window.Label1)->relations(QAccessible::Labelled);
        QCOMPARE(captions.size(), 1);
        QCOMPARE(captions[0].first->object(), window.testxorEdit);
        // Label2 stands next to this box, but its row has no labels option, and nearness alone
        // makes no relation.
        QVERIFY(QAccessible::queryAccessibleInterface(window.testandEdit)->relations(QAccessible::Label).isEmpty());

        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(window.Panel1);
        // Collects the panel's accessible children and checks on the way that child(),
        // indexOfChild() and parent() agree, since a screen reader walks the tree in both
        // directions.
        QObjectList children;
        for (int i = 0; i < panel->childCount(); ++i) {
            children << panel->child(i)->object();
            QCOMPARE(panel->indexOfChild(panel->child(i)), i);
            QCOMPARE(panel->child(i)->parent()->object(), window.Panel1);
        }
        const auto* silent = window.findChild<QWidget*>("Label3");
        QVERIFY(!children.contains(silent));
        // A silent label is still a child widget of the panel, but its interface must have no
        // index there: -1 means not a child.
        QCOMPARE(panel->indexOfChild(QAccessible::queryAccessibleInterface(const_cast<QWidget*>(silent))), -1);
        // Of the panel's ten rows only Label3 is silent, so exactly one child widget is missing
        // from the accessible children.
        QCOMPARE(children.size(), window.Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size() - 1);
    }

    // The kinds whose role is not Qt's default for their base class.
    void roles_data()
    {
        QTest::addColumn<QString>("name"); // empty: the window
        QTest::addColumn<QAccessible::Role>("role");
        QTest::newRow("window") << "" << QAccessible::Window;
        QTest::newRow("panel") << "Panel1" << QAccessible::Pane;
        QTest::newRow("picture") << "testImage" << QAccessible::Graphic;
        QTest::newRow("toggle input") << "testSpeedButton1" << QAccessible::CheckBox;
    }
    void roles()
    {
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        TtestForm window;
        // findChild() searches only below the window and cannot return the window itself, hence
        // the empty name.
        QWidget* control = name.isEmpty() ? &window : window.findChild<QWidget*>(name);
        QCOMPARE(QAccessible::queryAccessibleInterface(control)->role(), role);
    }

    // A window made a dialog after Qt made its interface (as Qt 6.8's setWindowTitle does in the
    // frame's constructor) is announced as a dialog.
    void roleGivenAfterTheInterfaceWasMade()
    {
        TtestForm window;
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
        setAccessibleRole(&window, QAccessible::Dialog);
        QCOMPARE(frame->role(), QAccessible::Dialog);
        QCOMPARE(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Dialog);
    }

    void pushButtonHandlers()
    {
        TtestForm window;
        // Press and release are sent apart so that the caption can be read while the button is
        // held.
        QTest::mousePress(window.testButton1, Qt::LeftButton);
        QCOMPARE(window.testButton1->text(), "1");
        QTest::mouseRelease(window.testButton1, Qt::LeftButton);
        QCOMPARE(window.testButton1->text(), "0");
        // Adds "down" and "up" but no "set", since the right button does not click. testButton2
        // has only a click handler, so its click adds just "reset".
        QTest::mouseClick(window.testButton1, Qt::RightButton);
        QTest::mouseClick(window.testButton2, Qt::LeftButton);
        QCOMPARE(window.events, QStringList({"down", "up", "set", "down", "up", "reset"}));
    }

    // Only the push buttons are Tab stops, in the order the layout gives them.
    void tabOrder()
    {
        TtestForm window;
        window.open();
        // A widget gets the application's focus only in an active window, so focusWidget() would
        // mean nothing before this.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // testButton2 comes first by its tabOrder of 0, although its row is after testButton1's.
        QCOMPARE(QApplication::focusWidget(), window.testButton2);
        QTest::keyClick(window.testButton2, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.testButton1);
        // Tab goes straight back to the first button, so there is no third stop among the other
        // controls.
        QTest::keyClick(window.testButton1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.testButton2);

        // Moves the focus to testButton1, which is not the first stop. If open() set the focus
        // anew, the last check would find testButton2.
        QTest::keyClick(window.testButton2, Qt::Key_Tab);
        window.close();
        window.open();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), window.testButton1); // kept across hiding
    }

    void centredWhenShownAgain()
    {
        TtestForm window;
        const QPoint centre = WindowFrame::centredPosition({900, 430});
        // This gives (510, 325) and holds only where the test runs on a screen of 1920 x 1080.
        QCOMPARE(centre, QPoint((1920 - 900) / 2, (1080 - 430) / 2));
        window.open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pos(), centre);
        // Gives the window some state, which the last lines look for after closing and opening.
        QTest::mouseClick(window.testSpeedButton1, Qt::LeftButton);

        // Takes the window off the centre, so that a second centring by open() would show.
        window.move(40, 50);
        window.open(); // already shown: only to the front
        QCOMPARE(window.pos(), QPoint(40, 50));

        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
        window.open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pos(), centre);
        QVERIFY(window.testSpeedButton1->isChecked()); // closing only hid it
        QCOMPARE(window.testxorEdit->text(), "1");
    }

    void panelLook()
    {
        TtestForm window;
        // grab() paints the panel into a pixmap without the window being shown.
        const QImage image = window.Panel1->grab().toImage();
        const QPalette& p = window.Panel1->palette();
        // Samples one row of pixels at y = 10, which is clear of the controls: the highest of them
        // starts at 2 + 16 = 18.
        const auto at = [&](int x) { return image.pixel(x, 10); };
        QCOMPARE(at(10), p.color(QPalette::Button).rgb()); // clBtnFace, not silver
        QCOMPARE(at(0), p.color(QPalette::Dark).rgb());    // sunken edge
        QCOMPARE(at(2), p.color(QPalette::Dark).rgb());    // lowered bevel
        // The right side mirrors the left in a width of 448: 447 - 2 = 445 and 447 - 4 = 443. A
        // lowered bevel is dark at the left and light at the right, a raised one the reverse.
        QCOMPARE(at(445), p.color(QPalette::Light).rgb());
        QCOMPARE(at(4), p.color(QPalette::Light).rgb());   // raised bevel
        QCOMPARE(at(443), p.color(QPalette::Dark).rgb());
    }

    // A missing family is replaced at the same height.
    void fonts_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("height");
        QTest::newRow("controls") << "DejaVu Serif" << 18;
        QTest::newRow("tables") << "DejaVu Sans" << 15;
        QTest::newRow("missing") << "No Such Family" << 27;
    }
    void fonts()
    {
        QFETCH(QString, family);
        QFETCH(int, height);
        // Kept in a variable because constData() points into it, and the bytes must live until
        // pixelFont() has used them.
        const QByteArray name = family.toLatin1();
        const QFont font = pixelFont({name.constData(), height});
        QCOMPARE(font.family(), family);
        // QFont gives back the family that was asked for, even a missing one; QFontInfo tells what
        // was really matched.
        const QFontInfo used(font);
        QCOMPARE(used.pixelSize(), height);
        // Compares two truth values, so it fails both when an installed family is replaced and
        // when the missing one seems to be found. Both DejaVu families must be installed for it to
        // pass.
        QCOMPARE(used.family() == family, family != "No Such Family");
    }

    // The picture is blended over its background at its logical size.
    void pictureBlendsOverItsBackground()
    {
        QWidget parent;
        parent.setAutoFillBackground(true);
        QPalette p = parent.palette();
        p.setColor(QPalette::Window, QColor(10, 200, 30));
        parent.setPalette(p);
        parent.resize(230, 80);
        // Declared after its parent, so it is destroyed first and leaves the parent's child list.
        // In the other order the parent would delete an object on the stack.
        PictureBox picture(pictures::andPicture, &parent);
        picture.move(7, 5);
        QCOMPARE(picture.size(), QSize(210, 65));

        QImage expected(parent.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(QColor(10, 200, 30));
        // The temporary painter ends with this statement, so the image is complete before it is
        // compared. The scale of 1.0 fits a grab with one pixel to each logical pixel.
        QPainter(&expected).drawImage(QPoint(7, 5), pictures::screenImage(pictures::andPicture, 1.0));
        // Images of different formats are never equal, so the grab is converted first.
        QCOMPARE(parent.grab().toImage().convertToFormat(expected.format()), expected);
    }

    void labelShowsThroughThePicture()
    {
        TtestForm window;

        // The grab paints the panel and its children, cut to the label's rectangle. In the panel
        // the picture covers x from 40 to 389 and the label starts at 362, so the start of the
        // text lies beneath the picture.
        const QImage image = window.Panel1->grab(window.Label1->geometry()).toImage();
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 100;
        // A threshold and not an exact count, because the number of dark pixels depends on how the
        // font is drawn.
        QVERIFY(dark > 20);
    }
};

// Makes a QApplication before the tests run, which widgets cannot do without.
QTEST_MAIN(TestCircuitWindow)
#include "tst_circuitWindow.moc"
